// A process that is killed in the middle of its writes loses nothing that it had reported as done.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "localserver/server.h"
#include "platform/prefs/file_preferences.h"
#include "tools/drive/data_folder.h"

namespace zv {
namespace {

using Done = std::function<void()>;

// Runs `writeForever` in a child, kills that once it has reported `writes` writes, and says how many it had by then.
int KillAfter(int writes, const std::function<void(const Done&)>& writeForever) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    // One byte for each finished write. It goes to the pipe, so marks sent before the kill can
    // still be read after it.
    writeForever([&] { std::ignore = write(ends[1], "+", 1); });
    // Reached if the writes end by themselves. It leaves without running the exit handlers copied
    // from the parent, and the count below then falls short.
    _exit(EXIT_FAILURE);
  }
  // While the parent held this end open, the read below would never see the end of the pipe and
  // would hang after the child's death.
  close(ends[1]);
  int reported = 0;
  for (char mark = 0; read(ends[0], &mark, 1) == 1;) {
    // Equality sends the signal once. The loop goes on to count marks written before the child
    // died, so the result may exceed `writes`.
    if (++reported == writes) kill(child, SIGKILL);
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);
  EXPECT_GE(reported, writes);
  return reported;
}

TEST(Killed, ClientKeepsItsSettings) {
  const DataFolder folder;
  const auto file = folder.Path() / "preferences.json";
  OpenPreferences(file)->SetString("mc_mivo", "yn_");
  for (int round = 1; round <= 10; ++round) {
    const int before = OpenPreferences(file)->GetInt("section");
    const int reported = KillAfter(round * 3, [&](const Done& done) {
      // `done` is the loop's step, so it reports a write after SetInt has returned, never before.
      for (const auto preferences = OpenPreferences(file);; done())
        preferences->SetInt("section", preferences->GetInt("section") + 1);
    });
    // Not an equality: the child may die after a write is stored but before its mark is sent.
    EXPECT_GE(OpenPreferences(file)->GetInt("section"), before + reported);
    EXPECT_EQ(OpenPreferences(file)->GetString("mc_mivo"), "yn_");
  }
}

TEST(Killed, ServerKeepsSettledMoneyAndHalvesNoTransfer) {
  const DataFolder folder;
  const server::ServerOptions options{.dataDir = folder.Path()};
  const auto open = [&](const char* name) {
    return server::Server(options).Accounts().Create(server::LoginType::kQuick, name, "").value().id;
  };
  // The server lives for this one expression, so none is open in the parent when the child opens
  // its own.
  const auto moneyOf = [&](int id) { return server::Server(options).Accounts().Get(id).money; };
  const int payer = open("payer");
  const int payee = open("payee");
  const int64_t total = moneyOf(payer) + moneyOf(payee);
  for (int round = 1; round <= 10; ++round) {
    const int64_t before = moneyOf(payee);
    const int reported = KillAfter(round * 7, [&](const Done& done) {
      // Moves one unit at a time, so the payee's gain counts the transfers. The ten rounds need at
      // least 7 + 14 + ... + 70 = 385 from the payer; a refused transfer ends the loop early.
      for (server::Server server(options); server.Accounts().Transfer(payer, payee, 1);) done();
    });
    EXPECT_GE(moneyOf(payee), before + reported);
    EXPECT_EQ(moneyOf(payer) + moneyOf(payee), total);
  }
}

}  // namespace
}  // namespace zv
