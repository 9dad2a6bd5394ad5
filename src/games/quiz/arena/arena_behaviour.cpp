/*
 * Runs the arena screen from two sides. Server messages go through UpdateResponse to their
 * handlers, which set mivoState and the timers, and OnFrame turns these into panels and running
 * clocks. WAIT_PLAY shows the countdown to a match or the time waited so far, PLAYING steps the
 * question, and the other states hide both. Chat works in any state.
 */
#include "games/quiz/arena/arena_behaviour.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/reply_table.h"
#include "core/util/saturating.h"
#include "engine/scene/stage.h"

namespace zv {

void MIVOArenaGameBehaviour::OnCreate() {
  QuizScreen::OnCreate();
  BindLifeline(m_View.goHelpRevive);
  m_View.btnBack->SetOnClick([this] { BackLobbyOnClick(); });
  m_View.goBtnPlayNow->SetOnClick([this] { PlayNowOnClick(); });
  m_View.btnChat->SetOnClick([this] { IconChatOnClick(); });
  m_View.btnCloseChat->SetOnClick([this] { CloseChatOnClick(); });
}

void MIVOArenaGameBehaviour::SetRoom(const Room& room) {
  mRoom = room;
  m_View.mChatInputExtension->SetRoomChat(room);
  m_View.mChatInputExtension->gameID = GameID::__MIVO__;
  m_View.myPlayer->SetRoomChat(room);
}

bool MIVOArenaGameBehaviour::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  using Screen = MIVOArenaGameBehaviour;
  // Built once, on the first call, and shared by all instances: it holds member pointers, and
  // Dispatch is given the screen to call them on. A new message needs a row here as well as a
  // handler.
  static const ReplyTable<Screen> replies{
      {"mivo_join_arena", &Screen::OnJoin},
      {"mivo_play_arena", &Screen::OnPlay},
      {"mivo_new_player_arena", &Screen::OnNewPlayer},
      {"player_leave_room", &Screen::OnPlayerLeft},
      {"mivo_arena_ready", &Screen::OnReady},
      {"mivo_arena_show_question", &Screen::OnQuestion},
      {"mivo_user_answer_arena", &Screen::OnAnswer},
      {"show_result_question", &Screen::OnResult},
      {"mivo_arena_help", &Screen::OnHelp},
      {"mivo_arena_finish_match", &Screen::OnFinishMatch},
      {"mivo_arena_reset_match", &Screen::OnReset},
      {"mivo_chat_arena", &Screen::OnChat},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void MIVOArenaGameBehaviour::OnFrame(float /*delta*/) {
  // The clocks run on unscaled time, not on the delta passed in, so slowing the scene does not
  // slow them.
  const float delta = Stage::Current().UnscaledDelta();
  if (mivoState == MIVOArenaState::WAIT_PLAY) {
    StepWaiting(delta);
  } else {
    m_View.goWaitPlay.SetActive(false);
  }
  if (mivoState == MIVOArenaState::PLAYING) {
    StepQuestion(delta);
  } else {
    ShowQuestionArea(false);
  }
}

void MIVOArenaGameBehaviour::StepWaiting(float delta) {
  const bool ready = time_ready > 0;
  m_View.goWaitPlay.SetActive(!ready);
  if (ready) {
    m_View.lbTimeStart->SetText(std::to_string(ToInt(time_ready)));
    time_ready -= delta;
    // Sounds once for each change of the whole number, not once a frame. The stored number starts
    // at 0, so the first frame of a five-second countdown sounds too.
    if (std::exchange(mCountDownTimeSound, ToInt(time_ready)) != ToInt(time_ready)) PlaySound("CountDown");
  } else {
    m_View.goLbTimeStart.SetActive(false);
    countTimeWaitPlay += delta;
    m_View.lb_time_waiting->SetText(GetTimeStr(countTimeWaitPlay));
    // The total counts the player too: six others give "07/100".
    m_View.lb_total_player->SetText(fmt::format("{:02}/100", totalPlayer));
  }
}

void MIVOArenaGameBehaviour::StepQuestion(float delta) {
  m_View.goLbTimeStart.SetActive(false);
  if (IsCountingDown()) {
    StepCountdown(delta);
    m_View.lb_time_cooldown_play->SetText(std::to_string(ToInt(m_Question.delay_start)));
  } else if (checkAnimClockEnable) {
    checkAnimClockEnable = StepClock(delta);
  }
  // Asked again because StepCountdown may have just ended the countdown; the overlay then goes in
  // the same frame.
  m_View.goCooldownPlay.SetActive(IsCountingDown());
}

void MIVOArenaGameBehaviour::ShowQuestionArea(bool shown) const {
  m_Area.goQuestion.SetActive(shown);
  // The statistics take the place of the question, so the two are switched together.
  m_View.statisticsBoard.SetActive(!shown);
}

std::string MIVOArenaGameBehaviour::GetTimeStr(double seconds) {
  const int whole = ToInt(seconds);
  // For example, 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so "01:02:05".
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

void MIVOArenaGameBehaviour::OnChat(const ParamObject& params) {
  if (!params.Has("type")) return;
  const std::string& sender = params.GetString("user_name");
  const std::string& message = params.GetString("message");
  const bool own = sender == Config.__USER_NAME__;
  // For any other type the message names an emotion, shown over the sender's seat and kept out of
  // the chat window. A sender without a seat shows nothing.
  if (params.GetInt("type") != kChatText) {
    if (own && IsSeated()) m_View.myPlayer->ShowEmotion(message);
    if (const auto seat = m_View.stands.GetPlayerMIVOOtherByUserName(sender)) seat->ShowEmotion(message);
    return;
  }
  m_View.mChatInputExtension->AddMessage(FormatChatLine(params.GetString("nick_name"), message, own));
  if (own) PlaySound("message_sent");
  // An open window counts nothing as unread, which is why closing it has no counter to reset.
  if (m_View.goChatWindow.Active()) return;
  m_View.unreadLb->SetText(std::to_string(++mChatCountMessage));
  m_View.goDotRedChat.SetActive(true);
  PlaySound("message");
}

void MIVOArenaGameBehaviour::IconChatOnClick() {
  PlayClick();
  mChatCountMessage = 0;
  m_View.goDotRedChat.SetActive(false);
  m_View.goChatWindow.SetActive(true);
}

}  // namespace zv
