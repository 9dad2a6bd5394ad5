// The question packs of the solo quiz, and the awards of the one that the player has paged to.
#pragma once

#include <cstdint>
#include <vector>

#include "wire/param_object.h"

namespace zv {

struct AwardBlock {
  static AwardBlock Read(const ParamObject& params);

  std::vector<int> array_bet;
  std::vector<int> array_award;  // first rung first, for the pack of `bet_money_solo`
  int bet_money_solo = 0;
  int min_question = 1;
};

class QuestionPacks {
 public:
  void Load(AwardBlock block);
  // By 1 or -1, wrapping around.
  void Page(int step);

  int Bet() const { return bet_money_solo; }
  bool IsFree() const { return !m_Block.array_bet.empty() && m_Block.array_bet.front() >= bet_money_solo; }
  int FirstQuestion() const { return m_Block.min_question; }
  // Always scaled from the server's own values, so that the way to a pack does not change its awards.
  std::vector<int64_t> Awards() const;

 private:
  void Select(int bet);

  AwardBlock m_Block;
  int bet_money_solo = 0;
  int idPackQuestion = 0;
};

}  // namespace zv
