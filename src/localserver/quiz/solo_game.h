// One player's solo quiz: fifteen questions up a ladder of awards in gold.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "localserver/clock.h"
#include "localserver/quiz/quiz_records.h"
#include "localserver/quiz/quiz_rules.h"

namespace zv::server {

// Each rung is paid as it is reached, so a player who stops, leaves or runs out of time has nothing to settle. A wrong
// answer gives back what was won above the last milestone.
class SoloGame {
 public:
  SoloGame(Server& server, Session& player, QuestionBank& questions, QuizRecords& records);

  void Join();
  void Play(int bet);
  void Answer(int selected);
  void Help(std::string_view id);
  void Stop();

 private:
  struct Match {
    int bet = 0;
    std::vector<QuizQuestion> questions;
    Lifelines lifelines;
    int rung = 0;  // right answers so far
    int gold = 0;  // won, less everything paid
    int exp = 0;
    double seconds = 0;
    bool open = false;    // a question waits for its answer
    double timeLeft = 0;  // on its clock, which stands still until `clockRunsFrom`
    double clockRunsFrom = 0;
    double revealEnds = 0;
  };

  const QuizQuestion& Current() const { return m_Match->questions[m_Match->rung]; }
  bool IsOpen() const { return m_Match && m_Match->open; }
  void Ask();
  double TimeLeft() const;
  void HoldClock(double seconds);
  int Settle(bool right);
  QuizRecord Record(bool right);
  void TimeOut();
  // With the record as it stands after the last answer.
  void Finish(std::string_view message, const QuizRecord& record);

  Server& m_Server;
  Session& m_Player;
  QuestionBank& m_Questions;
  QuizRecords& m_Records;
  TimerGroup m_Timers;
  std::optional<Match> m_Match;
};

}  // namespace zv::server
