// The one theme: red lacquer, gold and the bronze drum. Gold is the main action, red stops, jade is right or selected.
#pragma once

#include "engine/text/text_style.h"

namespace zv::ui {

inline constexpr Color kWhite;
inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kMuted = Color::Hex(0xD0B4C6);
inline constexpr Color kGold = Color::Hex(0xF6C445);
inline constexpr Color kPaleGold = Color::Hex(0xFFE27A);
inline constexpr Color kJade = Color::Hex(0x3FD39A);
inline constexpr Color kRed = Color::Hex(0xFF6A55);
inline constexpr Color kInk = Color::Hex(0x14051A);
inline constexpr Color kOnGold = Color::Hex(0x5A1A0A);
inline constexpr Color kScrim = Color::Hex(0x0A020C, 0.72F);
// Words in place of a choice not made yet, as faint as an empty field's.
inline constexpr Color kPlaceholder = kCream.WithAlpha(0.5F);

inline constexpr TextStyle kBody{.size = 22, .weight = Weight::kMedium, .color = kCream};
inline constexpr TextStyle kSmall = kBody.Sized(18).Colored(kMuted);
inline constexpr TextStyle kStrong = kBody.Weighted(Weight::kBold);
inline constexpr TextStyle kAmount = kStrong.Colored(kPaleGold);
inline constexpr TextStyle kHeading = kBody.Sized(26).Weighted(Weight::kBlack);
// Large gold lettering, and the same with an edge for busy grounds.
inline constexpr TextStyle kDisplay = kHeading.Sized(36).Gradient(Color::Hex(0xFFF1B8), Color::Hex(0xE09F28));
inline constexpr TextStyle kBanner = kDisplay.Outlined(3, Color::Hex(0x3A0A12));

// The colour of a button, a tile or a bar.
enum class Tone { kGold, kRed, kJade, kViolet, kSlate };

// Panel depths, from back to front.
inline constexpr int kBackgroundDepth = 0;
inline constexpr int kScreenDepth = 10;
inline constexpr int kBoardDepth = 100;
inline constexpr int kEffectDepth = 150;
inline constexpr int kMiniGameDepth = 200;  // a game that is raised climbs from here
inline constexpr int kPopupDepth = 1'000'000;
inline constexpr int kTickerDepth = kPopupDepth + 100;
inline constexpr int kMaskDepth = kPopupDepth + 200;
inline constexpr int kSystemDepth = kPopupDepth + 300;
inline constexpr int kToastDepth = kPopupDepth + 400;

}  // namespace zv::ui
