// The server starts only on a database of its own that is whole, and leaves any other as it found it.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "localserver/database_checks.h"
#include "localserver/files.h"
#include "localserver/server.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Makes the player's balance differ from that of a new account, so a server that lost the account
// and made it again would be noticed.
constexpr int64_t kSpent = 1234;

// The stream is a temporary, so the file is flushed and closed before the function returns.
// Existing content is replaced.
void WriteFile(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

// Runs statements on a file as another program would.
void Sql(const fs::path& file, const std::string& statements) {
  sqlite3* connection = nullptr;
  sqlite3_open(file.c_str(), &connection);
  const int status = sqlite3_exec(connection, statements.c_str(), nullptr, nullptr, nullptr);
  // Copied before the connection is closed, because the text that sqlite3_errmsg points to belongs
  // to the connection.
  const std::string error = sqlite3_errmsg(connection);
  sqlite3_close(connection);
  if (status != SQLITE_OK) throw std::runtime_error(error);
}

// Returns the first column of the first row, or -1 when the query fails or finds no row. Opening
// read-only keeps a check from creating a file that is missing.
int64_t Number(const fs::path& file, const std::string& query) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, query.c_str(), -1, &statement, nullptr);
  const int64_t number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return number;
}

// A file of the server's with one player in it who has spent some money, closed as a stopped server leaves it.
void MakeOurs(const fs::path& folder) {
  // Both objects end with this function, the player first, so the file is closed when the caller
  // goes on to alter it.
  Server server({.dataDir = folder});
  FakePlayer player(server, "an");
  player.SetBalance(kStartMoney - kSpent);
}

// Over the first page of the accounts, where a lookup of a player goes.
void Damage(const fs::path& file) {
  const int64_t page = Number(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'accounts'");
  const int64_t size = Number(file, "PRAGMA page_size");
  std::string content = ReadFile(file).value();
  // SQLite counts pages from 1, hence the minus one: root page 3 with pages of 4096 bytes fills
  // bytes 8192 to 12287. The file keeps its length, and its header stays intact unless the page is
  // the first.
  std::fill_n(content.begin() + (page - 1) * size, size, '\x5A');
  WriteFile(file, content);
}

// What a case leaves running while the server starts.
using Running = std::unique_ptr<Server>;

// One state of the data folder before the server starts, and what the start must come to.
struct Start {
  const char* name;
  // Prepares the folder and returns a server that has to stay alive during the start, or null when
  // there is none.
  std::function<Running(const fs::path& folder, FailingDisk& disk)> make;
  const char* refusal;  // nullptr: it starts
};

const Start kStarts[] = {
    {"another program's file",
     [](const fs::path& folder, FailingDisk&) {
       Sql(folder / "server.sqlite",
           "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes (body) VALUES ('x')");
       return Running();
     },
     "belongs to another program: the server makes no table named notes"},
    {"another program's mark",
     [](const fs::path& folder, FailingDisk&) {
       // The table has a name that the server uses itself, so only the mark can give the file away
       // as foreign.
       Sql(folder / "server.sqlite", "PRAGMA application_id = 7; CREATE TABLE accounts (id INTEGER PRIMARY KEY)");
       return Running();
     },
     "belongs to another program: it is marked 0x7"},
    {"damaged",
     [](const fs::path& folder, FailingDisk&) {
       MakeOurs(folder);
       Damage(folder / "server.sqlite");
       return Running();
     },
     "is damaged"},
    {"not SQLite",
     [](const fs::path& folder, FailingDisk&) {
       // Long enough to hold a header, but without the one that every SQLite database begins with.
       WriteFile(folder / "server.sqlite", std::string(5000, 'z'));
       return Running();
     },
     "is not an SQLite database"},
    {"cannot be written",
     [](const fs::path& folder, FailingDisk& disk) {
       MakeOurs(folder);
       // Writes are denied only after the file has been made, since making it needs them.
       disk.DenyWrites(fs::canonical(folder / "server.sqlite"));
       return Running();
     },
     "cannot be written"},
    {"a second link",
     [](const fs::path& folder, FailingDisk&) {
       const fs::path first = folder / "first";
       // A server of another folder has the file open, as one does while it runs.
       Running running = std::make_unique<Server>(ServerOptions{.dataDir = first});
       running->Db().Open();
       // Two paths now lead to one file, so comparing paths would not show that it is already
       // open.
       fs::create_hard_link(first / "server.sqlite", folder / "server.sqlite");
       return running;
     },
     "is in use by a server of another data folder"},
    {"missing", [](const fs::path&, FailingDisk&) { return Running(); }, nullptr},
    {"empty",
     [](const fs::path& folder, FailingDisk&) {
       // SQLite takes a file of no bytes for a new database, so this one counts as the server's to
       // fill.
       WriteFile(folder / "server.sqlite", "");
       return Running();
     },
     nullptr},
    {"ours before the mark",
     [](const fs::path& folder, FailingDisk&) {
       MakeOurs(folder);
       // Takes away the mark, one table and the journal mode. The server must still know the file
       // by its remaining tables and put its mark on it, not refuse it for what is absent.
       Sql(folder / "server.sqlite",
           "PRAGMA application_id = 0; DROP TABLE fishing_items; PRAGMA journal_mode = DELETE");
       return Running();
     },
     nullptr},
    {"ours",
     [](const fs::path& folder, FailingDisk&) {
       MakeOurs(folder);
       return Running();
     },
     nullptr},
};

TEST(OwnDatabase, StartsOnlyOnItsOwnWholeFileAndLeavesAnyOtherAsItWas) {
  for (const Start& start : kStarts) {
    // Made anew for each case, so that writes denied in one do not carry over into the next.
    FailingDisk disk;
    const scratch::Folder folder;
    const fs::path file = folder / "server.sqlite";
    Running running = start.make(folder.Path(), disk);
    // Empty for the missing file, which is not the same as a file without content.
    const std::optional<std::string> before = ReadFile(file);
    // Whole files are too long to read in a failure.
    const auto sum = [](const std::optional<std::string>& content) {
      // The hash of an empty optional is defined too, so a missing file needs no case of its own.
      return std::hash<std::optional<std::string>>()(content);
    };
    std::string said;
    {
      // The inner scope destroys the server before the file is read again, so whatever it writes
      // while closing is compared as well.
      Server server({.dataDir = folder.Path()});
      try {
        server.Db().Open();
      } catch (const DatabaseError& error) {
        said = error.what();
      }
    }
    const std::optional<std::string> after = ReadFile(file);
    // Kept until the file has been read, because a server that closes its database may write to
    // it, and that would look like a change made by the one under test.
    running.reset();
    if (start.refusal) {
      EXPECT_THAT(said, HasSubstr(file.string() + " ")) << start.name;
      EXPECT_THAT(said, HasSubstr(start.refusal)) << start.name;
      // The refusal has to fit one line of a log.
      EXPECT_THAT(said, Not(HasSubstr("\n"))) << start.name;
      EXPECT_EQ(sum(after), sum(before)) << start.name;
    } else {
      EXPECT_EQ(said, "") << start.name;
      EXPECT_EQ(Number(file, "PRAGMA application_id"), kApplicationId) << start.name;
      // A missing or empty file had no player to keep. In the other cases the balance must be the
      // start money less 1234, which shows that the old account was opened and not replaced.
      if (before && !before->empty()) {
        EXPECT_EQ(Number(file, "SELECT money FROM accounts WHERE user_name = 'an'"), kStartMoney - kSpent)
            << start.name;
      }
    }
  }
}

}  // namespace
}  // namespace zv::server
