// The solo quiz's screen: the ladder, the match from its start to its result, and the solo timing of the lifelines.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/quiz/quiz_screen.h"
#include "games/quiz/solo/question_packs.h"
#include "games/quiz/solo/solo_view.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class MIVOSoloGameBehaviour : public QuizScreen {
 public:
  MIVOSoloGameBehaviour(QuestionView area, SoloView view)
      : QuizScreen(std::move(area), {"mivo.mivo_user_answer_solo", "mivo.mivo_solo_help"}), m_View(std::move(view)) {}

  void SetRoom(const Room& room);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void SetUserInfo() const;
  void UpdateMoneyNow() const;
  void SetBtnStatePlay(bool isPlaying) const;
  void ShowCurrentBetInfo(const QuestionPacks& packs) const;

  static void NextPackQuestion();
  static void PriviosPackQuestion();
  static void BntPlaySoloOnClick();
  void BntStopSoloOnClick() const;
  void BackLobbyOnClick() const;

 private:
  struct Verdict {
    int selected = 0;
    int rightAnswer = 0;
    int amount = 0;  // won or lost
    int question = 0;
    int levelUp = 0;
    QuizStatistics statistics;
  };
  struct MatchResult {
    std::string message;
    int questions = 0;
    float seconds = 0;
    int gold = 0;
    int exp = 0;
    QuizStatistics statistics;
  };

  // The screen (solo_behaviour.cpp).
  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float delta) override;
  void ShowQuestionArea(bool shown) const;

  // The match (solo_match.cpp).
  void OnPlay(const ParamObject& params);
  void OnQuestion(const ParamObject& params);
  void OnAnswer(const ParamObject& params);
  static void OnStop(const ParamObject& params);
  void OnFinishMatch(const ParamObject& params);
  Sequence ShowAnswerCorrectEffect(float delay, Verdict verdict);
  Sequence CoinEffect(int amount, int question);
  Sequence CoinEffectLose(int amount, int question);
  Sequence ShowFinishMatch(float delay, MatchResult result);
  void ClearQuestionArea();

  // The lifelines (solo_lifelines.cpp). The clock stands still while answering is not allowed.
  void OnHelp(const ParamObject& params);
  Sequence ShowHelp50(std::vector<int> removed) override;
  Sequence ShowHelpKhanGia(PerAnswer<int> percents) override;
  Sequence ShowHelpChuyenGia(int suggested) override;
  Sequence ShowHelpCallFriend(int suggested);
  // Waits, and says what for: with the sound off the screen would seem to hang.
  Sequence WaitWithNotice(std::string_view words, float seconds);

  SoloView m_View;
  float deltaFilled = 1;
};

}  // namespace zv
