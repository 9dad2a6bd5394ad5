/*
 * Words the end of a match in which the cards still held decide the loss. A reply is tried in this
 * controller's own table first and goes on to the shared Tiến Lên table if it is not taken there.
 * Both handlers read the same money key and pass down plain functions, which turn one seat's entry
 * into a verdict or a label.
 */
#include "games/tables/tienlen/tldl_controller.h"

#include <fmt/core.h>

#include "core/net/reply_table.h"

namespace zv {
namespace {

// Thirteen cards left mean that the seat has shed none; with twelve the loss is an ordinary one.
bool PlayedNothing(const ResultEntry& entry) { return entry.cardsLeft.size() == TienLenTable::kHandSize; }

Verdict Loss(const ResultEntry& entry, std::string_view withWholeHand) {
  if (PlayedNothing(entry)) return {std::string(withWholeHand) + FinesText(entry), kBigLossSound};
  // Five cards left give "Còn 5 lá", with the fines text joined on directly.
  return {fmt::format("Còn {} lá{}", entry.cardsLeft.size(), FinesText(entry)), kLossSound};
}

Verdict ByCardsLeft(const ResultEntry& entry) {
  // A change of exactly 0 falls on the winning side.
  return entry.moneyChange < 0 ? Loss(entry, "Thua Cóng") : Verdict{"Thắng", kWinSound};
}

Verdict ByCardsLeftToSpecialHand(const ResultEntry& entry) { return Loss(entry, kLostToSpecialHand); }

void ShowOutcome(const PlayerController& player, const ResultEntry& entry) {
  const int typeLost = PlayedNothing(entry) ? TypeLost::kPlayedNothing : TypeLost::kPlain;
  player.ShowResultLabelTLDL(typeLost, true, entry.moneyChange);
}

}  // namespace

bool TLDLController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<TLDLController> replies{
      {"finish_match", &TLDLController::OnFinishMatch},
      {"finish_special", &TLDLController::OnFinishSpecial},
  };
  return replies.Dispatch(*this, extCmd, extParams) || TienLenTable::UpdateResponse(extCmd, extParams);
}

void TLDLController::OnFinishMatch(const ParamObject& params) {
  const std::vector<ResultEntry> results = ReadResults(params, kMoneyChangeKey);
  HideStatusLines();
  ShowResults(results, {ByCardsLeft, ShowOutcome});
}

void TLDLController::OnFinishSpecial(const ParamObject& params) {
  ShowSpecialFinish(ReadSpecialFinish(params, kMoneyChangeKey), ByCardsLeftToSpecialHand);
}

}  // namespace zv
