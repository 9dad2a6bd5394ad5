/*
 * Builds a payline out of one stroke for each run between path points, plus a numbered tag, and
 * shows how far it has grown with a single fill from 0 to 1, which changes only through SetFill.
 */
#include "games/minigames/shell/payline_overlay.h"

#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr float kFillPerSecond = 5;
constexpr float kThickness = 8;
constexpr Vec2 kTagSize{32, 23};
constexpr uint32_t kColors[] = {0xFFD23F, 0xFF6B6B, 0x4DD8FF, 0x6BF178, 0xFF8FE0, 0xFFA24D, 0xB99BFF};

}  // namespace

void PaylineOverlay::OnCreate() {
  const Color color = Color::Hex(kColors[(m_Number - 1) % std::ssize(kColors)]);
  for (size_t i = 1; i < m_Path.size(); ++i) {
    const Vec2 run = m_Path[i] - m_Path[i - 1];
    const Handle<Sprite> stroke = ui::Image(Owner(), "stroke", m_Path[i] - run / 2.0F, "minigames/payline",
                                            {glm::length(run) + kThickness / 2, kThickness});
    stroke->SetColor(color);
    stroke.Owner().SetRotation(Degrees(std::atan2(run.y, run.x)));
    m_Strokes.push_back(stroke);
  }
  const Handle<Sprite> tag = ui::Image(Owner(), "tag", m_TagAt, "ui/pill", kTagSize);
  tag->SetColor(color);
  ui::Caption(tag.Owner(), std::to_string(m_Number), ui::kHeading.Sized(17).Colored(ui::kInk));
  SetFill(0);
}

void PaylineOverlay::EnableLine(bool enable) {
  SetFill(0);
  isShow = enable;
}

void PaylineOverlay::OnFrame(float delta) {
  if (!isShow) return;
  SetFill(m_Fill + kFillPerSecond * delta);
  isShow = m_Fill < 1;
}

void PaylineOverlay::SetFill(float fill) {
  m_Fill = Clamp01(fill);
  Owner().SetAlpha(m_Fill > 0 ? 1 : 0);
  // One unit of fill goes to each stroke in turn: at half of 6 strokes it starts from 3, so they
  // get 3, 2, 1, 0, -1 and -2.
  float strokesLeft = m_Fill * static_cast<float>(m_Strokes.size());
  for (const Handle<Sprite>& stroke : m_Strokes) stroke->SetFill(strokesLeft--);
}

}  // namespace zv
