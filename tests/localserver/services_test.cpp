/*
 * Checks the services, quiz and puzzle that move money, above all when a write or a credit is
 * impossible. Two tests walk through single services. The table kWritingRequests drives two more,
 * which run each entry on a Bench of its own, once with a full disk and once with full balances.
 * Said and Succeeded read replies of different shapes alike, and ExpectStoredBalances holds the
 * amounts in a reply against the player's. The last test plays whole arena matches under the same
 * two limits.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "localserver/not_stored.h"
#include "localserver/puzzle/levels.h"
#include "localserver/quiz/question_bank.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

TEST(Services, BadTransferIsRefusedAndChangesNothing) {
  Server server;
  FakePlayer lan(server, "lananh");
  FakePlayer mai(server, "maihoa");
  // Type 0 moves money and type 1 diamonds. Returns whether the reply reports success.
  const auto transfer = [&lan](const char* receiver, int type, int amount) {
    lan.SendToZone("lobby.transaction_money_user", ParamObject()
                                                       .PutString("user_name", receiver)
                                                       .PutInt("type", type)
                                                       .PutInt("money", amount)
                                                       .PutString("message_content", "quà"));
    const ParamObject reply = lan.Take("transaction_money_user");
    // A reason is given exactly when the transfer is refused.
    EXPECT_EQ(reply.GetBool("is_success"), reply.GetString("reason").empty());
    return reply.GetBool("is_success");
  };
  EXPECT_FALSE(transfer("maihoa", 0, -20'000));
  EXPECT_FALSE(transfer("maihoa", 0, kStartMoney + 1));
  EXPECT_FALSE(transfer("maihoa", 1, kStartDiamond + 1));
  // There is no third currency, so type 2 is refused although the amount could be paid.
  EXPECT_FALSE(transfer("maihoa", 2, 20'000));
  EXPECT_FALSE(transfer("nobody", 0, 20'000));
  // Sending to oneself is refused as well.
  EXPECT_FALSE(transfer("lananh", 0, 20'000));
  // The whole balance may go. The sender ends at 0 and the receiver at twice the start money, so
  // nothing is held back on the way.
  EXPECT_TRUE(transfer("maihoa", 0, kStartMoney));
  EXPECT_EQ(lan.Money(), 0);
  EXPECT_EQ(mai.Money(), 2 * kStartMoney);
  // The receiver is told without having asked, and the message carries the balance after the
  // credit.
  EXPECT_EQ(mai.Take("get_gift_code").GetLong("money"), mai.Money());
  EXPECT_EQ(lan.Diamond(), kStartDiamond);
  EXPECT_EQ(mai.Diamond(), kStartDiamond);
}

TEST(Services, NothingIsPaidTwiceOrUnearned) {
  Server server;
  FakePlayer lan(server, "lananh");
  FakePlayer mai(server, "maihoa");
  const auto ask = [](FakePlayer& player, const std::string& command, const ParamObject& params = {}) {
    player.SendToZone("lobby." + command, params);
    const ParamObject reply = player.Take(command);
    // Services name their flag differently, and a reply with neither counts as a refusal.
    return reply.GetBoolOr("success", false) || reply.GetBoolOr("is_success", false);
  };
  const ParamObject receipt = ParamObject().PutString("receipt", "trial:gold1:1");
  EXPECT_TRUE(ask(lan, "purchase_iap", receipt));
  // A receipt is spent once for the whole server, so neither its buyer nor another player can use
  // it again.
  EXPECT_FALSE(ask(lan, "purchase_iap", receipt));
  EXPECT_FALSE(ask(mai, "purchase_iap", receipt));
  EXPECT_FALSE(ask(mai, "purchase_iap", ParamObject().PutString("receipt", "trial:gold6:2")));

  // The reward has to be preceded by request_ads from the same player. Once it is paid, neither a
  // new request nor a second claim goes through straight away.
  EXPECT_FALSE(ask(mai, "get_gift_by_ads"));
  EXPECT_TRUE(ask(lan, "request_ads"));
  EXPECT_TRUE(ask(lan, "get_gift_by_ads"));
  EXPECT_FALSE(ask(lan, "request_ads"));
  EXPECT_FALSE(ask(lan, "get_gift_by_ads"));
  // The replies are not looked at; that these cards credit nothing shows in Mai's balance below.
  for (const int card : {0, 19}) ask(mai, "exchange_gift", ParamObject().PutInt("id", card));

  // One purchase and one reward, each counted once despite the repeated requests.
  EXPECT_EQ(lan.Money(), kStartMoney + 200'000 + 1'500);
  EXPECT_EQ(mai.Money(), kStartMoney);
}

// A server whose disk can fill up, with one player who asks, one who looks on, and a visitor who has not registered.
struct Bench {
  // Goes up from the running program, not from the working directory: /build/tests/run gives
  // /build/assets. Reading /proc/self/exe ties this to Linux.
  static std::filesystem::path Assets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  }

  // Of a question as the quiz sends it.
  int RightAnswer(const ParamObject& question) {
    // Finds the question by its text, then looks for the right answer's text under the keys a to
    // d, so the order in which the answers were sent does not matter. A match under c gives 2. An
    // unknown question throws instead of yielding a guess.
    for (const QuizQuestion& known : questions.All()) {
      if (known.text != question.GetString("question")) continue;
      for (int index = 0; index < kQuizAnswers; ++index) {
        if (question.GetString(std::string(1, "abcd"[index])) == known.answers[known.right]) return index;
      }
    }
    throw std::runtime_error("not a known question");
  }

  // The order of the members matters: the server is destroyed before the folder and the disk that
  // it uses, and the players before the server that they refer to.
  FailingDisk disk;
  const scratch::Folder folder;
  Server server{{.dataDir = folder.Path(), .assetsDir = Assets()}};
  FakePlayer an{server, "anhthu"};
  FakePlayer mai{server, "maihoa"};
  FakePlayer visitor{server};
  QuestionBank questions{Assets()};
  int right = 0;  // the answer to the solo question on the screen
};

void StartSolo(Bench& bench) {
  bench.an.Join("mivo_0");
  bench.an.Send("mivo.mivo_join_solo");
  bench.an.Send("mivo.mivo_play_solo", ParamObject().PutInt("bet_money_solo", 5000));
  // Kept on the bench because the question is gone from the player's replies by the time the
  // answer is sent.
  bench.right = bench.RightAnswer(bench.an.Await("mivo_show_question"));
}

void StartPuzzle(Bench& bench) {
  bench.an.Join("batchu_0");
  bench.an.Send("bat_chu.bat_chu_join_room");
  bench.an.Send("bat_chu.bat_chu_play_level", ParamObject().PutInt("level", 1).PutInt("pice", 0));
}

// A request that writes, from a screen that `ready` has brought up, and the reply that says what became of it.
struct WritingRequest {
  // The name of the reply to wait for, which is not always that of the command sent. It also
  // labels failures.
  const char* reply;
  // May be null when the request needs no screen.
  std::function<void(Bench&)> ready;
  // Sends the request and returns the player who gets the reply. It is called twice on one bench
  // by the full disk test, so it must be repeatable after a failure.
  std::function<FakePlayer&(Bench&)> ask;
};

FakePlayer& Lobby(FakePlayer& player, const std::string& command, const ParamObject& params = {}) {
  player.SendToZone("lobby." + command, params);
  return player;
}

// Requests are fixed in full, receipts, names and passwords included. Repeating one therefore also
// shows that a failed attempt used up nothing: the receipt is still unspent, the new name still
// free and the old password still valid.
const WritingRequest kWritingRequests[] = {
    {"transaction_money_user", nullptr,
     [](Bench& bench) -> FakePlayer& {
       return Lobby(bench.an, "transaction_money_user",
                    ParamObject()
                        .PutString("user_name", "maihoa")
                        .PutInt("type", 0)
                        .PutInt("money", 20'000)
                        .PutString("message_content", "quà"));
     }},
    {"purchase_iap", nullptr,
     [](Bench& bench) -> FakePlayer& {
       return Lobby(bench.an, "purchase_iap", ParamObject().PutString("receipt", "trial:gold1:7"));
     }},
    {"exchange_gift", nullptr,
     [](Bench& bench) -> FakePlayer& { return Lobby(bench.an, "exchange_gift", ParamObject().PutInt("id", 1)); }},
    {"get_gift_code", nullptr,
     [](Bench& bench) -> FakePlayer& {
       // The id of the player's mail is read from the database, as the request has to name it.
       // Opening that mail is answered with get_gift_code.
       const int welcome =
           bench.server.Db().QueryOne("SELECT id FROM mail WHERE account = ?", bench.an.UserId())->Int(0);
       return Lobby(bench.an, "read_personal_message", ParamObject().PutInt("id", welcome));
     }},
    {"spine_wheel_play", nullptr, [](Bench& bench) -> FakePlayer& { return Lobby(bench.an, "spine_wheel_play"); }},
    {"share_link_success", nullptr, [](Bench& bench) -> FakePlayer& { return Lobby(bench.an, "share_link_success"); }},
    {"get_gift_by_ads", nullptr,
     [](Bench& bench) -> FakePlayer& {
       // The reply to request_ads is taken off at once, so that only the reply to the claim is
       // left to be checked.
       Lobby(bench.an, "request_ads").Take("request_ads");
       return Lobby(bench.an, "get_gift_by_ads");
     }},
    {"exchange_diamond", nullptr,
     [](Bench& bench) -> FakePlayer& { return Lobby(bench.an, "exchange_diamond", ParamObject().PutInt("id", 1)); }},
    {"change_nick", nullptr,
     [](Bench& bench) -> FakePlayer& {
       return Lobby(bench.an, "change_nick", ParamObject().PutString("new_nick", "Anh Thư"));
     }},
    {"change_pass", [](Bench& bench) { bench.server.Accounts().SetPassword(bench.an.UserId(), "matkhau1"); },
     [](Bench& bench) -> FakePlayer& {
       return Lobby(bench.an, "change_pass",
                    ParamObject().PutString("old_password", "matkhau1").PutString("new_password", "matkhau2"));
     }},
    {"register_phone", nullptr,
     [](Bench& bench) -> FakePlayer& {
       return Lobby(bench.an, "register_phone", ParamObject().PutString("phone", "0912345678"));
     }},
    {"speaker_all_server", nullptr,
     [](Bench& bench) -> FakePlayer& {
       return Lobby(bench.an, "speaker_all_server", ParamObject().PutString("message", "Chào cả nhà!"));
     }},
    {"register", [](Bench& bench) { bench.visitor.Login(LoginType::kNormal, ""); },
     [](Bench& bench) -> FakePlayer& {
       return Lobby(bench.visitor, "register",
                    ParamObject().PutString("user_name", "khachmoi").PutString("password", "matkhau1"));
     }},
    {"mivo_play_solo",
     [](Bench& bench) {
       bench.an.Join("mivo_0");
       bench.an.Send("mivo.mivo_join_solo");
     },
     [](Bench& bench) -> FakePlayer& {
       bench.an.Send("mivo.mivo_play_solo", ParamObject().PutInt("bet_money_solo", 10'000));
       return bench.an;
     }},
    {"mivo_solo_help", StartSolo,
     [](Bench& bench) -> FakePlayer& {
       bench.an.Send("mivo.mivo_solo_help", ParamObject().PutString("id", "help_50"));
       return bench.an;
     }},
    {"mivo_user_answer_solo", StartSolo,
     [](Bench& bench) -> FakePlayer& {
       // Sends the right answer, found when the question was shown.
       bench.an.Send("mivo.mivo_user_answer_solo", ParamObject().PutInt("selected", bench.right));
       return bench.an;
     }},
    {"bat_chu_answer_c", StartPuzzle,
     [](Bench& bench) -> FakePlayer& {
       // Requests count levels from 1 and pieces from 0, so level 1, piece 0 is the element
       // [0][0].
       const std::string spelling = puzzle::LoadLevels(Bench::Assets())[0][0].Spelling();
       bench.an.Send("bat_chu.bat_chu_answer_c",
                     ParamObject().PutInt("level", 1).PutInt("pice", 0).PutString("key_word", spelling));
       return bench.an;
     }},
    {"bat_chu_play_level", StartPuzzle,
     [](Bench& bench) -> FakePlayer& {
       // Help is answered with bat_chu_play_level, the same name as the reply to opening the
       // level. The tests clear all replies after the ready step, so the two are not confused.
       bench.an.Send("bat_chu.help_c", ParamObject().PutInt("level", 1).PutInt("pice", 0));
       return bench.an;
     }},
};

// A reply without a flag of success has only its message to say so.
std::string Said(const ParamObject& reply) { return reply.GetStringOr("message", reply.GetStringOr("reason", "")); }
// Looks for is_success, then success. With neither, any message but kNotStored counts as success.
bool Succeeded(const ParamObject& reply) {
  return reply.GetBoolOr("is_success", reply.GetBoolOr("success", Said(reply) != kNotStored));
}

// Compares only the keys that the reply has. It holds for refusals too: they must show the balance
// as it still is, not as it would have become.
void ExpectStoredBalances(const ParamObject& reply, const FakePlayer& player) {
  for (const char* key : {"money", "new_money"}) {
    if (reply.Has(key)) {
      EXPECT_EQ(reply.GetLong(key), player.Money()) << key;
    }
  }
  for (const char* key : {"diamond", "new_diamond"}) {
    if (reply.Has(key)) {
      EXPECT_EQ(reply.GetLong(key), player.Diamond()) << key;
    }
  }
}

// Whatever a request would have changed, a full disk leaves as it was and says so, and once there is room again the
// same request goes through.
TEST(Services, ARequestThatCannotBeStoredIsAnsweredAsNotDoneAndGoesThroughOnceThereIsRoom) {
  for (const WritingRequest& request : kWritingRequests) {
    SCOPED_TRACE(request.reply);
    Bench bench;
    // Runs while the disk still has room, because getting to the screen may itself write.
    if (request.ready) request.ready(bench);
    // Drops the replies to logins and to the ready step, so that the exact list checked below
    // holds only what the request caused.
    for (FakePlayer* player : {&bench.an, &bench.mai, &bench.visitor}) player->Clear();
    // Covers both players, since a transfer could fail after one side has been changed.
    const auto balances = [&bench] {
      return std::vector{bench.an.Money(), bench.an.Diamond(), bench.mai.Money(), bench.mai.Diamond()};
    };
    const std::vector<int64_t> before = balances();

    bench.disk.Fill();
    testing::internal::CaptureStderr();
    FakePlayer& asker = request.ask(bench);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("database or disk is full"));
    // An assertion that stops the test, because taking a reply that did not come would tell
    // nothing about the cause.
    ASSERT_THAT(asker.ReplyNames(), testing::ElementsAre(request.reply));
    const ParamObject refusal = asker.Take(request.reply);
    EXPECT_FALSE(Succeeded(refusal));
    EXPECT_EQ(Said(refusal), kNotStored);
    ExpectStoredBalances(refusal, asker);
    EXPECT_EQ(balances(), before);
    // The other player must not hear of something that did not happen, such as a transfer or an
    // announcement to the whole server.
    EXPECT_THAT(bench.mai.ReplyNames(), testing::IsEmpty());

    bench.disk.MakeRoom();
    // The same player on the same connection asks again, without going through the ready step
    // anew.
    FakePlayer& again = request.ask(bench);
    const ParamObject answer = again.Take(request.reply);
    EXPECT_TRUE(Succeeded(answer)) << Said(answer);
    EXPECT_NE(Said(answer), kNotStored);
    ExpectStoredBalances(answer, again);
  }
}

// At the most that a balance may hold, every request is answered all the same. One that would credit the balance is
// refused, and changes nothing.
TEST(Services, ARequestAtAFullBalanceIsAnswered) {
  for (const WritingRequest& request : kWritingRequests) {
    SCOPED_TRACE(request.reply);
    Bench bench;
    // Set before the ready step, so that a game started there begins from a full balance.
    bench.an.SetBalance(kMaxBalance, kMaxBalance);
    if (request.ready) request.ready(bench);
    for (FakePlayer* player : {&bench.an, &bench.mai, &bench.visitor}) player->Clear();
    // Read after the ready step, whose own requests may have changed the balance.
    const std::vector<int64_t> before{bench.an.Money(), bench.an.Diamond()};

    FakePlayer& asker = request.ask(bench);
    // A missing reply fails this entry only, and the loop goes on to the others.
    if (!asker.Has(request.reply)) {
      ADD_FAILURE() << "no answer";
      continue;
    }
    const ParamObject answer = asker.Take(request.reply);
    ExpectStoredBalances(answer, asker);
    // Requests that credit nothing may succeed here. If one is refused, a full balance is the only
    // reason accepted, and money and diamonds must be untouched.
    if (!Succeeded(answer)) {
      EXPECT_EQ(Said(answer), kBalanceFull);
      EXPECT_EQ((std::vector{bench.an.Money(), bench.an.Diamond()}), before);
    }
  }
}

// Sits down, answers each question at once and rightly, which takes the first place from every bot, and returns the
// player's place on the podium.
ParamObject WinTheArena(Bench& bench) {
  // The server's clock moves only by these steps, so a question is answered within 0.05 of its
  // appearance. The limit of 600 allows about 12,000 steps before the match is given up as
  // endless.
  constexpr double kStep = 0.05;
  constexpr double kLongestMatch = 600;
  FakePlayer& an = bench.an;
  // The player must already be in the arena, and any earlier match must have been reset.
  an.Send("mivo.mivo_play_arena");
  EXPECT_TRUE(an.Take("mivo_play_arena").GetBool("is_success"));
  for (double waited = 0; waited < kLongestMatch; waited += kStep) {
    bench.server.Advance(kStep);
    // Most steps bring neither a question nor a podium, so both are tried for and not awaited.
    if (const std::optional<ParamObject> question = an.TryTake("mivo_arena_show_question")) {
      an.Send("mivo.mivo_user_answer_arena", ParamObject().PutInt("selected", bench.RightAnswer(*question)));
    }
    if (const std::optional<ParamObject> podium = an.TryTake("mivo_arena_finish_match")) {
      for (const ParamObject& winner : podium->GetArray("list_victory")) {
        if (winner.GetString("user_name") == an.UserName()) return winner;
      }
      throw std::runtime_error("not on the podium");
    }
  }
  throw std::runtime_error("the match did not end");
}

// What the arena cannot store or pay, a record or a prize, stops no match, and the podium promises no prize that was
// not paid.
TEST(QuizArena, PlaysOnWhileNothingCanBeStoredAndShowsNoPrizeThatWasNotPaid) {
  Bench bench;
  bench.an.Join("mivo_0");
  bench.an.Send("mivo.mivo_join_arena");
  // Filled after the player has joined, so the whole match, from the seat to the prize, runs
  // without a write going through.
  bench.disk.Fill();
  testing::internal::CaptureStderr();
  const ParamObject unpaid = WinTheArena(bench);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("database or disk is full"));
  // The podium must agree with the account: no prize, no experience and the balance as it was.
  EXPECT_EQ(unpaid.GetInt("money_win"), 0);
  EXPECT_EQ(unpaid.GetInt("exp_win"), 0);
  EXPECT_EQ(unpaid.GetLong("money"), kStartMoney);
  EXPECT_EQ(bench.an.Money(), kStartMoney);

  bench.disk.MakeRoom();
  // The next match can be joined only after the reset, which also shows that the failed writes did
  // not stall the arena.
  bench.an.Await("mivo_arena_reset_match");
  const ParamObject paid = WinTheArena(bench);
  EXPECT_EQ(paid.GetInt("money_win"), 100'000);
  EXPECT_EQ(paid.GetLong("money"), kStartMoney + 100'000);
  EXPECT_EQ(bench.an.Money(), kStartMoney + 100'000);

  // Nor can a full balance be paid a prize.
  bench.an.SetBalance(kMaxBalance);
  bench.an.Await("mivo_arena_reset_match");
  const ParamObject capped = WinTheArena(bench);
  EXPECT_EQ(capped.GetInt("money_win"), 0);
  EXPECT_EQ(capped.GetLong("money"), kMaxBalance);
  // The arena must go on to its next round after this refusal as well.
  bench.an.Await("mivo_arena_reset_match");
}

}  // namespace
}  // namespace zv::server
