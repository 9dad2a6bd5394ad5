/*
 * Holds the arithmetic and the replies that the quiz modes share. A lifeline passes from
 * FindOffer, which may give null, to Lifelines::Buy, which checks and charges it, and on to
 * Advise, which adds the advice to the reply. Lifelines remembers what has been bought and which
 * question was halved, so later advice on that question leaves out the answers already removed.
 */
#include "localserver/quiz/quiz_rules.h"

#include <algorithm>

#include "localserver/not_stored.h"

namespace zv::server {
namespace {

constexpr double kLettersTypedPerSecond = 45;

// How often each adviser is right, by difficulty.
using Knowledge = std::array<double, kQuizDifficulties>;
constexpr Knowledge kAudienceKnows{1, 1, 0.9, 0.8, 0.6};
constexpr Knowledge kFriendKnows{1, 0.95, 0.9, 0.8, 0.7};
constexpr Knowledge kExpertKnows{1, 1, 1, 0.95, 0.9};

// The favourite gets more than half, by less as the questions get harder.
std::vector<int> Votes(int favourite, const std::vector<int>& candidates, int difficulty, Random& random) {
  std::vector<int> percents(kQuizAnswers);
  percents[favourite] = 100;
  for (const int answer : candidates) {
    if (answer == favourite) continue;
    // Three others at difficulty 4 take 9 to 16 each, so the favourite keeps at least 100 - 48 =
    // 52; at difficulty 0 it keeps at least 76. Answers that aren't candidates stay at 0.
    percents[answer] = random.Int(1 + 2 * difficulty, 8 + 2 * difficulty);
    percents[favourite] -= percents[answer];
  }
  return percents;
}

}  // namespace

ParamObject Refused(std::string_view message) {
  return ParamObject().PutBool("is_success", false).PutString("message", message);
}

RefusalForm QuizRefusal(std::string reply) {
  return Refuse(std::move(reply), {.flag = "is_success", .money = "money", .diamond = "diamond"});
}

ParamObject Granted(const Session& player) {
  return ParamObject()
      .PutBool("is_success", true)
      .PutLong("money", player.Money())
      .PutLong("diamond", player.Diamond());
}

ParamObject DescribeQuestion(const QuizQuestion& question, int number, float delay) {
  const auto& [a, b, c, d] = question.answers;
  return ParamObject()
      .PutString("question", question.text)
      .PutString("a", a)
      .PutString("b", b)
      .PutString("c", c)
      .PutString("d", d)
      .PutInt("number_question", number)
      .PutFloat("delay_start", delay);
}

double TypingSeconds(const QuizQuestion& question) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so an accented letter counts once.
  // Ninety characters take 2 seconds.
  const auto startsLetter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  return static_cast<double>(std::ranges::count_if(question.text, startsLetter)) / kLettersTypedPerSecond;
}

int Guess(const QuizQuestion& question, double knowledge, Random& random) {
  // A wrong guess steps 1 to 3 places on from the right answer and wraps round: from 2 it lands on
  // 3, 0 or 1, never back on 2.
  return random.Chance(knowledge) ? question.right : (question.right + random.Int(1, kQuizAnswers - 1)) % kQuizAnswers;
}

const LifelineOffer* FindOffer(std::span<const LifelineOffer> offers, std::string_view id) {
  const auto offer = std::ranges::find(offers, id, &LifelineOffer::id);
  return offer == offers.end() ? nullptr : &*offer;
}

ParamObject Lifelines::Describe(const LifelineOffer& offer, const Session& player) const {
  return ParamObject()
      .PutString("id", offer.id)
      .PutInt("price", offer.price)
      .PutBool("active", !IsUsed(offer))
      .PutBool("check_money", player.Money() >= offer.price);
}

ParamArray Lifelines::Describe(std::span<const LifelineOffer> offers, const Session& player) const {
  ParamArray entries;
  for (const LifelineOffer& offer : offers) entries.push_back(Describe(offer, player));
  return entries;
}

ParamObject Lifelines::Buy(const LifelineOffer* offer, Session& player, const QuizQuestion& question, Random& random) {
  if (!offer) return Refused("Lúc này không thể dùng sự trợ giúp đó.");
  if (IsUsed(*offer)) return Refused("Bạn đã dùng sự trợ giúp này rồi.");
  // Payment comes after the other checks, so an unknown or used lifeline is refused before any
  // gold moves.
  if (!player.Pay(offer->price)) return Refused("Bạn không đủ vàng để dùng sự trợ giúp này.");
  m_Used.insert(offer->id);
  ParamObject reply = Granted(player).PutString("id", offer->id);
  Advise(reply, offer->id, question, random);
  return reply;
}

void Lifelines::Advise(ParamObject& reply, std::string_view id, const QuizQuestion& question, Random& random) {
  std::vector<int> wrong = WrongAnswers(question, random);
  const auto opinion = [&](const Knowledge& knows) {
    // The front of the shuffled list is a random wrong answer that is still on offer.
    return random.Chance(knows[question.difficulty]) ? question.right : wrong.front();
  };
  if (id == kFiftyFifty.id) {
    m_HalvedQuestion = question.text;
    // wrong has three entries here: only a 50:50 shortens the list, and Buy sells it once.
    m_WrongAnswerLeft = wrong[2];
    reply.PutIntArray("answer_remove", {wrong[0], wrong[1]});
  } else if (id == kAudience.id) {
    const int favourite = opinion(kAudienceKnows);
    // The right answer joins the candidates so that it gets its share of votes when the favourite
    // is a wrong one.
    wrong.push_back(question.right);
    reply.PutIntArray("list_percent", Votes(favourite, wrong, question.difficulty, random));
  } else if (id == kRevive.id) {
    reply.PutString("message", "Hồi sinh thành công! Bạn được tiếp tục thi đấu.");
  } else {
    reply.PutInt("answer_selected", opinion(id == kExpert.id ? kExpertKnows : kFriendKnows));
  }
}

std::vector<int> Lifelines::WrongAnswers(const QuizQuestion& question, Random& random) const {
  // The halving is tied to the question's text, so it stops applying at the next question without
  // a reset.
  if (question.text == m_HalvedQuestion) return {m_WrongAnswerLeft};
  std::vector<int> wrong;
  // Offsets 1 to 3 from the right answer reach the other three: for 1 they are 2, 3 and 0.
  for (int i = 1; i < kQuizAnswers; ++i) wrong.push_back((question.right + i) % kQuizAnswers);
  random.Shuffle(wrong);
  return wrong;
}

}  // namespace zv::server
