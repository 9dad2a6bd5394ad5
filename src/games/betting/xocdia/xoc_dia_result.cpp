// The end of a match: uncovered stakes fly back, the bowl lifts, doors light, and the money changes hands.

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/ui/toast.h"
#include "core/util/saturating.h"
#include "engine/scene/stage.h"
#include "games/betting/xocdia/xoc_dia_controller.h"

namespace zv {
namespace {

// From the reply.
constexpr float kRefundAt = 1;
// The refund chips leave at 1 s and fly for 0.2 s, so they have landed well before the bowl opens.
constexpr float kOpenAt = 3;
constexpr float kMoneyAt = 7;
// Counted from the opening, not from the reply: the doors light 3.5 s after the reply.
constexpr float kOpenToLightSeconds = 0.5F;

bool IsRedCount(int reds) { return reds >= 0 && reds <= kCoinCount; }

// One coin to each side of the centre, and then the whole group is turned.
void Scatter(const Node& coins) {
  coins.Child(0).SetPosition({0, 10 + RandomInt(0, 10)});
  coins.Child(1).SetPosition({12 + RandomInt(0, 8), 0});
  coins.Child(2).SetPosition({RandomInt(0, 10) - 10, 0});
  coins.Child(3).SetPosition({0, -12 - RandomInt(0, 8)});
  coins.SetRotation(static_cast<float>(RandomInt(0, 360)));
}

}  // namespace

// A copy of one player's part of the reply. The delayed steps each capture their own, so they do
// not depend on the reply or on the list built in OnFinishMatch.
struct XocDiaController::PlayerResult {
  int seat;
  std::vector<int64_t> returns;  // by door
  int64_t change;
  int64_t money;
  std::optional<int64_t> moneyBefore;  // what the seat showed, if anyone sat there
};

void XocDiaController::OnFinishMatch(const ParamObject& params) {
  const bool odd = params.GetInt("big_result") == 1;
  const int reds = params.GetInt("small_result");
  std::vector<PlayerResult> results;
  for (const ParamObject& entry : ReadSeatEntries(params, "list_players_result")) {
    PlayerResult result{entry.GetInt("seat"), entry.GetLongArray("list_money_return"), entry.GetLong("money_change"),
                        entry.GetLong("money"), std::nullopt};
    // Taken now, before the refund is due, as the base to which Refund adds the returned stakes.
    if (const PlayerController* player = PlayerAt(result.seat)) result.moneyBefore = player->mMoney;
    // Entries whose seat is out of range are dropped here, because Refund indexes
    // mPlayerController with the seat directly.
    if (IsSeat(result.seat)) results.push_back(std::move(result));
  }

  _game_state = StateXocDia::__XD_FINISH_MATCH__;
  // With no chip selected, DatOrBanCua ignores taps on doors until InviteBets selects one again.
  _id_button_bet_select = kNoChip;
  m_Game.chipPanel.SetActive(false);
  // A count outside 0 to 4 is painted as four reds. The faces are set at once, three seconds
  // before the bowl opens.
  PaintCoins(m_Game.coins, IsRedCount(reds) ? reds : kCoinCount);
  Delay(kOpenAt, [this, odd, reds] { OpenBowl(odd, reds); });
  for (const PlayerResult& result : results) {
    // A mini-game over the table bets from this balance.
    if (result.seat == mMySeat) Config.__MONEY__ = result.money;
    Delay(kRefundAt, [this, result] { Refund(result); });
    Delay(kMoneyAt, [this, result] { ShowMoneyChange(result); });
  }
}

void XocDiaController::OpenBowl(bool odd, int reds) {
  Scatter(m_Game.coins);
  m_Game.bowl->Play(kXocDiaOpenClip);
  m_Game.SetCountdownAside(true);
  PlaySound("xocdia_open_disk");
  Delay(kOpenToLightSeconds, [this, odd, reds] {
    // The side comes from the server's own flag and is not worked out from the count. If FindDoor
    // has no exact door for this count, the side's door lights alone.
    m_Game.doors[odd ? kOddDoor : kEvenDoor].highlight.SetActive(true);
    if (const std::optional<size_t> door = FindDoor(kExactDoor, reds)) m_Game.doors[*door].highlight.SetActive(true);
  });
}

void XocDiaController::Refund(const PlayerResult& result) {
  const Handle<PlayerController>& player = mPlayerController[result.seat];
  for (size_t door = 0; player && door < std::min(result.returns.size(), m_Totals.size()); ++door) {
    // m_Totals is shared by all the players' refunds, so each one takes its part from what the
    // last one left: 500 with refunds of 100 and 50 goes to 400 and then 350. A result below zero
    // is kept but not shown.
    m_Totals[door] = SaturatingSub(m_Totals[door], result.returns[door]);
    if (m_Totals[door] >= 0) ShowTotal(door, m_Totals[door]);
    if (result.returns[door] > 0) FlyChip(m_Game.doors[door].button, player.Owner());
  }
  if (result.moneyBefore && !result.returns.empty()) {
    // Rebuilt from the balance saved at the reply: 1,000 with returns of 0 and 200 gives 1,200.
    // The display waits for one chip flight, so the money rises as the chips land.
    int64_t money = *result.moneyBefore;
    for (const int64_t amount : result.returns) money = SaturatingAdd(money, amount);
    Delay(TIME_FLY_CHIP, [player, money] {
      if (player) player->SetMoney(money);
    });
  }
  // Also true for an empty list, so a player who gets nothing back causes no sound or toast.
  if (std::ranges::none_of(result.returns, [](int64_t amount) { return amount > 0; })) return;
  PlaySound("xocdia_money_back");
  if (result.seat == mMySeat) ShowToast("Cân cửa đặt!");
}

void XocDiaController::ShowMoneyChange(const PlayerResult& result) const {
  PlayerController* player = PlayerAt(result.seat);
  if (!player) return;
  // A change of zero plays neither this sound nor the next, but the amount is still passed on to
  // be shown.
  if (result.change > 0) PlaySound(result.seat == mMySeat ? "xocdia_win" : "xocdia_money_back");
  if (result.change < 0) PlaySound("xocdia_lose");
  player->ShowMoneyChangeXocDia(result.money, result.change, kMoneyChangeSeconds);
  // The next match's refunds are added to this.
  player->mMoney = result.money;
}

// The newest result is last in the list and the first cell is the newest, so the list is consumed
// from its end: {3, 0, 4} paints 4, 0 and 3 from the first cell on. When the list is longer than
// the strip, its oldest entries are left over.
void XocDiaController::OnUpdateHistory(const ParamObject& params) const {
  std::vector<int> history = params.GetIntArray("list_history");
  for (const Node& cell : m_Game.history.Children()) {
    if (history.empty()) return;
    // An entry outside 0 to 4 uses up its cell without repainting it, and cannot by itself replace
    // the "no result" text.
    if (IsRedCount(history.back())) {
      m_Game.ShowHistory();
      PaintCoins(cell, history.back());
    }
    history.pop_back();
  }
}

}  // namespace zv
