/*
 * Runs one player's match from payment to summary, driven by commands and timers. Play charges the
 * pack and schedules Ask, which opens a question and starts its clock. Answer settles the gold,
 * stores the record, and then schedules the next Ask or calls Finish; TimeOut and Stop end in
 * Finish too, which clears m_Match. m_Timers has one pending step at a time, either the next Ask
 * or the open question's TimeOut. Current and TimeLeft read m_Match unchecked, so they need a
 * running match.
 */
#include "localserver/quiz/solo_game.h"

#include <fmt/core.h>

#include <algorithm>

#include "localserver/server.h"

namespace zv::server {
namespace {

// The first pack is free, and the awards are its own.
constexpr std::array kBets{5000, 10'000, 20'000, 50'000, 100'000};
// Totals for the rung reached, not steps to be added up, for the lowest bet.
constexpr std::array kAwards{100,  250,    500,    900,    1500,   2500,   4000,   6500,
                             9000, 12'500, 18'000, 27'000, 45'000, 70'000, 120'000};
constexpr int kRungs = kAwards.size();
constexpr int kMilestoneEvery = 5;
// The revive offer is absent, so FindOffer gives null for its id and Buy refuses it.
constexpr std::array kOffers{kFiftyFifty, kAudience, kCallFriend, kExpert};

constexpr float kOpeningSeconds = 2;
constexpr float kQuestionDelay = 2;
constexpr float kAnswerSeconds = 30;
constexpr double kRevealSeconds = 7.8;
constexpr double kShortestFinishDelay = 0.3;

// Scales with the bet: rung 3 of the 20,000 pack is worth 500 * 4 = 2,000. Rung 0 has no entry in
// the table, hence the separate case.
int AwardAt(int rung, int bet) { return rung == 0 ? 0 : kAwards[rung - 1] * (bet / kBets.front()); }
// From 10 for the easiest question to 50 for the hardest.
int ExpFor(const QuizQuestion& question) { return kExpPerRightAnswer * (question.difficulty + 1); }

}  // namespace

SoloGame::SoloGame(Server& server, Session& player, QuestionBank& questions, QuizRecords& records)
    : m_Server(server), m_Player(player), m_Questions(questions), m_Records(records), m_Timers(server.Time()) {}

void SoloGame::Join() {
  m_Player.Send("mivo_join_solo", m_Records.Get(m_Player.UserId())
                                      .AddTo({})
                                      .PutIntArray("array_bet", {kBets.begin(), kBets.end()})
                                      .PutIntArray("array_award", {kAwards.begin(), kAwards.end()})
                                      .PutInt("bet_money_solo", kBets.front())
                                      .PutInt("cur_award_solo", 0)
                                      .PutInt("min_question", 1));
}

void SoloGame::Play(int bet) {
  const auto reply = [this](ParamObject params) { m_Player.Send("mivo_play_solo", std::move(params)); };
  if (m_Match) return reply(Refused("Bạn đang chơi dở một gói câu hỏi."));
  if (std::ranges::count(kBets, bet) == 0) return reply(Refused("Gói câu hỏi này không tồn tại."));
  // Three of each difficulty make the fifteen rungs. Drawing comes before the payment, so a
  // question file that cannot be used costs the player nothing.
  std::vector<QuizQuestion> questions = m_Questions.Draw(kRungs / kQuizDifficulties, m_Server.Rng());
  const int price = bet == kBets.front() ? 0 : bet;
  Transaction payment(m_Server.Db());
  if (!m_Player.Pay(price)) {
    reply(Refused("Bạn không đủ vàng để chơi gói câu hỏi này."));
    return payment.Commit();
  }
  reply(Granted(m_Player));
  payment.Commit();
  // The match begins only after the payment is committed, and its gold starts below zero by the
  // price: -20,000 for the 20,000 pack.
  m_Match = Match{.bet = bet, .questions = std::move(questions), .gold = -price};
  m_Timers.After(kOpeningSeconds, [this] { Ask(); });
}

void SoloGame::Ask() {
  m_Match->open = true;
  m_Match->timeLeft = kAnswerSeconds;
  // Must be set before HoldClock, which calls TimeLeft: the start left from an earlier question
  // would eat into the new 30 seconds.
  m_Match->clockRunsFrom = m_Server.Time().Now();
  HoldClock(kQuestionDelay + TypingSeconds(Current()));
  m_Player.Send("mivo_show_question", DescribeQuestion(Current(), m_Match->rung + 1, kQuestionDelay)
                                          .PutFloat("time_answer_solo", kAnswerSeconds)
                                          .PutArray("help_array", m_Match->lifelines.Describe(kOffers, m_Player)));
}

double SoloGame::TimeLeft() const {
  // The inner max counts no time while the clock is still held; the outer one keeps the result at
  // 0 during the grace period.
  return std::max(m_Match->timeLeft - std::max(m_Server.Time().Now() - m_Match->clockRunsFrom, 0.0), 0.0);
}

// Freezes the clock at its present value and sets the time-out anew. With 30 seconds left and a
// hold of 4, the timer fires after 4 + 30 + 0.7 = 34.7 seconds. A 50:50 bought 10 seconds in finds
// 30 - 6 = 24 left, holds for 4 more and moves the time-out to 28.7 seconds from then.
void SoloGame::HoldClock(double seconds) {
  const double now = m_Server.Time().Now();
  m_Match->timeLeft = TimeLeft();
  // Holds overlap rather than add up: a pause that ends before the question has been typed changes
  // nothing.
  m_Match->clockRunsFrom = std::max(m_Match->clockRunsFrom, now + seconds);
  m_Timers.CancelAll();
  m_Timers.After(m_Match->clockRunsFrom - now + m_Match->timeLeft + kAnswerGrace, [this] { TimeOut(); });
}

void SoloGame::Help(std::string_view id) {
  // With no time left the screen's clock would never run again.
  if (!IsOpen() || TimeLeft() <= 0) return m_Player.Send("mivo_solo_help", Refused(kNoOpenQuestion));
  const LifelineOffer* offer = FindOffer(kOffers, id);
  Transaction purchase(m_Server.Db());
  // Bought on a copy, so a purchase that fails to commit leaves the match's lifelines unused.
  Lifelines lifelines = m_Match->lifelines;
  ParamObject reply = lifelines.Buy(offer, m_Player, Current(), m_Server.Rng());
  const bool bought = reply.GetBool("is_success");
  // Holding the clock stops it where it is.
  if (bought) reply.PutFloat("time_answer_solo", static_cast<float>(TimeLeft()));
  m_Player.Send("mivo_solo_help", std::move(reply));
  purchase.Commit();
  if (!bought) return;
  m_Match->lifelines = std::move(lifelines);
  // A successful purchase implies that the offer was found, so the pointer is not null here.
  m_Match->gold -= offer->price;
  HoldClock(offer->soloPause);
}

// Nothing of the answer counts unless all of it is stored: the question waits on for one that is.
void SoloGame::Answer(int selected) {
  constexpr std::string_view kReply = "mivo_user_answer_solo";
  if (!IsOpen()) return m_Player.Send(kReply, Refused(kNoOpenQuestion));
  if (!IsQuizAnswer(selected)) return m_Player.Send(kReply, Refused(kNoSuchAnswer));
  Match& match = *m_Match;
  const int rightAnswer = Current().right;
  const bool right = selected == rightAnswer;
  // Thinking time only: 0 while the question is still being typed, and 30 for an answer within the
  // grace period.
  const double seconds = kAnswerSeconds - TimeLeft();

  Transaction transaction(m_Server.Db());
  const int levelBefore = m_Records.Get(m_Player.UserId()).Level();
  // Settle and Record both read the current rung and question, so they must run before the rung
  // moves on.
  const int amount = Settle(right);
  const QuizRecord record = Record(right);
  ParamObject reply = record.AddTo(Granted(m_Player))
                          .PutInt("selected", selected)
                          .PutFloat("time_answer", static_cast<float>(seconds))
                          .PutInt("number_question", match.rung + 1)
                          .PutInt("answer_correct", rightAnswer)
                          .PutInt("diamond_win", amount);
  if (record.Level() > levelBefore) reply.PutInt("level_up", record.Level());
  m_Player.Send(kReply, std::move(reply));
  transaction.Commit();

  // The match changes only after the commit. If anything above throws, the question stays open and
  // its time-out stays set.
  match.open = false;
  match.gold += amount;
  match.exp += right ? ExpFor(Current()) : 0;
  match.seconds += seconds;
  match.revealEnds = m_Server.Time().Now() + kRevealSeconds;
  if (!right) return Finish("Rất tiếc, câu trả lời chưa đúng. Hẹn bạn ở lượt chơi sau!", record);
  // At rung 15 there is no current question any more, so the match must finish before anything
  // calls Current.
  if (++match.rung == kRungs) return Finish("Xuất sắc! Bạn đã chinh phục toàn bộ gói câu hỏi!", record);
  m_Timers.CancelAll();
  m_Timers.After(kRevealSeconds, [this] { Ask(); });
}

// Returns the change in the player's gold. An award that the balance cannot take refuses the answer: paid as nothing,
// it would still be taken back by a wrong answer later.
int SoloGame::Settle(bool right) {
  const int rung = m_Match->rung;
  // A wrong answer falls back to the last multiple of five. At rung 7 of the lowest pack the
  // target is 5, so the change is 1,500 - 4,000 = -2,500; at rung 5 it is 0, and below 5 the whole
  // award goes.
  const int target = right ? rung + 1 : rung - rung % kMilestoneEvery;
  const int change = AwardAt(target, m_Match->bet) - AwardAt(rung, m_Match->bet);
  // Some of the winnings may have gone on lifelines.
  const auto amount = static_cast<int>(std::max<int64_t>(change, -m_Player.Money()));
  if (!m_Server.Accounts().ChangeBalance(m_Player.UserId(), amount)) throw BalanceFull();
  return amount;
}

QuizRecord SoloGame::Record(bool right) {
  return m_Records.Update(m_Player.UserId(), [&](QuizRecord& record) {
    ++record.soloAnswers;
    if (!right) return;
    ++record.soloRight;
    // The rung counts earlier right answers, so the question just answered is one higher.
    record.bestQuestion = std::max(record.bestQuestion, m_Match->rung + 1);
    record.totalExp += ExpFor(Current());
  });
}

// Counts as a wrong answer in the record but skips Settle, so the gold won so far stays with the
// player.
void SoloGame::TimeOut() {
  // The match ends even if the record cannot be kept.
  QuizRecord record;
  try {
    record = Record(false);
  } catch (const DatabaseError& error) {
    fmt::print(stderr, "server: solo record: {}\n", error.what());
    record = m_Records.Get(m_Player.UserId());
  }
  m_Match->seconds += kAnswerSeconds;
  Finish(fmt::format("Hết giờ! Đáp án đúng là: {}.", Current().answers[Current().right]), record);
}

// What the summary tells is read first: a stop that cannot be told is refused, and the match goes on.
void SoloGame::Stop() {
  if (!m_Match) return m_Player.Send("mivo_stop_solo", Refused("Lượt chơi đã kết thúc."));
  const QuizRecord record = m_Records.Get(m_Player.UserId());
  m_Player.Send("mivo_stop_solo", ParamObject().PutBool("is_success", true));
  Finish("Bạn đã dừng chơi và giữ trọn phần thưởng.", record);
}

void SoloGame::Finish(std::string_view message, const QuizRecord& record) {
  // After an answer the summary waits for the full reveal of 7.8 seconds; a stop 3 seconds into it
  // waits the remaining 4.8. Once the reveal is over, or if there was none, the wait is 0.3.
  const double delay = std::max(m_Match->revealEnds - m_Server.Time().Now(), kShortestFinishDelay);
  m_Player.Send("mivo_finish_match_solo", record.AddTo({})
                                              .PutFloat("delay_time", static_cast<float>(delay))
                                              .PutString("message", message)
                                              .PutInt("current_question_solo", m_Match->rung)
                                              .PutFloat("total_time_answer", static_cast<float>(m_Match->seconds))
                                              .PutInt("money_trace", m_Match->gold)
                                              .PutInt("exp_trace", m_Match->exp));
  // A stop during the reveal leaves the next Ask pending, and it would read a match that is gone.
  m_Timers.CancelAll();
  m_Match.reset();
}

}  // namespace zv::server
