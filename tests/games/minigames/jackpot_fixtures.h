// Replies and shorthands for the tests of the slots and mini Poker.
#pragma once

#include <gmock/gmock.h>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/config.h"
#include "tools/drive/driver.h"
#include "wire/param_object.h"

namespace zv {

inline constexpr int64_t kFinalBalance = 1'000'000;

// Three levels out of order, each with a jackpot of a thousand bets.
inline ParamObject TableInfo(std::vector<int> factors = {}, const std::vector<int>& bets = {1000, 100, 5000}) {
  ParamArray jackpots;
  for (const int bet : bets) jackpots.push_back(ParamObject().PutInt("bet", bet).PutLong("jackpot", bet * 1000LL));
  const ParamObject table = ParamObject().PutInt("type", 7).PutIntArray("bets", bets).PutArray("arr_jackpot", jackpots);
  return ParamObject().PutIntArray("factor_arr", std::move(factors)).PutArray("bets_arr", {table});
}

inline ParamObject Rows() {
  ParamObject rows;
  rows.PutIntArray("line_1", {1, 2, 3, 10, 11}).PutIntArray("line_2", {4, 5, 6, 0, 1});
  return rows.PutIntArray("line_3", {7, 8, 9, 2, 3});
}

// An accepted bet that any of the three games can read.
inline ParamObject Accepted(int win, std::vector<int> lines = {}) {
  ParamObject reply = Rows();
  reply.PutInt("can_bet", 1).PutLong("money", kFinalBalance).PutInt("money_win", win).PutInt("total_money_win", win);
  reply.PutInt("money_bonus", 0).PutInt("number_free_spin", 0).PutIntArray("arr_line_win", std::move(lines));
  return reply.PutIntArray("cards", {0, 13, 5, 7, 51}).PutIntArray("cards_selected", {0, 1}).PutInt("card_type", 1);
}

// The game is open and has its bet table.
inline Driver AtTable(std::string_view screen, const std::string& extension, const ParamObject& info = TableInfo()) {
  Driver game = Driver::Scripted(screen);
  game.Reply(extension + "_get_table_info", info);
  return game;
}

// Runs until that sound is asked for.
inline void WaitForSound(Driver& game, std::string_view sound) {
  game.WaitUntil([&] { return std::ranges::count(game.Sounds(), sound) > 0; }, 20);
}

// The pictures in one row of the reels under `window`, 0 being the top.
inline std::vector<std::string> ShownRow(const Driver& game, const std::string& window, int row) {
  std::vector<std::string> names;
  for (int reel = 0; reel < game.Find(window + "/reels").ChildCount(); ++reel) {
    names.push_back(game.SpriteName(window + "/reels/" + std::to_string(reel) + "/" + std::to_string(row + 1)));
  }
  return names;
}

// The numbers of the paylines that show there.
inline std::vector<int> ShownLines(const Driver& game, const std::string& window) {
  std::vector<int> numbers;
  for (const Node& line : game.Find(window + "/paylines").Children()) {
    if (line.Shown()) numbers.push_back(line.SiblingIndex() + 1);
  }
  return numbers;
}

}  // namespace zv
