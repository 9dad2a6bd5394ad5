// The puzzle's words, and what a player is shown of one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::server::puzzle {

inline constexpr int kPieces = 6;
// A level's words are numbered: its pieces from 0, and then the main word.
inline constexpr int kMainWord = kPieces;

struct Word {
  std::string answer;  // in capitals with their marks, and blanks between its words
  std::string description;

  // The answer as a player sends it: without its blanks.
  std::string Spelling() const;
  // One character a cell and "_" between words; the cells are blank unless `solved`.
  std::string Pattern(bool solved) const;
  // The answer's letters among wrong ones, in an order that is always the same for one seed. Each hint takes some wrong
  // ones away.
  std::string Offer(uint64_t seed, int hints) const;
  // After this many no wrong letter is left.
  int MostHints() const;
};

using Level = std::array<Word, kPieces + 1>;

// Throws if the file is missing or malformed.
std::vector<Level> LoadLevels(const std::filesystem::path& assetsDir);

}  // namespace zv::server::puzzle
