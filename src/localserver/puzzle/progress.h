// How far each player has come in the puzzle.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "localserver/database.h"
#include "localserver/puzzle/levels.h"

namespace zv::server::puzzle {

struct WordProgress {
  bool solved = false;
  int hints = 0;
};

struct LevelProgress {
  std::array<WordProgress, kPieces + 1> words;

  bool Complete() const { return words[kMainWord].solved; }
  std::vector<int> SolvedPieces() const;
  // The first piece that is not solved, looking on from `from` and around; nothing when all are.
  std::optional<int> OpenPiece(int from = 0) const;
  // None until the main word is solved; then one, two with half the pieces, and three with them all.
  int Stars() const;
};

class ProgressStore {
 public:
  explicit ProgressStore(Database& database);

  // The unlocked levels, from level 1: each that is complete opens the next, up to `levelCount`.
  std::vector<LevelProgress> Unlocked(int account, int levelCount);
  void Save(int account, int level, int word, const WordProgress& progress);

 private:
  Database& m_Database;
};

}  // namespace zv::server::puzzle
