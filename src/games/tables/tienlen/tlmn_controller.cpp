/*
 * Words the end of a match by finishing rank, and labels seats that are ranked while others still
 * play. Its own replies are tried before the shared Tiến Lên ones. The rank in the reply drives
 * the name, the sound and the label alike, so no order is worked out here.
 */
#include "games/tables/tienlen/tlmn_controller.h"

#include "core/net/reply_table.h"

namespace zv {
namespace {

std::string_view SoundOf(int rank) {
  if (rank == 1) return kWinSound;
  // Stands before the sign test, so that a positive rank without a name stays silent instead of
  // sounding like a loss.
  if (RankName(rank).empty()) return "";
  return rank > 0 ? kLossSound : kBigLossSound;
}

Verdict ByRank(const ResultEntry& entry) {
  return {std::string(RankName(entry.rank)) + FinesText(entry), SoundOf(entry.rank)};
}

void ShowRank(const PlayerController& player, const ResultEntry& entry) {
  player.ShowResultLabelTLMN(entry.rank, true);
}

}  // namespace

bool TLMNController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<TLMNController> replies{
      {"fight_all_card", &TLMNController::OnFightAllCard},
      {"finish_match", &TLMNController::OnFinishMatch},
      {"finish_special", &TLMNController::OnFinishSpecial},
  };
  return replies.Dispatch(*this, extCmd, extParams) || TienLenTable::UpdateResponse(extCmd, extParams);
}

bool TLMNController::RestoreRank(int seat, int rank) {
  // Rank 0 means that there is nothing to restore. The result depends on the rank alone, even if
  // nobody is there to label.
  if (const PlayerController* player = PlayerAt(seat); player && rank != 0) player->ShowResultLabelTLMN(rank, true);
  return rank != 0;
}

void TLMNController::OnFightAllCard(const ParamObject& params) const {
  const PlayerController* player = PlayerAt(ReadSeat(params));
  const int rank = params.GetInt("rank");
  if (player) player->ShowResultLabelTLMN(rank, true);
}

void TLMNController::OnFinishMatch(const ParamObject& params) {
  const std::vector<ResultEntry> results = ReadResults(params, kMoneyInTableKey);
  HideStatusLines();
  ShowResults(results, {ByRank, ShowRank});
}

void TLMNController::OnFinishSpecial(const ParamObject& params) {
  ShowSpecialFinish(ReadSpecialFinish(params, kMoneyInTableKey), LossToSpecialHand);
}

}  // namespace zv
