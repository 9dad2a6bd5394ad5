// What the solo quiz and the arena have in common: asking, timing an answer, and selling lifelines.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/quiz/question_bank.h"
#include "localserver/session.h"

namespace zv::server {

inline constexpr int kExpPerRightAnswer = 10;
// An answer tapped at the last moment still has to travel.
inline constexpr double kAnswerGrace = 0.7;
inline constexpr std::string_view kNoOpenQuestion = "Lúc này không có câu hỏi nào đang chờ bạn trả lời.";
inline constexpr std::string_view kNoSuchAnswer = "Đáp án không hợp lệ.";

ParamObject Refused(std::string_view message);
// The form of a request's refusal when it cannot be done: as Refused, with the balances as stored.
RefusalForm QuizRefusal(std::string reply);
// A success with the player's balances.
ParamObject Granted(const Session& player);

// The question without its right answer.
ParamObject DescribeQuestion(const QuizQuestion& question, int number, float delay);
// How long the client takes to type it, before its clock starts.
double TypingSeconds(const QuizQuestion& question);
constexpr bool IsQuizAnswer(int index) { return index >= 0 && index < kQuizAnswers; }
// The answer of someone who is right with that probability.
int Guess(const QuizQuestion& question, double knowledge, Random& random);

struct LifelineOffer {
  std::string_view id;
  int price = 0;         // in gold
  double soloPause = 0;  // how long the solo screen holds its clock
};

inline constexpr LifelineOffer kFiftyFifty{"help_50", 2000, 4};
inline constexpr LifelineOffer kAudience{"help_khangia", 3000, 5};
inline constexpr LifelineOffer kCallFriend{"help_call_friend", 3000, 7};
inline constexpr LifelineOffer kExpert{"help_chuyegia", 5000, 3};
inline constexpr LifelineOffer kRevive{"help_revive", 10'000};

// Null if none has that id.
const LifelineOffer* FindOffer(std::span<const LifelineOffer> offers, std::string_view id);

// One player's lifelines in one match: each can be bought once.
class Lifelines {
 public:
  bool IsUsed(const LifelineOffer& offer) const { return m_Used.contains(offer.id); }
  ParamObject Describe(const LifelineOffer& offer, const Session& player) const;
  ParamArray Describe(std::span<const LifelineOffer> offers, const Session& player) const;
  // The reply: the lifeline's advice, or a refusal that has cost nothing. The payment is stored only with the caller's
  // transaction, so a caller buys on a copy, and keeps it once that has been committed.
  ParamObject Buy(const LifelineOffer* offer, Session& player, const QuizQuestion& question, Random& random);

 private:
  void Advise(ParamObject& reply, std::string_view id, const QuizQuestion& question, Random& random);
  // Those that no 50:50 has taken from this question, in random order.
  std::vector<int> WrongAnswers(const QuizQuestion& question, Random& random) const;

  std::set<std::string_view> m_Used;
  std::string m_HalvedQuestion;
  int m_WrongAnswerLeft = 0;
};

}  // namespace zv::server
