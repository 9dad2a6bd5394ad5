/*
 * Shows the balances that the server sends and counts them, so that a held win can tell whether a
 * newer one has come. A hold puts the reduced balance on show by the same counted path and notes
 * the count; the release adds the win only if count and amount are both unchanged. For a game that
 * closed with a bet unanswered, a coroutine on the main scene looks for the answer frame by frame.
 */
#include "games/minigames/shell/balance.h"

#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/util/saturating.h"

namespace zv {
namespace {

constexpr std::pair<std::string_view, MiniGame> kBalanceReplies[] = {
    {"slotmachine_bet", MiniGame::kSlotMachine},  {"easteregg_bet", MiniGame::kEasterEgg},
    {"minipoker_bet", MiniGame::kMiniPoker},      {"minigame_taixiu_get_table_info", MiniGame::kTaiXiu},
    {"minigame_taixiu_bet", MiniGame::kTaiXiu},   {"minigame_taixiu_finish_match", MiniGame::kTaiXiu},
    {"baucua_get_table_info", MiniGame::kBauCua}, {"baucua_bet", MiniGame::kBauCua},
    {"baucua_finish_match", MiniGame::kBauCua},
};

// Counted, because a new balance may happen to equal the one on show.
struct ServerBalances : CreateInstance<ServerBalances> {
  uint64_t count = 0;
};

Sequence AwaitAnswer(MiniGame game, std::string reply) {
  Connector& connector = Connector::Instance();
  bool answered = false;
  while (!answered) {
    co_await NextFrame();
    // Without these two exits the loop would go on for as long as no answer came.
    if (OpenFlag(game) || !connector.IsConnected()) co_return;
    connector.m_Response.Scan([&](std::string_view cmd, const ParamObject& params) {
      answered = cmd == reply;
      // A refusal ends the wait too, but shows no balance.
      if (answered && params.GetInt("can_bet") == 1) ShowServerBalance(params.GetLong("money"));
      return answered;
    });
  }
}

}  // namespace

void HeldWin::Hold(int64_t finalBalance, int64_t win) {
  m_Final = finalBalance;
  // With a final balance of 1,500 and a win of 500, 1,000 is shown until the release.
  m_Shown = SaturatingSub(finalBalance, win);
  ShowServerBalance(m_Shown);
  // Read after the call above, which raises the count; an earlier reading would be one behind, and
  // IsHeld() would be false from the start.
  m_Serial = ServerBalances::Instance().count;
}

// The screen below writes its balances without being counted, so the amount is compared too.
bool HeldWin::IsHeld() const {
  // A win of 0 makes the two amounts equal, so nothing is held.
  return m_Shown != m_Final && m_Serial == ServerBalances::Instance().count && Config.__MONEY__ == m_Shown;
}

void HeldWin::Release() {
  SceneMain::UpdateMoneyCrossMultiGame(IsHeld() ? m_Final : Config.__MONEY__);
  *this = {};
}

void ShowServerBalance(int64_t money) {
  ++ServerBalances::Instance().count;
  SceneMain::UpdateMoneyCrossMultiGame(money);
}

bool BringsBalanceToAnother(std::string_view reply, MiniGame game) {
  for (const auto& [name, owner] : kBalanceReplies) {
    if (name == reply) return owner != game && OpenFlag(owner);
  }
  return false;
}

void SettleUnansweredBet(MiniGame game, std::string reply) {
  SceneMain::Instance().StartInnerCoroutine(AwaitAnswer(game, std::move(reply)));
}

}  // namespace zv
