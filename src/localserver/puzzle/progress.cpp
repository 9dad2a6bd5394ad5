/*
 * Keeps each account's solved words and hints in the database and works out from them which levels
 * are open. Unlocked reads the rows back level by level, and Save writes one word's row. Levels
 * are numbered from 1 in the table, and a word without a row keeps its default progress.
 */
#include "localserver/puzzle/progress.h"

namespace zv::server::puzzle {
namespace {

constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS puzzle_words (
    account INTEGER NOT NULL REFERENCES accounts(id),
    level   INTEGER NOT NULL,
    word    INTEGER NOT NULL,
    solved  INTEGER NOT NULL,
    hints   INTEGER NOT NULL,
    PRIMARY KEY (account, level, word)
  ))sql";

}  // namespace

std::vector<int> LevelProgress::SolvedPieces() const {
  std::vector<int> solved;
  for (int piece = 0; piece < kPieces; ++piece) {
    if (words[piece].solved) solved.push_back(piece);
  }
  return solved;
}

// Searches from the given piece and wraps round: from 4 it tries 4, 5, 0, 1, 2, 3.
std::optional<int> LevelProgress::OpenPiece(int from) const {
  for (int step = 0; step < kPieces; ++step) {
    if (const int piece = (from + step) % kPieces; !words[piece].solved) return piece;
  }
  return std::nullopt;
}

int LevelProgress::Stars() const {
  // A complete level has 1 star with up to 2 pieces solved, 2 with 3 to 5, and 3 with all 6.
  return Complete() ? 1 + static_cast<int>(SolvedPieces().size()) / (kPieces / 2) : 0;
}

ProgressStore::ProgressStore(Database& database) : m_Database(database) { database.AddSchema(kSchema); }

std::vector<LevelProgress> ProgressStore::Unlocked(int account, int levelCount) {
  std::vector<LevelProgress> levels;
  // The level is added before the query, so the size is its number, and the first level is open
  // even without any progress. Each complete level opens the next one, up to the count.
  do {
    LevelProgress& level = levels.emplace_back();
    for (const Row& row :
         m_Database.Query("SELECT word, solved, hints FROM puzzle_words WHERE account = ? AND level = ?", account,
                          std::ssize(levels))) {
      level.words.at(row.Int(0)) = {row.Int(1) != 0, row.Int(2)};
    }
  } while (levels.back().Complete() && std::ssize(levels) < levelCount);
  return levels;
}

// Replaces the word's whole row, so the progress must carry both the solved flag and the hints.
void ProgressStore::Save(int account, int level, int word, const WordProgress& progress) {
  m_Database.Run("INSERT OR REPLACE INTO puzzle_words VALUES (?, ?, ?, ?, ?)", account, level, word,
                 progress.solved ? 1 : 0, progress.hints);
}

}  // namespace zv::server::puzzle
