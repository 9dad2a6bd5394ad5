/*
 * Plays the word puzzle on screen, mostly with scripted replies and at the end against the local
 * server. InLevel() opens a level with known letters and prices; TapLetters() picks tiles by
 * position, while Spell() looks up the real answer and finds its letters among the tiles. Answers,
 * coins and results run one after another on the clock, so the tests check both that something is
 * not yet there and that it comes later. Reading Sent() or Sounds() empties it, so at(0) is the
 * first command since the last look.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "engine/assets.h"
#include "engine/text/unicode.h"
#include "games/puzzle/word_board.h"
#include "localserver/puzzle/puzzle_room.h"
#include "localserver/server.h"
#include "tools/drive/data_folder.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using server::puzzle::kMainWord;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

ParamObject Question(int id, std::string_view pattern, std::string_view letters) {
  return ParamObject()
      .PutString("url", "")
      .PutString("key_word", pattern)
      .PutString("key_word_list", letters)
      .PutInt("id", id)
      .PutBool("complete", false)
      .PutString("description", "");
}

// Level 3 with its piece 1, for a player with 5.000 gold.
Driver InLevel(std::string_view pattern = "??_??", std::string_view letters = "OXCÁHE") {
  Driver game = Driver::Scripted("puzzle");
  game.Reply("bat_chu_join_room", R"({"money": 5000, "diamond": 70, "level_progress":
      [{"total_star": 3}, {"total_star": 1}, {"total_star": 0}]})");
  // The prices sit at the edge of the 5000 gold: a piece hint is just affordable, a main hint is
  // one too many. Piece 0 starts uncovered; 9 is no piece and must do no harm.
  game.Reply("bat_chu_play_level", ParamObject()
                                       .PutBool("is_success", true)
                                       .PutInt("money_help_c", 5000)
                                       .PutInt("money_help_m", 5001)
                                       .PutInt("reward_pice", 100)
                                       .PutInt("reward_level", 1000)
                                       .PutObject("component", Question(1, pattern, letters))
                                       .PutObject("main", Question(3, "???", "ABCD"))
                                       .PutIntArray("pices_unlock", {0, 9}));
  // Drops the sounds of opening the level, so that a test hears only its own.
  game.Sounds();
  return game;
}

void TapLetters(Driver& game, std::initializer_list<int> letters) {
  for (const int letter : letters) game.Tap(fmt::format("piece_letters/{}", letter));
}

// `board` is "piece" or "main".
void Spell(Driver& game, std::string_view board, int level, int word) {
  // Loaded once and kept for later calls.
  static const auto levels = server::puzzle::LoadLevels(AssetsDir());
  const std::vector<Node> offered = game.Find(fmt::format("{}_letters", board)).Children();
  for (const char32_t letter : ToLetters(levels[level - 1][word].Spelling())) {
    const auto tile = std::ranges::find_if(offered, [letter](const Node& node) {
      // A used tile becomes inactive, so a letter that occurs twice in the word takes a different
      // tile the second time.
      return node.Active() && node.Get<BatChuCellData>()->txt == FromLetters({&letter, 1});
    });
    // Ends only this helper, not the test that called it.
    ASSERT_NE(tile, offered.end());
    game.Tap(fmt::format("{}_letters/{}", board, tile->SiblingIndex()));
  }
}

// Counts the whole tree below the node, but only stars that are really visible: an active star
// under a hidden parent does not count.
int StarsIn(const Node& node) {
  int stars = node.Name() == "star" && node.ActiveInTree() ? 1 : 0;
  for (const Node& child : node.Children()) stars += StarsIn(child);
  return stars;
}

TEST(Puzzle, LettersFillTheCellsCanBeTakenBackAndAreSentWithoutTheGap) {
  Driver game = InLevel();
  EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"Mảnh ghép 2", "Level 3", "Phần thưởng 1.000"}));
  EXPECT_FALSE(game.Sees("covers/0"));
  EXPECT_FALSE(game.Sees("piece_cells/2"));

  // The tiles are O, X, C, Á, H, E. This puts C and X in cells 0 and 1 and H in cell 3, because
  // cell 2 is the gap; cell 4 stays open.
  TapLetters(game, {2, 1, 4});
  EXPECT_EQ(game.Text("piece_cells/4"), "?");
  // Tapping a filled cell returns its X to the tiles. The next letter, Á, goes into that hole and
  // not behind the H.
  game.Tap("piece_cells/1");
  EXPECT_EQ(game.Text("piece_cells/1"), "");
  EXPECT_TRUE(game.Sees("piece_letters/1"));
  TapLetters(game, {3});
  EXPECT_THAT(game.Sent(), IsEmpty());

  // E completes the word and is sent as CÁHE. O then takes the last cell, which sends CÁHO and
  // puts E back among the tiles.
  TapLetters(game, {5, 0});  // the second replaces the first
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[1].cmd, "bat_chu.bat_chu_answer_c");
  EXPECT_EQ(sent[1].room, "batchu_0");
  EXPECT_EQ(sent[1].params, ParamObject().PutInt("level", 3).PutInt("pice", 1).PutString("key_word", "CÁHO"));
  EXPECT_TRUE(game.Sees("piece_letters/5"));
}

TEST(Puzzle, WrongAnswerIsMarkedAndThenEmptied) {
  Driver game = InLevel();
  TapLetters(game, {0, 1, 2, 3});
  // Forgets the sounds of the taps, so the exact list below starts with the answer.
  game.Sounds();
  game.Reply("bat_chu_answer_c", R"({"is_success": false, "message": "Sai rồi"})");
  EXPECT_TRUE(game.Sees("piece_cells/0/incorrect"));
  // The tiles, even unused ones, are hidden while the wrong word is marked.
  EXPECT_FALSE(game.Sees("piece_letters/4"));
  game.Wait(2.2);
  EXPECT_THAT(game.Texts(), Contains("Sai rồi"));
  EXPECT_THAT(game.Sounds(), ElementsAre("Thua", "on_turn", "on_turn", "on_turn"));
  // The letters are back and the first cell is selected while the mark is still to fade.
  EXPECT_TRUE(game.Sees("piece_letters/0"));
  EXPECT_TRUE(game.Sees("piece_cells/0/selected"));
  game.Wait(1);
  EXPECT_FALSE(game.Sees("piece_cells/0/incorrect"));
}

TEST(Puzzle, RightAnswerPaysThenAsksForThePieceAndPointsAtTheNext) {
  // Only 2 has a cover to point at; 6 and -1 lie outside the pieces and must show no hint.
  for (const int next : {2, 6, -1}) {
    Driver game = InLevel();
    game.Reply("bat_chu_answer_c", fmt::format(R"({{"is_success": true, "message": "Đúng", "current_pice": {0},
        "next_pice": {0}, "diamond_win": 100, "money": 5000, "diamond": 170}})",
                                               next));
    // The diamonds are counted up first. The request for the piece follows between 5.3 and 6.8 s.
    game.Wait(5.3);
    EXPECT_EQ(game.Text("diamonds"), "170");
    EXPECT_THAT(game.Sent(), IsEmpty());
    game.Wait(1.5);
    EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("pice", next).PutInt("level", 3));
    EXPECT_EQ(game.Sees("covers/2/hint"), next == 2);
    game.Wait(10, 10);
    EXPECT_FALSE(game.Sees("covers/2/hint"));
  }
}

TEST(Puzzle, HintIsAskedForOnlyWithEnoughGold) {
  Driver game = InLevel();
  game.Tap("main_help");
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), Contains("Bạn không đủ VÀNG để sử dụng sự trợ giúp này!"));
  game.Tap("piece_help");
  EXPECT_THAT(game.SentNames(), ElementsAre("bat_chu.help_c"));
  // The screen is blocked while the paid hint waits for its answer.
  EXPECT_TRUE(game.Mask());
}

TEST(Puzzle, LongWordsStayReadableInsideTheirFrame) {
  // Both have 20 letters; the second adds four gaps, 24 cells in all.
  for (const std::string_view pattern : {"ABCDEFGHIJKLMNOPQRST", "ABC_DEFGH_IJKL_MNOPQ_RST"}) {
    Driver game = InLevel(pattern, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const auto& [name, room] : {std::pair{"piece_cells", kCellsRoom}, {"piece_letters", kLettersRoom}}) {
      const Node grid = game.Find(name);
      // Shrinking alone could make everything fit, so the scale has a lower bound as well.
      EXPECT_GT(grid.Scale().x, 0.6F);
      EXPECT_LE(DrawnBounds(grid)->Size().x, room.x) << name;
      EXPECT_LE(DrawnBounds(grid)->Size().y, room.y) << name;
    }
  }
}

TEST(Puzzle, ListScrollsOverAnyNumberOfLevelsAndLockedOnesIgnoreTaps) {
  Driver game = Driver::Scripted("puzzle");
  ParamArray progress;
  // Level 30 gets 30 % 4 = 2 stars.
  for (int level = 1; level <= 30; ++level) progress.push_back(ParamObject().PutInt("total_star", level % 4));
  game.Reply("bat_chu_load_select_level", ParamObject().PutArray("level_progress", progress));
  game.Wait(3);
  // The list opens with the last level of the progress in the middle of the screen. Level 31 is
  // there too, but locked.
  EXPECT_NEAR(game.Find("30").WorldPosition().x, 0, 1);
  EXPECT_EQ(StarsIn(game.Find("30")), 2);
  game.Tap("31");
  EXPECT_THAT(game.Sent(), IsEmpty());

  for (int drag = 0; drag < 12; ++drag) game.Drag({-500, 0}, {500, 0});
  game.Wait(3);
  game.Tap("1");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("level", 1));
}

TEST(Puzzle, ResultWaitsForTheCoinsAndItsButtonAsksForTheLevelAfterTheList) {
  Driver game = InLevel();
  game.Reply("bat_chu_answer_m", R"({"is_success": true, "message": "", "diamond_win": 1, "money": 1, "diamond": 1})");
  // The result arrives at once but must wait for the coins. Its 7 stars are more than the panel
  // has, and 3 are shown.
  game.Reply("show_level_result", R"({"diamond_win": 1200, "pices": [1, 0], "star": 7,
      "level_progress": [{"level": 1, "mission_complete": 1}]})");
  game.Wait(5);
  EXPECT_THAT(game.Texts(), Not(Contains("+1.200")));
  game.Wait(2);
  EXPECT_THAT(game.Texts(), Contains("+1.200"));
  EXPECT_EQ(StarsIn(game.Find("result")), 3);
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("pice", 5).PutInt("level", 3));
  // The label carries the 1 from the reply's level_progress, yet the request is for level 4, one
  // past the three levels that InLevel() lists.
  game.Tap("Chơi Tiếp Lv.1");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("level", 4));
}

TEST(Puzzle, IsPlayedFromItsTileAndBackAndRemembersTheProgress) {
  const DataFolder folder;
  // Both games below use this folder. The first is closed at the end of its block before the
  // second opens and reads what it saved.
  const DriverOptions options{.dataDir = folder.Path()};
  {
    Driver game = Driver::Local("lobby", options);
    const auto tap = [&game](std::string_view target) {
      game.Tap(target);
      game.Wait(0.5, 20);
    };
    tap("batchu");
    tap("1");
    tap("piece_help");
    EXPECT_EQ(game.Find("piece_letters").ChildCount(), 12);
    EXPECT_EQ(game.Text("gold"), "998.000");
    // Three pieces are enough: the main word can be solved while others are still covered.
    for (const int piece : {0, 4, 2}) {
      tap(fmt::format("covers/{}", piece));
      Spell(game, "piece", 1, piece);
      game.Wait(7, 10);
      EXPECT_FALSE(game.Sees(fmt::format("covers/{}", piece)));
      EXPECT_TRUE(game.Sees("piece_description"));
    }
    for (const int level : {1, 2}) {
      Spell(game, "main", level, kMainWord);
      game.Wait(8, 10);
      tap(fmt::format("Chơi Tiếp Lv.{}", level + 1));
      EXPECT_THAT(game.Texts(), Contains(fmt::format("Level {}", level + 1)));
    }
    const server::Account account = game.LocalServer().Accounts().Get(Config.__USER_ID__);
    // Three pieces at 100 each, then 1000 for level 1 and 1200 for level 2.
    EXPECT_EQ(account.diamond, server::kStartDiamond + 3 * 100 + 1000 + 1200);
    EXPECT_EQ(Config.__DIAMOND__, account.diamond);
    EXPECT_EQ(Config.__MONEY__, account.money);

    for (const char* target : {"back", "back", "ok"}) tap(target);
    EXPECT_TRUE(game.Sees("LobbyPanel"));
    EXPECT_FALSE(game.Mask());
    EXPECT_THAT(game.Rejected(), IsEmpty());
  }
  {
    Driver game = Driver::Local("puzzle", options);
    game.Wait(2, 20);
    // Level 1 was solved with three of its pieces and earns 2 stars; level 2, by its main word
    // alone, earns 1.
    EXPECT_EQ(StarsIn(game.Find("levels").Find("1")), 2);
    EXPECT_EQ(StarsIn(game.Find("levels").Find("2")), 1);
    // Solving level 2 opened level 3, which is as far as the player got, so level 4 is still
    // locked.
    EXPECT_TRUE(game.Find("levels").Find("3").Child(0).Active());
    EXPECT_FALSE(game.Find("levels").Find("4").Child(0).Active());
  }
}

}  // namespace
}  // namespace zv
