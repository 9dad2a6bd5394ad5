// What Xóc Đĩa adds to the common table, and the template that makes it.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/chip_button.h"
#include "engine/motion/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "games/betting/xocdia/doors.h"

namespace zv {

inline constexpr Vec2 kXocDiaSlots[] = {{-250, -286}, {474, -256}, {556, -100}, {556, 56},    {474, 204},  {176, 282},
                                        {-176, 282},  {-474, 204}, {-556, 56},  {-556, -100}, {-474, -256}};
inline constexpr const char* kXocDiaShakeClip = "XocDiaAnim";
inline constexpr const char* kXocDiaOpenClip = "XocDiaMoBat";
inline constexpr int kXocDiaChipKinds = 5;
inline constexpr int MAX_CHIP_BET = 100;

struct XocDiaView {
  struct Door {
    Node button;
    Handle<Label> total;
    Node highlight;
  };

  // An empty text hides it.
  void ShowCountdown(std::string_view text) const;
  // It sits on the lid, but one that outlasts the opening must not hide the coins.
  void SetCountdownAside(bool aside) const;
  // Until the first result, the strip says that there is none in place of its empty cells.
  void ShowHistory() const;

  std::array<Door, kXocDiaDoors.size()> doors;  // 6/2/0/0 to 5, but in the wire's order
  Handle<Animator> bowl;                        // 6/2/0/6
  Node coins;                                   // 6/2/0/6/1
  Handle<Label> countdown;                      // 6/2/0/7
  Handle<Widget> countdownFace;
  Node registerHost;                                         // 6/2/0/8
  Node cancelHost;                                           // 6/2/0/9
  std::array<Node, MAX_CHIP_BET> flyingChips;                // from 6/2/0/11
  Node chipPanel;                                            // 6/2/1
  std::array<ui::ChipButton, kXocDiaChipKinds> chipButtons;  // named "0" to "4"
  Node history;                                              // 2/3/11; its first cell is the newest
  Node noHistory;                                            // 2/3/12, until the first result is painted
};

// Switches some nodes on and off every half second.
class EffectXocDia : public Component {
 public:
  explicit EffectXocDia(std::vector<Node> sprites) : listSprite(std::move(sprites)) {}

 private:
  void OnFrame(float delta) override;

  std::vector<Node> listSprite;
  bool visible = false;
  float cooldown = 0;
};

// `part` is the game's own subtree, and `anchors` holds the seats' anchors already.
XocDiaView BuildXocDia(const Node& part, const Node& anchors);
// Amounts rise only a little at this table, so they start above the name plate.
void FitSeat(const Node& seat);
// Gives the last `reds` of a group's four coins their red face, and the others their black one.
void PaintCoins(const Node& group, int reds);

}  // namespace zv
