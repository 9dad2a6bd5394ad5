/*
 * Holds the server's block of packs and the bet now in view. Load and Page both go through Select,
 * and Awards works out that bet's awards on demand.
 */
#include "games/quiz/solo/question_packs.h"

#include <algorithm>

namespace zv {

AwardBlock AwardBlock::Read(const ParamObject& params) {
  return {params.GetIntArray("array_bet"), params.GetIntArray("array_award"), params.GetInt("bet_money_solo"),
          params.GetInt("min_question")};
}

void QuestionPacks::Load(AwardBlock block) {
  m_Block = std::move(block);
  Select(m_Block.bet_money_solo);
}

void QuestionPacks::Page(int step) {
  const int count = static_cast<int>(m_Block.array_bet.size());
  // Adding count keeps a step of -1 from going negative: from pack 0 of 4, (0 - 1 + 4) % 4 is 3.
  if (count > 0) Select(m_Block.array_bet[(idPackQuestion + step + count) % count]);
}

void QuestionPacks::Select(int bet) {
  bet_money_solo = bet;
  const std::vector<int>& bets = m_Block.array_bet;
  if (const auto pack = std::ranges::find(bets, bet); pack != bets.end()) {
    idPackQuestion = static_cast<int>(pack - bets.begin());
  }
}

std::vector<int64_t> QuestionPacks::Awards() const {
  std::vector<int64_t> awards(m_Block.array_award.begin(), m_Block.array_award.end());
  // A zero base bet can't be divided by, so the awards go out unscaled.
  if (m_Block.bet_money_solo == 0) return awards;
  // Multiplies before dividing to keep the fraction: 50 at base 100 becomes 125 for a bet of 250.
  for (int64_t& award : awards) award = award * bet_money_solo / m_Block.bet_money_solo;
  return awards;
}

}  // namespace zv
