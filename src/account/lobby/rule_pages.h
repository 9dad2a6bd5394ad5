// The words and example cards of the rules board.
#pragma once

#include <string_view>
#include <vector>

namespace zv {

// Parts two examples in a row of cards.
inline constexpr int kCardGap = -1;

struct RuleSection {
  std::string_view heading;
  std::string_view text;
  std::vector<int> cards = {};
};

struct RulePage {
  int gameId = 0;
  std::string_view name;
  std::string_view title;
  std::vector<RuleSection> sections;
};

const std::vector<RulePage>& RulePages();

}  // namespace zv
