// The parts of the Tài Xỉu panel by name, and the templates that make them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ui/toast.h"
#include "engine/widgets/frame_animation.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace zv {

inline constexpr int MAX_HISTORY = 20;
// A bowl dragged further than this along either axis has uncovered the dice.
inline constexpr float kSqueezeReach = 280;

struct TaiXiuChip {
  std::string_view name;
  int64_t amount;
};
inline constexpr TaiXiuChip kTaiXiuChips[] = {{"bet1K", 1'000},     {"bet5K", 5'000},      {"bet10K", 10'000},
                                              {"bet50K", 50'000},   {"bet100K", 100'000},  {"bet500K", 500'000},
                                              {"bet1M", 1'000'000}, {"bet10M", 10'000'000}};
inline constexpr std::string_view kBetTaiText = "Đặt Tài";
inline constexpr std::string_view kBetXiuText = "Đặt Xỉu";

struct TaiXiuView {
  struct Side {
    Node highlight;
    Handle<Label> players;
    Handle<Label> total;
    Node button;
    Handle<Label> buttonText;
    Handle<Label> ownBet;
  };

  TaiXiuView() = default;
  explicit TaiXiuView(const Node& root);

  Side tai;
  Side xiu;

  Node plate;
  Handle<Label> countdown;
  Handle<FrameAnimation> shake;
  std::array<Handle<Sprite>, 3> dice;
  Node bowl;
  Node squeezeSwitch;
  Node sumDisplay;
  Handle<Label> sum;
  Handle<Label> winTemplate;
  Handle<Label> lossTemplate;
  Handle<Sprite> waitingBar;

  Node strip;
  Handle<Label> stripEmpty;  // on the strip itself, until its first result shows
  Node betBoard;
  Node close;
  Node rulesButton;
  Node logButton;
  Handle<Label> session;
  Handle<DialogInMiniGameController> toast;
  Node rulesBoard;
  Node logBoard;
  Node logScroll;
  Node logGrid;
};

// Session, date, side, result, stake, return and win.
using TaiXiuLogRow = std::array<std::string, 7>;

void BuildTaiXiuPanel(const Node& root);
Node AddTaiXiuLogRow(const Node& parent, const TaiXiuLogRow& cells);

}  // namespace zv
