/*
 * Turns the puzzle's replies into plain records, so that the screen need not know the wire's keys.
 * A question is read from its own object plus the reward and price that lie beside it in the
 * level. An answer is read in two steps, with the fields common to both kinds first and the
 * piece's own after them.
 */
#include "games/puzzle/records.h"

#include "engine/text/unicode.h"

namespace zv {
namespace {

constexpr size_t kMostLetters = 100;

std::u32string ReadLetters(const ParamObject& params, std::string_view key) {
  std::u32string letters = ToLetters(params.GetString(key));
  // The limit counts letters after decoding, not bytes, so accented text is not cut short by it.
  Require(letters.size() <= kMostLetters, key, "is too long");
  return letters;
}

PuzzleQuestion ReadQuestion(const ParamObject& params, int64_t reward, int helpPrice) {
  PuzzleQuestion question{.id = params.GetInt("id"), .reward = reward, .helpPrice = helpPrice};
  question.url = params.GetString("url");
  question.pattern = ReadLetters(params, "key_word");
  question.letters = ReadLetters(params, "key_word_list");
  question.complete = params.GetBool("complete");
  // The description is asked for only once the question is solved, and stays empty until then.
  if (question.complete) question.description = params.GetString("description");
  return question;
}

}  // namespace

std::vector<int> ReadLevelStars(const ParamObject& params) {
  std::vector<int> stars;
  // The place in the list stands for the level: entry 0 is level 1.
  for (const ParamObject& entry : params.GetArray("level_progress")) stars.push_back(entry.GetInt("total_star"));
  return stars;
}

PuzzleLevel ReadPuzzleLevel(const ParamObject& params) {
  PuzzleLevel level;
  level.piece =
      ReadQuestion(params.GetObject("component"), params.GetLong("reward_pice"), params.GetInt("money_help_c"));
  level.main = ReadQuestion(params.GetObject("main"), params.GetLong("reward_level"), params.GetInt("money_help_m"));
  level.uncovered = params.GetIntArray("pices_unlock");
  return level;
}

PuzzleAnswer ReadMainAnswer(const ParamObject& params) {
  PuzzleAnswer answer{.right = params.GetBool("is_success"), .message = params.GetString("message")};
  // A wrong answer ends here with its message, and its amounts stay 0.
  if (!answer.right) return answer;
  answer.diamondWin = params.GetInt("diamond_win");
  answer.money = params.GetLong("money");
  answer.diamond = params.GetLong("diamond");
  return answer;
}

PuzzleAnswer ReadPieceAnswer(const ParamObject& params) {
  PuzzleAnswer answer = ReadMainAnswer(params);
  // The piece numbers are read only from a right answer.
  if (!answer.right) return answer;
  answer.piece = params.GetInt("current_pice");
  answer.nextPiece = params.GetInt("next_pice");
  return answer;
}

PuzzleResult ReadPuzzleResult(const ParamObject& params) {
  PuzzleResult result{.diamondWin = params.GetInt("diamond_win"), .stars = params.GetInt("star")};
  result.pieces = params.GetIntArray("pices");
  for (const ParamObject& entry : params.GetArray("level_progress")) {
    // A missing star count is taken as 0 here, whereas ReadLevelStars has no such default.
    result.levelStars.push_back(entry.GetIntOr("total_star", 0));
    // Later entries overwrite earlier ones: with levels 1 and 2 complete and 3 not, this gives 3.
    // If all are complete it stays 1.
    if (entry.GetInt("mission_complete") == 0) result.nextLevel = entry.GetInt("level");
  }
  return result;
}

}  // namespace zv
