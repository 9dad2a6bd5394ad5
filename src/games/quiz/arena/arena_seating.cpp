// Coming and going in the arena: the player's own seat, the others', and the reset between matches.
#include <fmt/core.h>

#include "account/lobby/balances.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "games/quiz/arena/arena_behaviour.h"

namespace zv {
namespace {

// PlayNowOnClick's message spells this amount out, so the two must change together.
constexpr int64_t kDiamondsToPlay = 100'000;

}  // namespace

void MIVOArenaGameBehaviour::OnJoin(const ParamObject& params) {
  const int number = params.GetInt("game_secession");
  const auto state = static_cast<MIVOArenaState>(params.GetInt("game_state"));
  const std::vector<QuizPlayer> players = ReadEach(params.GetArray("players"), QuizPlayer::Read);
  const QuizStatistics statistics = QuizStatistics::Read(params);

  // Must come before the seating, since the number is part of each seat's key: id 7 in match 3
  // gives 10.
  SetMatchNumber(number);
  for (const QuizPlayer& player : players) CreateNewPlayerOther(player, true);
  // A match counts as running also when some player is in it, whatever the room's state says.
  // mivoState itself is not set from the message, so the question area stays hidden until
  // OnQuestion.
  ShowWaitingMatch(state == MIVOArenaState::PLAYING || state == MIVOArenaState::FINISH_MATCH ||
                   std::ranges::count(players, kPlayerInMatch, &QuizPlayer::state) > 0);
  ShowWaitting(false);
  checkCanAnswer = false;
  ShowThongKe(statistics);
}

void MIVOArenaGameBehaviour::PlayNowOnClick() const {
  if (Config.__DIAMOND__ < kDiamondsToPlay) {
    ShowToast("Bạn cần có [DB940D]100.000[-] để bắt đầu chơi.");
  } else {
    SendMessage("mivo.mivo_play_arena", {}, mRoom);
    // OnPlay lowers the cover again.
    ShowWaitting(true);
  }
  PlayClick();
}

void MIVOArenaGameBehaviour::OnPlay(const ParamObject& params) {
  // Comes before the check for a refusal, or a refused player would be left under the cover.
  ShowWaitting(false);
  if (ToastIfRefused(params)) return;
  const std::string& avatar = params.GetString("avatar");
  const std::string& nick = params.GetString("nick_name");
  const int id = params.GetInt("id");
  StoreBalances(params);

  // Config must hold the new picture and name before UpdateUserInfo, which reads them through
  // Myself.
  Config.__AVATAR_LINK__ = avatar;
  Config.__NICK_NAME__ = nick;
  SetSeated(true);
  UpdateUserInfo();
  mivoState = MIVOArenaState::WAIT_PLAY;
  UpdateTotalPlayer();
  m_View.goHelpRevive.Hide();
  // The same sum that CreateNewPlayerOther passes for the others, widened so that it cannot
  // overflow an int.
  m_View.stands.Reserve(int64_t{id} + _gameSecession);
  PlaySound("message");
}

void MIVOArenaGameBehaviour::OnNewPlayer(const ParamObject& params) {
  CreateNewPlayerOther(QuizPlayer::Read(params), false);
  PlaySound("message");
}

void MIVOArenaGameBehaviour::OnPlayerLeft(const ParamObject& params) {
  RemovePlayerOther(params.GetString("user_name"));
  m_View.goHelpRevive.Hide();
}

void MIVOArenaGameBehaviour::OnReset(const ParamObject& params) {
  SetMatchNumber(params.GetInt("game_secession"));
  m_View.podium.Hide();
  m_View.goHelpRevive.Hide();
  m_View.stands.Clear();
  m_View.ranking.Show({});
  // Counts the seats, so it has to follow Clear; the total is then 1, the player alone.
  UpdateTotalPlayer();
  PlaySound("message_sent");
  SetSeated(false);
  // Must follow SetSeated(false): the invitation needs both an empty seat and no waiting sign, and
  // this call works it out again once both hold.
  ShowWaitingMatch(false);
  HideAllBGSelect();
  mivoState = MIVOArenaState::VIEW;
}

void MIVOArenaGameBehaviour::CreateNewPlayerOther(const QuizPlayer& player, bool checkLose) {
  const Handle<PlayerMIVOOther> seat = m_View.stands.Seat(player, int64_t{player.id} + _gameSecession);
  // A player who is already out shows the wrong mark at once, but only for those listed on
  // joining. Seat may give no seat, and the totals are updated all the same.
  if (seat && checkLose && player.state == kPlayerOut) seat->SetStateResult(SeatResult::kWrong);
  UpdateTotalPlayer();
}

void MIVOArenaGameBehaviour::RemovePlayerOther(std::string_view userName) {
  // The sound plays only if somebody was removed.
  if (m_View.stands.Remove(userName)) PlaySound("message_sent");
  UpdateTotalPlayer();
}

void MIVOArenaGameBehaviour::UpdateTotalPlayer() {
  const int others = static_cast<int>(m_View.stands.Occupied().size());
  // The total includes the player, while lb_100 counts the others and is hidden at 0.
  totalPlayer = others + 1;
  m_View.lb_100->SetText(std::to_string(others));
  m_View.lb_100.Owner().SetActive(others > 0);
}

void MIVOArenaGameBehaviour::UpdateUserInfo() const {
  m_View.myPlayer->Init(Myself());
  // Needed because Init leaves the last match's mark standing.
  m_View.myPlayer->SetStateResult(SeatResult::kNone);
}

void MIVOArenaGameBehaviour::SetMatchNumber(int number) {
  _gameSecession = number;
  m_View.txtSecssion->SetText(fmt::format("#{}", number));
}

// A watcher who sits down during a match watches on until the next question, result or match end says otherwise.
void MIVOArenaGameBehaviour::SetSeated(bool seated) const {
  m_View.myPlayer.Owner().SetActive(seated);
  m_View.goBtnPlayNow.Owner().SetActive(!seated);
  m_View.invitation.SetActive(!seated && !m_View.waitingMatch.Active());
}

void MIVOArenaGameBehaviour::ShowWaitingMatch(bool shown) const {
  m_View.waitingMatch.SetActive(shown);
  // SetSeated applies the same rule from its side, so the invitation is right whichever of the two
  // changes last.
  m_View.invitation.SetActive(!shown && !IsSeated());
}

QuizPlayer MIVOArenaGameBehaviour::Myself() {
  // The state is left out and so keeps its default of 0.
  return {Config.__AVATAR_LINK__, Config.__NICK_NAME__, Config.__USER_NAME__, Config.__MONEY__, Config.__USER_ID__};
}

}  // namespace zv
