/*
 * Checks that a write creates missing folders, replaces longer contents completely, and leaves no
 * other file behind.
 */
#include "platform/files/atomic_file.h"

#include <gmock/gmock.h>

#include "tests/platform/scratch.h"

namespace zv {
namespace {

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoDraftEvenWhenItFails) {
  const scratch::Folder folder;
  const auto file = folder / "new/data";
  const std::string large(100'000, '\0');
  EXPECT_EQ(ReadFile(file), std::nullopt);
  ASSERT_TRUE(WriteFileAtomically(file, large));
  EXPECT_EQ(ReadFile(file), large);
  ASSERT_TRUE(WriteFileAtomically(file, "short"));
  EXPECT_EQ(ReadFile(file), "short");

  // The target is a folder, so this write fails; the listing below would show a leftover draft.
  EXPECT_FALSE(WriteFileAtomically(folder / "new", "over a folder"));
  EXPECT_EQ(ReadFile(folder / "new"), std::nullopt);
  EXPECT_THAT(folder.Files(), testing::ElementsAre(file));
}

}  // namespace
}  // namespace zv
