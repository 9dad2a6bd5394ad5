/*
 * Drives a server through fake players and checks what a request tells, changes and logs when its
 * database work fails or is undone. Requests go in through SendToZone, and the tests then read the
 * replies by name, with stderr captured around the requests whose log matters. The fault comes
 * from a second SQLite connection, from handlers registered inside a test, or from a disk that the
 * test fills and frees. Where the whole list of replies is compared, Clear comes first, so that
 * earlier replies do not count.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "localserver/not_stored.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

using testing::ElementsAre;

// The link names the running test binary, so the result does not depend on the working directory.
// The first parent_path drops the file name and the second the folder around it: /b/tests/t gives
// /b/assets.
std::filesystem::path Assets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

// What another program does to the file while the server runs.
void RunBeside(const std::filesystem::path& file, const char* statements) {
  sqlite3* other = nullptr;
  // A failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  sqlite3_close(other);
}

// Every account emptied out of the database under the server: neither the receiver nor the sender can be read, and the
// sender is told so with the balances that were last stored.
TEST(Dispatch, ARequestWhoseReadsFailIsRefusedWithTheBalancesLastStored) {
  const scratch::Folder folder;
  Server server{{.dataDir = folder.Path(), .assetsDir = Assets()}};
  FakePlayer an{server, "anhthu"};
  FakePlayer mai{server, "maihoa"};
  // Taken before the rows go, since the refusals below must still tell these figures.
  const int64_t money = an.Money();
  const int64_t diamond = an.Diamond();
  an.SendToZone("lobby.user_info");
  an.Clear();

  // The table itself stays, so the server's later reads find no row rather than no table.
  RunBeside(folder / "server.sqlite", "DELETE FROM accounts");
  testing::internal::CaptureStderr();
  // The second round names the sender as the receiver, and must end in the same refusal.
  for (const char* receiver : {"maihoa", "anhthu"}) {
    an.SendToZone("lobby.transaction_money_user", ParamObject()
                                                      .PutString("user_name", receiver)
                                                      .PutInt("type", 0)
                                                      .PutInt("money", 20'000)
                                                      .PutString("message_content", "quà"));
    ASSERT_THAT(an.ReplyNames(), ElementsAre("transaction_money_user")) << receiver;
    const ParamObject refusal = an.Take("transaction_money_user");
    EXPECT_FALSE(refusal.GetBool("is_success"));
    EXPECT_EQ(refusal.GetString("reason"), kNotStored);
    EXPECT_EQ(refusal.GetLong("new_money"), money);
    EXPECT_EQ(refusal.GetLong("new_diamond"), diamond);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no such account"));
  // The other player must not hear of a gift that was refused.
  EXPECT_THAT(mai.ReplyNames(), testing::Not(testing::Contains("get_gift_code")));
}

// A request's replies and the memory it changes wait for its commit, and go with what its transaction undoes.
TEST(Dispatch, WhatATransactionTellsGoesOutOnlyWithItsCommit) {
  Server server;
  int changes = 0;
  server.On("test.nested", [&](Session& player, const ParamObject& /*params*/) {
    Transaction outer(server.Db());
    player.Send("outer");
    {
      // Leaves its block without Commit, so its reply and its callback are dropped while the outer
      // transaction carries on.
      Transaction undone(server.Db());
      player.Send("undone");
      server.Db().AfterCommit([&] { changes += 100; });
    }
    {
      Transaction inner(server.Db());
      player.Send("inner");
      server.Db().AfterCommit([&] { ++changes; });
      // Committing the inner transaction only passes its reply and callback on to the outer one,
      // which is why the count is still 0 below.
      inner.Commit();
    }
    EXPECT_EQ(changes, 0);
    outer.Commit();
  });
  server.On(
      "test.failing",
      [&](Session& player, const ParamObject& /*params*/) {
        Transaction transaction(server.Db());
        player.Send("told");
        server.Db().AfterCommit([&] { changes += 100; });
        // The exception passes the open transaction on its way out, so "told" is never sent and
        // the player gets only the reply that Refuse describes.
        throw DatabaseError("disk I/O error");
      },
      Refuse("failing", {.flag = "is_success", .money = "money"}));
  FakePlayer an{server, "anhthu"};
  an.Clear();

  an.SendToZone("test.nested");
  EXPECT_THAT(an.ReplyNames(), ElementsAre("outer", "inner"));
  an.Clear();
  testing::internal::CaptureStderr();
  an.SendToZone("test.failing");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("test.failing: disk I/O error"));
  ASSERT_THAT(an.ReplyNames(), ElementsAre("failing"));
  const ParamObject refusal = an.Take("failing");
  EXPECT_FALSE(refusal.GetBool("is_success"));
  EXPECT_EQ(refusal.GetLong("money"), an.Money());
  EXPECT_EQ(refusal.GetString("message"), kNotStored);
  // The 1 comes from the inner transaction alone. A callback surviving from the undone block or
  // from the failing request would add 100, giving 101 or more.
  EXPECT_EQ(changes, 1);
}

// A fault that refuses every request, as a full disk does, is logged once, and again only after a write has gone
// through.
TEST(Dispatch, ALastingFaultIsLoggedOnceUntilAWriteSucceeds) {
  // Declared before the server, and so destroyed after it.
  FailingDisk disk;
  const scratch::Folder folder;
  Server server{{.dataDir = folder.Path(), .assetsDir = Assets()}};
  FakePlayer an{server, "anhthu"};
  const auto share = [&an] {
    an.SendToZone("lobby.share_link_success");
    return an.Take("share_link_success").GetBool("success");
  };
  // Counts line ends, so a fault logged for each of the three requests below would give 3 instead
  // of 1.
  const auto lines = [](const std::string& log) { return std::ranges::count(log, '\n'); };

  disk.Fill();
  testing::internal::CaptureStderr();
  for (int request = 0; request < 3; ++request) EXPECT_FALSE(share());
  EXPECT_EQ(lines(testing::internal::GetCapturedStderr()), 1);

  disk.MakeRoom();
  // The write that goes through here is what lets the next fault be logged again.
  EXPECT_TRUE(share());
  disk.Fill();
  testing::internal::CaptureStderr();
  // A different request from the one that failed before, so the new line has to name the request
  // that met the fault this time.
  an.SendToZone("lobby.spine_wheel_play");
  EXPECT_FALSE(an.Take("spine_wheel_play").GetBool("success"));
  const std::string again = testing::internal::GetCapturedStderr();
  EXPECT_THAT(again, testing::HasSubstr("lobby.spine_wheel_play: database or disk is full"));
  EXPECT_EQ(lines(again), 1);
}

}  // namespace
}  // namespace zv::server
