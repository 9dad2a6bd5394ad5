/*
 * Checks that preferences are written with each change, that needless writes are skipped, and that
 * unreadable files are set aside instead of lost. Reopening the file shows what was really saved.
 */
#include "platform/prefs/file_preferences.h"

#include <gmock/gmock.h>

#include "platform/files/atomic_file.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

class FilePreferences : public testing::Test {
 protected:
  const scratch::Folder m_folder;
  const std::filesystem::path m_file = m_folder / "data/preferences.json";
};

TEST_F(FilePreferences, EachChangeIsInTheFileWhenTheCallReturns) {
  const auto prefs = OpenPreferences(m_file);
  prefs->SetString("nick", "Tuấn \"Béo\"\n");
  // The byte \xff is not valid UTF-8 and comes back as the replacement character.
  prefs->SetString("broken", "a\xff");
  prefs->SetInt("music", -1);
  prefs->SetInt("gone", 1);
  prefs->Remove("gone");

  // The first object is still alive, so nothing here can depend on a save at its destruction.
  const auto again = OpenPreferences(m_file);
  EXPECT_EQ(again->GetString("nick"), "Tuấn \"Béo\"\n");
  EXPECT_EQ(again->GetString("broken"), "a\uFFFD");
  EXPECT_EQ(again->GetInt("music"), -1);
  EXPECT_FALSE(again->Has("gone"));
  // A value of another type counts as absent, so the default is returned.
  EXPECT_EQ(again->GetInt("nick", 7), 7);
  EXPECT_EQ(again->GetString("music", "absent"), "absent");
}

TEST_F(FilePreferences, UnchangedValueIsNotWrittenUnlessItsWriteFailed) {
  const auto prefs = OpenPreferences(m_file);
  // A plain file where the folder should be makes the first write fail. Setting the same value
  // again must then write it, which the successful remove below proves.
  WriteFileAtomically(m_file.parent_path(), "a file in the folder's way");
  prefs->SetInt("sound", 1);
  std::filesystem::remove(m_file.parent_path());
  prefs->SetInt("sound", 1);
  ASSERT_TRUE(std::filesystem::remove(m_file));

  // This time the value had been saved, so the deleted file must not reappear.
  prefs->SetInt("sound", 1);
  prefs->Remove("absent");
  EXPECT_THAT(m_folder.Files(), testing::IsEmpty());
}

TEST_F(FilePreferences, EveryDamagedFileIsKeptAside) {
  // The last number is 2^32, too large for 32 bits, and makes the whole file count as damaged,
  // "sound" included.
  const std::vector<std::string> damaged{R"({"sound": 0, "mu)", "", "[1]", R"({"sound": 0, "section": 4294967296})"};
  for (const std::string& text : damaged) {
    WriteFileAtomically(m_file, text);
    const auto prefs = OpenPreferences(m_file);
    EXPECT_FALSE(prefs->Has("sound")) << text;
    prefs->SetInt("sound", 1);
    EXPECT_EQ(OpenPreferences(m_file)->GetInt("sound"), 1);
  }
  std::vector<std::string> kept;
  for (const auto& file : m_folder.Files()) {
    if (file != m_file) kept.push_back(*ReadFile(file));
  }
  // Directory order is not fixed, so the copies are compared in any order.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

}  // namespace
}  // namespace zv
