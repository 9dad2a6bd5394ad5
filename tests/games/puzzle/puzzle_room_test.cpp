/*
 * Drives the puzzle room of the local server with a fake player and compares its replies with the
 * levels loaded from the assets. The fixture joins the room, Ask() requests a question or a hint,
 * and Answer() submits a spelling. One test solves the whole game with the hints used up, the
 * other collects requests that must be refused without touching the balance. Levels have to be
 * solved in order, because a later one stays locked until the one before it is finished.
 */
#include "localserver/puzzle/puzzle_room.h"

#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/text/unicode.h"
#include "tests/localserver/fake_player.h"

namespace zv::server::puzzle {
namespace {

class PuzzleServer : public testing::Test {
 protected:
  // The member order matters: player is built with server, so server has to be declared first.
  PuzzleServer() {
    player.Join("batchu_0");
    player.Send("bat_chu.bat_chu_join_room");
  }

  // Selecting a piece and asking for a hint are answered with the same message as opening a level,
  // hence the fixed name in Take().
  ParamObject Ask(const std::string& command, int level, int piece = 0) {
    player.Send("bat_chu." + command, ParamObject().PutInt("level", level).PutInt("pice", piece));
    return player.Take("bat_chu_play_level");
  }

  // The main word has a command of its own; the modulo keeps pice within the pieces when word is
  // kMainWord.
  bool Answer(int level, int word, const std::string& spelling) {
    const std::string name = word == kMainWord ? "bat_chu_answer_m" : "bat_chu_answer_c";
    player.Send("bat_chu." + name,
                ParamObject().PutInt("level", level).PutInt("pice", word % kPieces).PutString("key_word", spelling));
    return player.Take(name).GetBool("is_success");
  }

  Server server{{.assetsDir = AssetsDir()}};
  FakePlayer player{server, "an"};
  const std::vector<Level> levels = LoadLevels(AssetsDir());
};

// Sorts whole letters rather than bytes, so that accented ones stay intact and two words can be
// compared regardless of order.
std::u32string Sorted(std::string_view text) {
  std::u32string letters = ToLetters(text);
  std::ranges::sort(letters);
  return letters;
}

TEST_F(PuzzleServer, EveryWordHasItsPictureKeepsItsSecretAndCanBeSpeltAfterEveryHint) {
  ASSERT_GE(levels.size(), 8U);
  for (int level = 1; level <= std::ssize(levels); ++level) {
    ASSERT_EQ(Ask("bat_chu_play_level", level).GetObject("main").GetInt("id"), level);
    for (int word = 0; word <= kMainWord; ++word) {
      // Level numbers start at 1, the vector at 0.
      const Word& text = levels[level - 1][word];
      SCOPED_TRACE(text.answer);
      const char* key = word == kMainWord ? "main" : "component";
      ParamObject question = Ask("bat_chu_select_pice", level, word % kPieces).GetObject(key);
      EXPECT_TRUE(server.Fetch(question.GetString("url").substr(server.Options().baseUrl.size())));
      EXPECT_THAT(question.GetString("key_word"), testing::MatchesRegex("[ _]+"));
      // The pattern holds only spaces and underscores, one byte each, so its size can be compared
      // with the number of letters.
      EXPECT_EQ(question.GetString("key_word").size(), ToLetters(text.answer).size());
      EXPECT_EQ(question.GetString("description"), "");

      for (int hint = 0; hint < text.MostHints(); ++hint) {
        const size_t before = question.GetString("key_word_list").size();
        question = Ask(word == kMainWord ? "help_m" : "help_c", level, word % kPieces).GetObject(key);
        EXPECT_LT(question.GetString("key_word_list").size(), before);
      }
      // After the last hint exactly the letters of the word remain, but they must not already
      // stand in the right order.
      EXPECT_EQ(Sorted(question.GetString("key_word_list")), Sorted(text.Spelling()));
      EXPECT_NE(question.GetString("key_word_list"), text.Spelling());
      EXPECT_TRUE(Answer(level, word, text.Spelling()));
    }
    // The main word is the last of the loop, so the result comes once all pieces are solved. The
    // hints taken do not cost a star.
    EXPECT_EQ(player.Take("show_level_result").GetInt("star"), 3);
  }
}

TEST_F(PuzzleServer, RefusesWithAMessageAndNoCharge) {
  const std::string first = levels[0][0].Spelling();
  Ask("bat_chu_play_level", 1);
  ASSERT_TRUE(Answer(1, 0, first));
  // Uses up the hints of piece 1. The balance is set only afterwards, since hints are paid for,
  // and ends one short of a main hint.
  for (int hint = 0; hint < levels[0][1].MostHints(); ++hint) Ask("help_c", 1, 1);
  player.SetBalance(kMainHintPrice - 1, 0);

  // In order: a locked level, a level that does not exist, a piece past the last, a hint in a
  // locked level, for a solved word, for one without hints left, for a negative piece, and one
  // that is too expensive.
  const std::tuple<const char*, int, int> refused[] = {{"bat_chu_play_level", 2, 0},
                                                       {"bat_chu_play_level", 0, 0},
                                                       {"bat_chu_select_pice", 1, 6},
                                                       {"help_c", 2, 0},
                                                       {"help_c", 1, 0},
                                                       {"help_c", 1, 1},
                                                       {"help_c", 1, -1},
                                                       {"help_m", 1, 0}};
  for (const auto& [command, level, piece] : refused) {
    const ParamObject reply = Ask(command, level, piece);
    EXPECT_FALSE(reply.GetBool("is_success")) << command << level << piece;
    EXPECT_NE(reply.GetString("message"), "");
  }
  // An already solved word, a wrong spelling, and a correct one in a locked level. The diamonds
  // staying at 0 show that the solved word does not pay twice.
  EXPECT_FALSE(Answer(1, 0, first));
  EXPECT_FALSE(Answer(1, 1, first));
  EXPECT_FALSE(Answer(2, 0, levels[1][0].Spelling()));
  EXPECT_EQ(player.Money(), kMainHintPrice - 1);
  EXPECT_EQ(player.Diamond(), 0);
}

}  // namespace
}  // namespace zv::server::puzzle
