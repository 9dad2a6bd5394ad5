// The looks of the floating menu.

#include "core/ui/pieces.h"
#include "engine/scene/stage.h"
#include "engine/widgets/draggable.h"
#include "games/minigames/shell/jackpot_labels.h"
#include "games/minigames/shell/menu.h"

namespace zv {
namespace {

constexpr int kMenuDepth = ui::kMiniGameDepth + 30;
// A gap in the top bar of the lobby, the tables and the solo quiz. The player can carry the button elsewhere.
constexpr Vec2 kToggleHome{298, 315};
constexpr Vec2 kToggleSize{60, 60};
constexpr float kRingRadius = 236;
constexpr float kButtonOrbit = 178;
constexpr Vec2 kButtonSize{92, 92};

struct ButtonLook {
  std::string_view name;
  std::string_view icon;
  std::string_view title;
};

// In the order of MiniGame.
constexpr ButtonLook kGameLooks[] = {{"open_slot", "minigames/button_slot", "Hũ Tài Lộc"},
                                     {"open_taixiu", "minigames/button_taixiu", "Tài Xỉu"},
                                     {"open_minipoker", "minigames/button_minipoker", "Mini Poker"},
                                     {"open_baucua", "minigames/button_baucua", "Bầu Cua"},
                                     {"open_eggslot", "minigames/button_eggslot", "Trứng Vàng"}};
constexpr ButtonLook kComingSoonLook{"coming_soon", "minigames/button_soon", "Sắp có"};

// Keeps the button in its gap of the top bar, which keeps to the window's top edge, until the player carries it off.
// The finger may carry it anywhere in the window.
class TopBarBerth : public Component {
 public:
  void LetGo() { m_Carried = true; }

 private:
  void OnLateFrame() override {
    const Rect visible = Stage::Current().VisibleArea();
    Owner().Get<Draggable>()->SetLimits(visible.Grown(-kToggleSize / 2.0F));
    if (!m_Carried) Owner().SetPosition(kToggleHome + Vec2{0, (visible.Size().y - kDesignSize.y) / 2});
  }

  bool m_Carried = false;
};

// Keeps the ring beside the menu's button, on whichever side has the room for it.
class RingPlacer : public Component {
  void OnLateFrame() override {
    const Vec2 button = Owner().Parent().WorldPosition();
    const Rect room = Stage::Current().VisibleArea().Grown(Vec2(-kRingRadius));
    const float reach = kRingRadius + kToggleSize.y / 2;
    const bool fitsUpright = std::abs(button.y) - reach >= room.min.y;
    const Vec2 away = fitsUpright ? Vec2{0, std::copysign(reach, -button.y)} : Vec2{std::copysign(reach, -button.x), 0};
    Owner().SetWorldPosition(glm::clamp(button + away, room.min, room.max));
  }
};

void AddRingButton(const Node& ring, int place) {
  const std::optional<MiniGame> game = kRingButtons[place].game;
  const ButtonLook& look = game ? kGameLooks[static_cast<int>(*game)] : kComingSoonLook;
  const float angle = 112.5F - 360.0F * static_cast<float>(place) / std::size(kRingButtons);
  const Node button = ui::Image(ring, look.name, Direction(angle) * kButtonOrbit, look.icon, kButtonSize).Owner();
  const TextStyle style = ui::kStrong.Sized(18).Colored(game ? ui::kCream : ui::kMuted).Outlined(3, ui::kInk);
  ui::Text(button, "label", {0, -35}, look.title, style);
  ui::Tappable(button, kButtonSize);
}

void AddJackpots(const Node& ring, std::string_view name, float x, std::string_view title, Jackpots ConfigRecord::*of) {
  const Node column = ring.AddChild(name, {x, 0});
  ui::Caption(column, title, ui::kStrong.Sized(17), {0, 38});
  JackpotController::Labels labels;
  for (size_t level = 0; level < labels.size(); ++level) {
    const Vec2 at{0, 10 - 26 * static_cast<float>(level)};
    labels[level] = ui::Text(column, "jackpot", at, "0", ui::kAmount.Sized(19).Fit(94));
  }
  column.Add<JackpotController>(labels, of);
}

}  // namespace

void BuildMiniGameMenu(const Node& root) {
  root.Add<Panel>(kMenuDepth);
  const Node toggle = ui::Image(root, "minigames_toggle", kToggleHome, "minigames/toggle", kToggleSize).Owner();
  ui::Tappable(toggle, kToggleSize);
  const Handle<TopBarBerth> berth = toggle.Add<Draggable>(kToggleSize).Owner().Add<TopBarBerth>();
  toggle.Get<Draggable>()->onDrag = [berth](const Node& /*toggle*/) { berth->LetGo(); };

  const Node ring = ui::Image(toggle, "ring", {0, 0}, "minigames/ring").Owner();
  ring.SetScale(0).SetRotation(kClosedRingAngle);
  ring.Add<TouchArea>(Vec2(2 * kButtonOrbit));
  ring.Add<RingPlacer>();
  for (int place = 0; place < std::ssize(kRingButtons); ++place) AddRingButton(ring, place);
  AddJackpots(ring, "slot_jackpots", -52, "Tài Lộc", &ConfigRecord::__JACKPOT_SLOTMACHINE__);
  AddJackpots(ring, "minipoker_jackpots", 52, "Poker", &ConfigRecord::__JACKPOT_MINIPOKER__);
}

}  // namespace zv
