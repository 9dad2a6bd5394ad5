// The arena's screen: who sits where, the wait for a match, the match itself, and the chat.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/quiz/arena/arena_view.h"
#include "games/quiz/quiz_screen.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

enum class MIVOArenaState { VIEW = 0, WAIT_PLAY = 1, PLAYING = 2, FINISH_MATCH = 3 };

class MIVOArenaGameBehaviour : public QuizScreen {
 public:
  MIVOArenaGameBehaviour(QuestionView area, ArenaView view)
      : QuizScreen(std::move(area), {"mivo.mivo_user_answer_arena", "mivo.mivo_arena_help"}), m_View(std::move(view)) {}

  void SetRoom(const Room& room);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  // HH:MM:SS.
  static std::string GetTimeStr(double seconds);

  void PlayNowOnClick() const;
  void BackLobbyOnClick() const { ConfirmLeaving(); }
  void IconChatOnClick();
  void CloseChatOnClick() const { m_View.goChatWindow.SetActive(false); }
  void HelpOnClick(const Node& button) override;

 private:
  // The frame and the chat (arena_behaviour.cpp).
  void OnCreate() override;
  void OnFrame(float delta) override;
  void StepWaiting(float delta);
  void StepQuestion(float delta);
  void ShowQuestionArea(bool shown) const;
  void OnChat(const ParamObject& params);

  // Coming and going (arena_seating.cpp).
  void OnJoin(const ParamObject& params);
  void OnPlay(const ParamObject& params);
  void OnNewPlayer(const ParamObject& params);
  void OnPlayerLeft(const ParamObject& params);
  void OnReset(const ParamObject& params);
  void CreateNewPlayerOther(const QuizPlayer& player, bool checkLose);
  void RemovePlayerOther(std::string_view userName);
  void UpdateTotalPlayer();
  void UpdateUserInfo() const;
  void SetMatchNumber(int number);
  void SetSeated(bool seated) const;
  bool IsSeated() const { return m_View.myPlayer.Owner().Active(); }
  void ShowWaitingMatch(bool shown) const;
  void CheckShowWaitingMatch() const { ShowWaitingMatch(!IsSeated()); }
  static QuizPlayer Myself();

  // The match (arena_match.cpp). The clock runs on through the lifelines.
  void OnReady(const ParamObject& params);
  void OnQuestion(const ParamObject& params);
  void OnAnswersShown() override { checkAnimClockEnable = true; }
  void OnAnswer(const ParamObject& params);
  void OnResult(const ParamObject& params);
  void OnHelp(const ParamObject& params);
  void OnFinishMatch(const ParamObject& params);
  Sequence ShowResultQuestion(QuestionResult result);
  void MarkSeats(const QuestionResult& result, bool right) const;
  Sequence ShowFinishMatch(std::vector<Winner> winners, float seconds);
  Sequence ShowHelp50(std::vector<int> removed) override;
  Sequence ShowHelpKhanGia(PerAnswer<int> percents) override;
  Sequence ShowHelpChuyenGia(int suggested) override;

  ArenaView m_View;
  MIVOArenaState mivoState = MIVOArenaState::VIEW;
  int _gameSecession = 0;
  int totalPlayer = 1;
  // Over the whole visit. Hours of frame times summed in single precision would
  // drift by minutes, so the sum is kept in double.
  double countTimeWaitPlay = 0;
  float time_ready = 0;
  int mCountDownTimeSound = 0;
  bool checkAnimClockEnable = false;
  int mChatCountMessage = 0;
};

}  // namespace zv
