// The puzzle's replies as plain values. Reading one throws ParamError if it cannot be shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wire/param_object.h"

namespace zv {

struct PuzzleQuestion {
  int id = 0;  // a piece's number, or the level's for the main word
  std::string url;
  std::u32string pattern;
  std::u32string letters;
  bool complete = false;
  std::string description;
  int64_t reward = 0;
  int helpPrice = 0;
};

struct PuzzleLevel {
  PuzzleQuestion piece;
  PuzzleQuestion main;
  std::vector<int> uncovered;
};

struct PuzzleAnswer {
  bool right = false;
  std::string message;
  // Of a right answer.
  int diamondWin = 0;
  int64_t money = 0;
  int64_t diamond = 0;
  // Of a piece's right answer.
  int piece = 0;
  int nextPiece = 0;
};

struct PuzzleResult {
  int diamondWin = 0;
  std::vector<int> pieces;
  int stars = 0;
  std::vector<int> levelStars;
  // The last level that is not complete, or 1.
  int nextLevel = 1;
};

// The stars of each unlocked level, from level 1.
std::vector<int> ReadLevelStars(const ParamObject& params);
PuzzleLevel ReadPuzzleLevel(const ParamObject& params);
PuzzleAnswer ReadMainAnswer(const ParamObject& params);
PuzzleAnswer ReadPieceAnswer(const ParamObject& params);
PuzzleResult ReadPuzzleResult(const ParamObject& params);

}  // namespace zv
