#include "tools/drive/covered_text.h"

#include <algorithm>
#include <map>

#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"

namespace zv {
namespace {

constexpr float kInk = 0.5F;
constexpr float kOpaque = 0.75F;
// A picture reaches over the whole screen when it misses no more than this at any edge, in pixels.
constexpr float kEdgeSlack = 1;
// A dimming mask darkens what lies under it by at least this much, and lets it show through.
constexpr float kLeastDimming = 0.3F;
// And it is no lighter than this, in relative luminance.
constexpr float kDarkestLuminance = 0.1F;

using Pixels = std::vector<glm::ivec2>;

// What of the screen it can reach, in pixels.
Rect Reach(const Stroke& stroke, const Rect& screen) {
  const Rect reach = stroke.toPixels.Apply(Rect{{0, 0}, {1, 1}}).Intersection(screen);
  return stroke.clip.Empty() ? reach : reach.Intersection(stroke.clip);
}

// At the middle of pixel `at`: the image's own opacity, without the stroke's alpha; 1 for a fill.
float OwnAlphaAt(const Stroke& stroke, glm::ivec2 at) {
  const Vec2 uv = stroke.toPixels.Unapply(Vec2(at) + 0.5F);
  if (uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1) return 0;
  if (!stroke.image) return 1;
  const Image& image = *stroke.image;
  const glm::ivec2 texel = glm::clamp(glm::ivec2(glm::floor(stroke.source.min + uv * stroke.source.Size())),
                                      glm::ivec2(0), glm::ivec2(image.width - 1, image.height - 1));
  return static_cast<float>(image.At(texel.x, texel.y).a) / 255;
}

template <class Visit>
void ForEachPixel(const Rect& area, Visit visit) {
  const glm::ivec2 min(glm::floor(area.min));
  const glm::ivec2 end(glm::ceil(area.max));
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) visit(glm::ivec2(x, y));
  }
}

const Label* LabelOf(const Placed& item) { return dynamic_cast<const Label*>(item.widget); }

// A board's dimming: one plain fill over the whole screen, dark, through which the screen still shows. A flash, an
// effect that washes over a table or a backdrop reach as far, and none of them hides on purpose what lies under it.
bool IsDimming(const Placed& item, const Stroke& stroke, bool everywhere) {
  const auto* fill = dynamic_cast<const ColorRect*>(item.widget);
  if (!fill || !everywhere || stroke.alpha < kLeastDimming || stroke.alpha >= 1) return false;
  const Color color = fill->GetColor();
  const float luminance = (0.2126F * color.r + 0.7152F * color.g + 0.0722F * color.b) * item.brightness;
  return luminance <= kDarkestLuminance;
}

// Where the "tree" step starts its paths anew.
bool IsPanelRoot(const Node& node) {
  return !node || !node.Parent() || node.Name() == "UIPanel" || node.Name() == "SceneMain";
}

// As the "tree" step names it: from the panel, in child indexes.
std::string PathOf(Node node) {
  std::string path;
  for (; !IsPanelRoot(node.Parent()); node = node.Parent()) path.insert(0, "/" + std::to_string(node.SiblingIndex()));
  return node.Name() + path;
}

// The names from the panel down, which stay when children are added.
std::string NamesOf(Node node) {
  std::string names;
  for (; !IsPanelRoot(node.Parent()); node = node.Parent()) names.insert(0, "/" + node.Name());
  return node.Name() + names;
}

class Survey {
 public:
  explicit Survey(Renderer& renderer) : m_Trace(renderer.Follow()), m_Screen{{0, 0}, Stage::Current().PixelSize()} {
    for (int i = 0; i < std::ssize(m_Trace.strokes); ++i) {
      const Stroke& stroke = m_Trace.strokes[i];
      const Rect& reach = m_Reach.emplace_back(Reach(stroke, m_Screen));
      m_ByItem[stroke.order].push_back(i);
      const bool everywhere = glm::all(glm::lessThanEqual(reach.min, m_Screen.min + kEdgeSlack)) &&
                              glm::all(glm::greaterThanEqual(reach.max, m_Screen.max - kEdgeSlack));
      if (IsDimming(m_Trace.items[stroke.order], stroke, everywhere) &&
          (m_Masks.empty() || m_Masks.back() != stroke.order))
        m_Masks.push_back(stroke.order);
    }
  }

