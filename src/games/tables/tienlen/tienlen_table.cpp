/*
 * Adds to the shared shedding table what Tiến Lên needs for the deal and for a match won outright
 * by a special hand. OnDealCard takes the cards, the turn time and the leader from one message, so
 * play opens at once. ShowSpecialFinish presents the results, then the winning cards under their
 * banner.
 */
#include "games/tables/tienlen/tienlen_table.h"

#include "core/net/reply_table.h"
#include "games/tables/tienlen/tienlen_suggestions.h"

namespace zv {
namespace {

// Types count from 1, so 4 gives "3doithong"; 3 and 6 share a banner, and a type outside 1 to 7
// gives an empty name.
std::string_view BannerOf(int finishType) {
  constexpr std::string_view kBanners[] = {"sanhrong", "5doithong", "tuquy", "3doithong", "6doi", "tuquy", "cungmau"};
  return finishType >= 1 && finishType <= std::ssize(kBanners) ? kBanners[finishType - 1] : "";
}

}  // namespace

TienLenTable::TienLenTable(const char* felt)
    : SheddingTable({.handSize = kHandSize,
                     .felt = felt,
                     .canAnswer = tienlen::SuggestionPass,
                     .suggest = tienlen::SuggetsSelectedCard}) {}

bool TienLenTable::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<TienLenTable> replies{{"deal_card", &TienLenTable::OnDealCard}};
  return replies.Dispatch(*this, extCmd, extParams) || SheddingTable::UpdateResponse(extCmd, extParams);
}

void TienLenTable::OnDealCard(const ParamObject& params) {
  const float turnSeconds = ReadMillisAsSeconds(params, "time_wait");
  const int leader = ReadTurn(params);
  Deal(params);
  // Set ahead of GiveLead, so that the first turn already finds the new time.
  mTimeWait = turnSeconds;
  GiveLead(leader);
}

void TienLenTable::ShowSpecialFinish(const SpecialFinish& finish, Verdict (*loss)(const ResultEntry&)) {
  const auto verdict = [&](const ResultEntry& entry) {
    // A change of exactly 0 goes to `loss`, which the caller chooses.
    return entry.moneyChange > 0 ? BigWin(SpecialHandName(finish.type)) : loss(entry);
  };
  const auto showLabel = [&](const PlayerController& player, const ResultEntry& entry) {
    player.ShowResultLabelSpecial(finish.type, true, entry.moneyChange);
  };
  // An instant win comes with the deal, when a leader has just been offered the first play.
  HideAllButton();
  ShowResults(finish.results, {verdict, showLabel, kBigWinSound});
  ShowSpecialCard(finish.cards, BannerOf(finish.type));
}

}  // namespace zv
