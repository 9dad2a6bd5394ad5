/*
 * Builds a button from stacked parts and chooses among them by the two flags of a Lifeline. The
 * price face and the used face exclude each other, and the cover joins the price face when the
 * lifeline is active but not affordable. Each part takes its own taps, which Bind connects, so the
 * part on show decides which callback runs. The root starts hidden until Show.
 */
#include "games/quiz/lifeline_button.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "games/quiz/flourish.h"

namespace zv {
namespace {

constexpr Vec2 kDisc{78, 78};
constexpr Vec2 kPriceTag{66, 28};
constexpr Vec2 kPriceAt{44, -26};
constexpr Vec2 kCaptionAt{48, 12};
constexpr TextStyle kCaption = ui::kBanner.Sized(26).Pivoted(kLeft);
constexpr Color kSpent = Color::Hex(0x77687A);

}  // namespace

LifelineButton::LifelineButton(const Node& parent, std::string_view id, Vec2 at, std::string_view caption)
    : m_Root(parent.AddChild(id, at).SetActive(false)) {
  const Picture face = fmt::format("quiz/{}", id);
  m_PriceFace = ui::Image(m_Root, "price_face", {0, 0}, face, kDisc).Owner();
  ui::Decal(m_PriceFace, "ui/capsule", kPriceTag, kPriceAt);
  m_Price = ui::Text(m_PriceFace, "price", kPriceAt, "", ui::kStrong.Sized(18).Fit(kPriceTag.x - 12));

  const Handle<Sprite> spent = ui::Image(m_Root, "used_face", {0, 0}, face, kDisc);
  spent->SetColor(kSpent);
  m_UsedFace = spent.Owner();
  ui::Decal(m_UsedFace, "ui/close", kDisc * 0.9F)->SetColor(ui::kRed);

  m_Cover = m_Root.AddChild("not_enough_gold");
  ui::Decal(m_Cover, "icon/lock", {30, 30}, {30, 26});

  // The price tag and the caption stick out to the right, and take taps too.
  const float captionWidth = ui::Text(m_PriceFace, "caption", kCaptionAt, caption, kCaption)->PrintedSize().x;
  // How far the wider of price tag and caption passes the disc's edge. The tag ends at 44 + 33 =
  // 77 and the disc at 39, so without a caption it is 38; the tap area is then 116 wide and, moved
  // by 19, spans -39 to 77.
  const Vec2 overhang{std::max(kPriceAt.x + kPriceTag.x / 2, kCaptionAt.x + captionWidth) - kDisc.x / 2, 0};
  for (const Node& part : {m_PriceFace, m_UsedFace, m_Cover}) {
    ui::Tappable(part, kDisc + overhang)->SetOffset(overhang / 2.0F);
  }
  m_Root.Add<PopIn>(0.6F);
}

void LifelineButton::Bind(const std::function<void()>& onUse, std::function<void()> onCover) const {
  m_PriceFace.Get<Button>()->SetOnClick(onUse);
  // A used lifeline still reports its taps through onUse, so that callback must expect them.
  m_UsedFace.Get<Button>()->SetOnClick(onUse);
  m_Cover.Get<Button>()->SetOnClick(std::move(onCover));
}

void LifelineButton::Show(const Lifeline& lifeline) const {
  m_Root.SetActive(true);
  m_PriceFace.SetActive(lifeline.active);
  m_UsedFace.SetActive(!lifeline.active);
  m_Cover.SetActive(lifeline.active && !lifeline.affordable);
  // A used lifeline has no price to print: ReadLifeline fills in only its id, and ShowUsed passes
  // an empty record.
  if (!lifeline.active) return;
  m_Price->SetText(
      fmt::format("[{}]{}[-]", lifeline.affordable ? "FFFF00" : "FF0000", FormatMoney::formatShorter(lifeline.price)));
}

}  // namespace zv
