/*
 * Checks what a local crash reporter answers about a folder that does not exist yet and about one
 * that cannot be made.
 */
#include "platform/crash/local_crash_reporter.h"

#include <gtest/gtest.h>

#include "platform/files/atomic_file.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

TEST(LocalCrashReporter, SaysBeforeItGoesWhetherItsFolderCanBeWritten) {
  const scratch::Folder folder;
  // A plain file, so no folder can be created below it.
  WriteFileAtomically(folder / "file", "");
  for (const auto& [name, expected] : {std::pair{"new", true}, {"file/below", false}}) {
    // Stays empty if the callback is never called, which then equals neither true nor false.
    std::optional<bool> answer;
    MakeLocalCrashReporter(folder / name)->CheckDependencies([&](bool available) { answer = available; });
    EXPECT_EQ(answer, expected) << name;
  }
}

}  // namespace
}  // namespace zv
