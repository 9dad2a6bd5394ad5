/*
 * Drives the path editor through its buttons and fields and compares the path file on disk after
 * each step. The fixture sets the real panel over the login screen and points its storage at a
 * scratch folder. Store and Stored go round the panel and use the same storage directly, so a test
 * can prepare the file and read it back. The last test does without the panel and checks the
 * binary files alone.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "games/fishing/pathtool/draw_node.h"
#include "games/fishing/pathtool/path_tool_panel.h"
#include "platform/files/atomic_file.h"
#include "tests/platform/scratch.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using testing::ElementsAre;

// The tool's real panel, over a client that has only the login screen to cover.
class PathTool : public testing::Test {
 protected:
  // The folder is declared before the driver and the storage, so it exists when its path is read
  // here. The driver must be running before the body asks for the current stage.
  PathTool() : m_Game(Driver::Scripted("login")), m_Files(m_Folder.Path()) {
    const Node root = Stage::Current().Root().AddChild("PathTool");
    m_Tool = &root.Add<PathToolPanel>(m_Files)->Tool();
    root.Get<Panel>()->SetDepth(ui::kBoardDepth);
  }

  void Store(const std::vector<std::string>& keys) const {
    FishPathTable table;
    for (const std::string& key : keys) table.emplace_back(key, FishPath{.name = "old " + key, .speed = 2});
    m_Files.SaveFishPath(table);
  }

  // Lists the entries as key=name in the order in which the file holds them, which the tests rely
  // on.
  std::vector<std::string> Stored() const {
    std::vector<std::string> entries;
    for (const auto& [key, entry] : m_Files.LoadFishPath()) entries.push_back(key + "=" + entry.name);
    return entries;
  }

  void Do(std::string_view button, std::string_view id) {
    m_Game.Fill("id", id);
    m_Game.Tap(button);
  }

  scratch::Folder m_Folder;
  Driver m_Game;
  SaveLoad m_Files;
  DrawPathManager* m_Tool;
};

constexpr const char* kDefault = "path_not_found=Path not found!!!";

TEST_F(PathTool, ADrawnPathIsSavedInTheFilesFormatAndLoadedAgain) {
  // The canvas has its centre at -178, 2 and 205 units to one of the path's.
  m_Game.Drag({-178, 2}, {-383, 104.5F});
  // A canvas point becomes (x + 178) / 205 and (y - 2) / 205. This one gives 253.085 / 205 =
  // 1.2346, saved as 1.235, and -102.5 / 205 = -0.5. The drag above counts where it ends, at (-1,
  // 0.5).
  m_Game.Press({75.085F, -100.5F});
  m_Game.Release({75.085F, -100.5F});
  m_Game.Fill("note", "vòng");
  m_Game.Fill("delay", "0.1");
  m_Game.Fill("speed", "0.5");
  m_Game.Tap("straight");
  Do("save", "3");
  EXPECT_EQ(ReadFile(m_Folder.Path() / "Resources/Data/fish_path.txt"),
            R"({"3":{"n":"vòng","d":0.1,"s":1,"pt":0,"p":[[-1,0.5,0],[1.235,-0.5,0]]}})"
            "\n");

  // An unknown id leaves no waypoints on the canvas, and the file then reads back with the
  // not-found entry after the others.
  Do("load", "4");
  EXPECT_THAT(Stored(), ElementsAre("3=vòng", kDefault));
  EXPECT_TRUE(m_Tool->doPath->waypoints.empty());
  Do("load", "3");
  EXPECT_THAT(m_Tool->doPath->waypoints, ElementsAre(Vec2{-1, 0.5F}, Vec2{1.235F, -0.5F}));

  m_Game.Tap("preview");
  // At the saved speed of 1, half the distance takes half as many seconds. The preview is then
  // midway between y = 0.5 and y = -0.5, which is 0.
  m_Game.Wait(glm::distance(m_Tool->path[0], m_Tool->path[1]) / 2);
  EXPECT_NEAR(m_Tool->Owner().Position().y, 0, 0.02);
}

TEST_F(PathTool, SavingDeletingAndRenumberingKeepTheOtherEntries) {
  Store({"13", "path_not_found", "3", "1"});
  Do("save", "7");
  EXPECT_THAT(Stored(), ElementsAre("13=old 13", "path_not_found=old path_not_found", "3=old 3", "1=old 1", "7="));
  Do("delete", "3");
  // Deleting also puts the not-found entry first, under its default name. The other entries keep
  // their order.
  EXPECT_THAT(Stored(), ElementsAre(kDefault, "13=old 13", "1=old 1", "7="));
  m_Game.Tap("renumber");
  // Numbers are given by place in the file and not by the old ids: 13 becomes 1, 1 becomes 2 and 7
  // becomes 3. The not-found entry keeps its key.
  EXPECT_THAT(Stored(), ElementsAre(kDefault, "1=old 13", "2=old 1", "3="));
}

TEST_F(PathTool, ADamagedFileIsReportedAndNeverOverwritten) {
  // A text that breaks off, an array where an object is due, and an entry with nothing but its
  // name.
  for (const char* damaged : {R"({"1": {"n": "a", )", "[]", R"({"1": {"n": "a"}})"}) {
    WriteFileAtomically(m_Files.FishPathFile(), damaged, DiskFlush::kLater);
    for (const char* button : {"save", "load", "delete", "renumber"}) {
      m_Game.Tap("clear");
      Do(button, "1");
      EXPECT_THAT(m_Game.Text("status"), testing::HasSubstr("bị hỏng")) << button;
      EXPECT_EQ(ReadFile(m_Files.FishPathFile()), damaged) << button;
    }
  }
}

TEST_F(PathTool, TheTrialsSwimMarkAndSpawn) {
  m_Tool->doPath->waypoints = {{0, 0}, {1, 0}};
  m_Game.Tap("tab_trials");
  m_Game.Fill("swim_speed", "2");
  m_Game.Tap("swim");
  m_Game.Wait(2);
  EXPECT_NEAR(m_Game.Find("swimmer").Position().x, 100, 4);
  m_Game.Tap("markers");
  EXPECT_EQ(DrawNode::Instance().listNode.size(), 15);
  m_Game.Tap("markers");
  EXPECT_FALSE(m_Game.Find("DrawNode"));

  // Counted first, because the spawner may already have children and only the increase of 50
  // matters.
  const int pooled = m_Game.Find("spawner").ChildCount();
  m_Game.Tap("spawn");
  m_Game.Wait(1);
  EXPECT_EQ(m_Game.Find("spawner").ChildCount(), pooled + 50);
}

TEST(PathFiles, BinaryFilesHoldPlainDataAndDamageIsNoticed) {
  const scratch::Folder temporary;
  const std::string folder = temporary.Path().string() + "/binary/";
  // A file that does not exist loads as null, while a damaged one makes LoadObj throw. LoadText
  // turns the same damage into an empty text.
  EXPECT_TRUE(SaveLoad::LoadObj(folder, "a").is_null());
  SaveLoad::SaveText(folder, "a", "cá");
  EXPECT_EQ(SaveLoad::LoadText(folder, "a"), "cá");
  WriteFileAtomically(folder + "a", "\x7F", DiskFlush::kLater);
  EXPECT_EQ(SaveLoad::LoadText(folder, "a"), "");
  EXPECT_THROW(SaveLoad::LoadObj(folder, "a"), PathFileError);
}

}  // namespace
}  // namespace zv
