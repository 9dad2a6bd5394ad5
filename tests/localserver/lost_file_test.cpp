// A database file that is removed or cut short under a running server takes no more writes: what went into it would
// be told to players and lost.

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "localserver/database.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One way to lose the file while the database has it open, with the words that must follow the
// file's path in the log.
struct Loss {
  const char* name;
  std::function<void(const fs::path& file)> inflict;
  const char* cause;
};

const Loss kLosses[] = {
    {"removed", [](const fs::path& file) { fs::remove(file); }, "was removed"},
    {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }, "was cut short"},
    {"replaced",
     [](const fs::path& file) {
       // Renaming a new file over the old one leaves the path in place but leading to a different
       // file, so checking that the path exists would not notice the loss.
       std::ofstream(file.string() + ".new") << "";
       fs::rename(file.string() + ".new", file);
     },
     "was replaced"},
};

TEST(LostFile, EveryWriteAfterTheFileIsLostThrowsAndOneLineSaysWhy) {
  for (const Loss& loss : kLosses) {
    const scratch::Folder folder;
    const fs::path file = folder / "server.sqlite";
    Database database(file);
    database.AddSchema("CREATE TABLE IF NOT EXISTS money (amount INTEGER)");
    database.Run("INSERT INTO money VALUES (1)");
    loss.inflict(file);

    // Capturing starts after the loss, so the text holds only what the failing writes below print.
    testing::internal::CaptureStderr();
    // When a step throws, the transaction is destroyed without Commit, and the later calls must
    // still fail with the same kind of error.
    const auto transfer = [&] {
      Transaction transaction(database);
      database.Run("INSERT INTO money VALUES (2)");
      transaction.Commit();
    };
    EXPECT_THROW(transfer(), DatabaseError) << loss.name;
    EXPECT_THROW(database.Run("INSERT INTO money VALUES (3)"), DatabaseError) << loss.name;
    EXPECT_THROW(transfer(), DatabaseError) << loss.name;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(file.string() + " " + loss.cause)) << loss.name;
    // Three writes fail, but only the first may log: the cause is said once, not per write.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << loss.name << ": " << said;
  }
}

}  // namespace
}  // namespace zv::server
