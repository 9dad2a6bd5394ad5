// One seat's share in the end of a shedding match, and the words that the games have in common for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/tables/framework/table_records.h"
#include "wire/param_object.h"

namespace zv {

inline constexpr int kSheddingSeats = 4;

// The sounds of an ending.
inline constexpr std::string_view kWinSound = "Thang";
inline constexpr std::string_view kBigWinSound = "ToiTrang";
inline constexpr std::string_view kLossSound = "lose";
inline constexpr std::string_view kBigLossSound = "Mom";

// What a seat that has lost to a special hand is said to have done.
inline constexpr std::string_view kLostToSpecialHand = "Thua Trắng";

struct ResultEntry {
  int seat = 0;
  int rank = 0;
  int64_t totalMoney = 0;
  int64_t moneyChange = 0;
  int64_t rowMoney = 0;  // what the result board shows
  Cards cardsLeft;
  std::string note;
  // What was left in the hand and is fined, in cards.
  size_t twos = 0;
  bool threeOfSpades = false;
  size_t inFours = 0;
  size_t inPairRuns = 0;
};

// The board's words for an entry, without the note, and what its own player hears.
struct Verdict {
  std::string text;
  std::string_view sound;
};

// The end of a match by a special hand.
struct SpecialFinish {
  int type = 0;
  Cards cards;
  std::vector<ResultEntry> results;
};

// The keys that can give a row its amount.
inline constexpr std::string_view kMoneyChangeKey = "money_change";
inline constexpr std::string_view kMoneyInTableKey = "money_change_in_table";

std::vector<ResultEntry> ReadResults(const ParamObject& params, std::string_view rowMoneyKey);
SpecialFinish ReadSpecialFinish(const ParamObject& params, std::string_view rowMoneyKey);

// Such as ", thối 2 Heo, thối 3 Bích"; empty when nothing is fined.
std::string FinesText(const ResultEntry& entry);
// The winner of a special hand, whose name may be empty, and the seats that it has beaten.
Verdict BigWin(std::string_view handName);
Verdict LossToSpecialHand(const ResultEntry& entry);

}  // namespace zv
