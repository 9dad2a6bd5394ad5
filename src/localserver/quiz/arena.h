// The quiz arena: everyone answers the same ten questions, a wrong answer is the end, and the best three win gold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/bots.h"
#include "localserver/clock.h"
#include "localserver/quiz/quiz_records.h"
#include "localserver/quiz/quiz_rules.h"

namespace zv::server {

// It runs only while someone has it on screen.
class Arena {
 public:
  Arena(Server& server, QuestionBank& questions, QuizRecords& records);

  // Coming and going (arena.cpp).
  // The player must not be here yet.
  void Join(Session& player);
  // Does nothing for a player who is not here.
  void Leave(Session& player);
  void Play(Session& player);
  void Chat(const Session& player, const ParamObject& params);

  // The match (arena_match.cpp).
  void Answer(Session& player, int selected);
  void Help(Session& player, std::string_view id);

 private:
  enum class Phase { kGathering, kReady, kQuestion, kResult, kFinished };
  // As the client counts them in "game_state" and in "player_state".
  enum ArenaState { kArenaWaiting = 1, kArenaRunning = 2, kArenaFinished = 3 };
  enum PlayerState { kPlayerWaiting = 1, kPlayerInMatch = 2, kPlayerOut = 3 };
  static constexpr int kNoAnswer = -1;

  struct Contestant {
    Session* session = nullptr;  // null for a bot
    int id = 0;
    std::string userName;
    std::string nick;
    std::string avatar;
    int64_t botMoney = 0;
    double botTalent = 0;  // 0..1: how often it is right, and how soon

    Lifelines lifelines;
    bool inMatch = true;
    bool mayRevive = false;
    int selected = kNoAnswer;
    double answerSeconds = 0;
    int rightAnswers = 0;
    double totalSeconds = 0;
    int rank = 0;
  };

  bool IsRunning() const { return m_Phase > Phase::kReady; }
  Contestant* Find(int id);
  ParamObject Describe(const Contestant& contestant) const;
  void Broadcast(std::string_view reply, const ParamObject& params, const Session* except = nullptr) const;
  void Gather(int botsAtOnce);
  void Seat(Contestant contestant);
  void SeatBot(const Bot& bot);
  void StartAfter(double seconds);
  void GetReady();
  void SendOverview(Session& player, const QuizRecord& record) const;
  void SendReady(Session& player) const;
  void Say(const Contestant& speaker, int type, std::string_view message) const;
  void LetBotChat();
  void Reset();
  void Clear();

  const QuizQuestion& Current() const { return m_Match[m_Number - 1]; }
  bool AwaitsAnswer(const Contestant* contestant) const;
  void Start();
  void Ask();
  ParamArray Rank();
  void PlanAnswer(const Contestant& bot);
  void Accept(Contestant& contestant, int selected);
  void JudgeIfAllHaveAnswered();
  void Judge();
  void Score(Contestant& contestant);
  void GoOn();
  void Finish();
  ParamObject Reward(const Contestant& winner, int place);

  Server& m_Server;
  QuestionBank& m_Questions;
  QuizRecords& m_Records;
  TimerGroup m_Timers;
  TimerId m_Start;
  std::vector<Session*> m_Audience;  // seated or not
  std::vector<Contestant> m_Contestants;
  Phase m_Phase = Phase::kGathering;
  int m_MatchNumber = 1;
  std::vector<QuizQuestion> m_Match;
  int m_Number = 0;
  double m_ClockStarts = 0;
};

}  // namespace zv::server