  std::vector<CoveredText> Covered() const {
    std::vector<CoveredText> covered;
    for (const auto& [order, strokes] : m_ByItem) {
      const Placed& item = m_Trace.items[order];
      const Label* label = LabelOf(item);
      if (!label || item.alpha <= 0 || label->ReadableText().empty()) continue;
      const Pixels ink = InkOf(strokes);
      if (ink.empty()) continue;
      const auto mask = std::ranges::upper_bound(m_Masks, order);
      const int lastCover = mask == m_Masks.end() ? std::ssize(m_Trace.items) : *mask;
      for (const auto& [over, hidden] : FirstToHide(*label, ink, order, lastCover)) {
        const float share = static_cast<float>(hidden) / static_cast<float>(ink.size());
        if (share < kCoveredShare) continue;
        const Widget* widget = m_Trace.items[over].widget;
        const auto* sprite = dynamic_cast<const Sprite*>(widget);
        covered.push_back({label->ReadableText(), PathOf(label->Owner()), PathOf(widget->Owner()),
                           NamesOf(widget->Owner()), sprite ? sprite->GetPicture().Name() : "", share});
      }
    }
    return covered;
  }

 private:
  Pixels InkOf(const std::vector<int>& strokes) const {
    Pixels ink;
    for (const int index : strokes) {
      const Stroke& stroke = m_Trace.strokes[index];
      ForEachPixel(m_Reach[index], [&](glm::ivec2 at) {
        if (OwnAlphaAt(stroke, at) >= kInk) ink.push_back(at);
      });
    }
    const auto byRow = [](glm::ivec2 a, glm::ivec2 b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
    std::ranges::sort(ink, byRow);
    ink.erase(std::unique(ink.begin(), ink.end()), ink.end());
    return ink;
  }

  // For each item after the label and before `lastCover`, how many pixels of ink it is the first to hide: what one
  // picture hides, those over it hide only from that picture.
  std::map<int, int> FirstToHide(const Label& label, const Pixels& ink, int order, int lastCover) const {
    const auto [left, right] = std::ranges::minmax(ink, {}, [](glm::ivec2 at) { return at.x; });
    const Rect inked{Vec2(left.x, ink.front().y), Vec2(right.x, ink.back().y) + 1.0F};
    std::vector<int> covers;
    for (auto item = m_ByItem.upper_bound(order); item != m_ByItem.end() && item->first < lastCover; ++item) {
      const Placed& over = m_Trace.items[item->first];
      if (LabelOf(over) || label.Owner().IsWithin(over.widget->Owner())) continue;
      for (const int index : item->second) {
        if (!m_Reach[index].Intersection(inked).Empty()) covers.push_back(index);
      }
    }
    std::map<int, int> hidden;
    for (const glm::ivec2 at : ink) {
      const auto first = std::ranges::find_if(covers, [&](int index) {
        const Stroke& stroke = m_Trace.strokes[index];
        return m_Reach[index].Contains(Vec2(at) + 0.5F) && OwnAlphaAt(stroke, at) * stroke.alpha >= kOpaque;
      });
      if (first != covers.end()) ++hidden[m_Trace.strokes[*first].order];
    }
    return hidden;
  }

  Renderer::Trace m_Trace;
  Rect m_Screen;
  std::vector<Rect> m_Reach;                 // of each stroke
  std::map<int, std::vector<int>> m_ByItem;  // the strokes of each item that painted
  std::vector<int> m_Masks;                  // the dimming masks, in order
};

}  // namespace

std::vector<CoveredText> FindCoveredText(Renderer& renderer) { return Survey(renderer).Covered(); }

}  // namespace zv
