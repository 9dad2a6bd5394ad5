/*
 * Reads the end of a match from its parameters and puts it into words. ReadResults makes one
 * ResultEntry per seat entry, ReadSpecialFinish adds the special hand, and FinesText turns an
 * entry's leftover counts into the phrases that LossToSpecialHand appends.
 */
#include "games/tables/framework/shedding/match_result.h"

#include <fmt/core.h>

namespace zv {
namespace {

// A missing list counts as empty, so nothing is fined for it.
size_t LengthOf(const ParamObject& entry, std::string_view key) {
  return entry.Has(key) ? entry.GetIntArray(key).size() : 0;
}

}  // namespace

std::vector<ResultEntry> ReadResults(const ParamObject& params, std::string_view rowMoneyKey) {
  std::vector<ResultEntry> results;
  for (const ParamObject& entry : ReadSeatEntries(params, "game_result")) {
    results.push_back({.seat = entry.GetIntIn("seat", 0, kSheddingSeats - 1),
                       .rank = entry.GetIntOr("rank", 0),
                       .totalMoney = entry.GetLong("total_money"),
                       .moneyChange = entry.GetLong(kMoneyChangeKey),
                       .rowMoney = entry.GetLong(rowMoneyKey),
                       .cardsLeft = entry.Has("card_remains") ? ReadCards(entry, "card_remains") : Cards(),
                       .note = entry.GetStringOr("note", ""),
                       .twos = LengthOf(entry, "list_two_card"),
                       .threeOfSpades = entry.GetBoolOr("remain_three_cub", false),
                       .inFours = LengthOf(entry, "list_four_of_kind"),
                       .inPairRuns = LengthOf(entry, "list_three_pair")});
  }
  return results;
}

SpecialFinish ReadSpecialFinish(const ParamObject& params, std::string_view rowMoneyKey) {
  return {params.GetInt("finish_type"), ReadCards(params, "set_special"), ReadResults(params, rowMoneyKey)};
}

std::string FinesText(const ResultEntry& entry) {
  // Each phrase brings its own leading comma, so the result is joined straight onto other words.
  std::string text;
  if (entry.twos > 0) text += fmt::format(", thối {} Heo", entry.twos);
  if (entry.threeOfSpades) text += ", thối 3 Bích";
  if (entry.inFours > 0) text += fmt::format(", thối {} Tứ Quý", entry.inFours / 4);
  if (entry.inPairRuns > 0) text += fmt::format(", thối {} Đôi Thông", entry.inPairRuns / 2);
  return text;
}

Verdict BigWin(std::string_view handName) {
  // The space goes with the name, so an empty name leaves none trailing.
  return {fmt::format("Thắng lớn{}{}", handName.empty() ? "" : " ", handName), kBigWinSound};
}

Verdict LossToSpecialHand(const ResultEntry& entry) {
  return {std::string(kLostToSpecialHand) + FinesText(entry), kBigLossSound};
}

}  // namespace zv
