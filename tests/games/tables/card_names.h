// Cards as a test writes them: "3s Th Ac", with the suits h (Cơ), d (Rô), s (Bích) and c (Tép).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

inline constexpr std::string_view kRankLetters = "A23456789TJQK";
inline constexpr std::string_view kSuitLetters = "hdsc";

inline std::vector<int> Parse(std::string_view names) {
  std::vector<int> cards;
  for (size_t i = 0; i < names.size(); i += 3) {
    cards.push_back(static_cast<int>(kSuitLetters.find(names[i + 1]) * 13 + kRankLetters.find(names[i])));
  }
  return cards;
}

inline std::string Spell(const std::vector<int>& cards) {
  std::string names;
  for (const int card : cards) {
    names += std::string(names.empty() ? "" : " ") + kRankLetters[card % 13] + kSuitLetters[card / 13];
  }
  return names;
}

}  // namespace zv
