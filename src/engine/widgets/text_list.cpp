/*
 * Stacks paragraphs downwards inside a scroll view, each a line node carrying a sprite for the
 * ground and a label on top. Add builds the line, drops the oldest past the limit, places all
 * lines anew and scrolls to the end.
 */
#include "engine/widgets/text_list.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace zv {
namespace {

constexpr int kMaxParagraphs = 50;
constexpr float kMargin = 6;
constexpr float kGap = 6;
constexpr Vec2 kPadding{12, 7};

}  // namespace

void TextList::OnCreate() {
  m_View = Owner().Add<ScrollView>(m_Size, Owner().AddChild("lines", {kMargin - m_Size.x / 2, m_Size.y / 2 - kMargin}));
}

void TextList::Add(std::string_view paragraph, const Bubble& bubble) {
  const Node& lines = m_View->Content();
  const float width = m_Size.x - 2 * kMargin;
  const Node added = lines.AddChild("line");
  const Handle<Sprite> ground = added.Add<Sprite>(bubble.picture);
  const Handle<Label> label =
      added.Add<Label>(paragraph, m_Style.Colored(bubble.text).Pivoted(kTopLeft).Wrap(width - 2 * kPadding.x));
  label->SetOffset({kPadding.x, -kPadding.y});
  // The label is measured after wrapping, so the ground fits the text as printed.
  ground->SetSize(label->PrintedSize() + 2.0F * kPadding).SetPivot(kTopLeft).SetColor(bubble.ground);
  if (bubble.onRight) added.SetX(width - ground->Size().x);

  if (lines.ChildCount() > kMaxParagraphs) lines.Child(0).Destroy();
  float top = 0;
  for (const Node& line : lines.Children()) {
    // Tops run downwards: heights of 30 and 40 put three lines at 0, -36 and -82.
    line.SetY(top);
    top -= line.Get<Sprite>()->Size().y + kGap;
  }
  m_View->ScrollToEnd();
}

void TextList::Clear() {
  m_View->Content().DestroyChildren();
  m_View->ScrollToStart();
}

}  // namespace zv
