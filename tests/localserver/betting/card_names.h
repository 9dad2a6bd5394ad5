// Cards as a test writes them: "Ah Td 2s 9c", with hearts for Cơ, diamonds for Rô, spades for Bích and clubs for Tép.
#pragma once

#include <string_view>
#include <vector>

namespace zv::server {

inline std::vector<int> CardsNamed(std::string_view names) {
  constexpr std::string_view kRanks = "A23456789TJQK";
  constexpr std::string_view kSuits = "hdsc";
  std::vector<int> cards;
  for (size_t i = 0; i < names.size(); i += 3) {
    cards.push_back(static_cast<int>(kSuits.find(names[i + 1]) * kRanks.size() + kRanks.find(names[i])));
  }
  return cards;
}

}  // namespace zv::server
