/*
 * Loads the puzzle's levels and derives what a player sees of a word: its blank or solved pattern,
 * and a mix of its letters with wrong ones. Text is handled by UTF-8 character, since a marked
 * letter takes several bytes. Offer, MostHints and WrongLetterCount share one count of wrong
 * letters, so that the hints run out just when the wrong letters do.
 */
#include "localserver/puzzle/levels.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "localserver/files.h"
#include "localserver/random.h"
#include "wire/utf8.h"

namespace zv::server::puzzle {
namespace {

constexpr int kLettersOffered = 16;
constexpr int kLeastWrongLetters = 4;
constexpr int kRemovedByHint = 4;
// Marked vowels are among them, or the answer's own would give themselves away.
constexpr std::string_view kWrongLetters = "ABCDĐEGHIKLMNOPQRSTUVXYÀÁẢẠĂÂẤẦÉÊẾỆÍÌÒÓÔỐỒƠỜÚÙƯỪỬ";

// The views point into the text passed in, which must outlive them.
std::vector<std::string_view> LettersOf(std::string_view text) {
  std::vector<std::string_view> letters;
  while (!text.empty()) text.remove_prefix(letters.emplace_back(wire::FirstCharacters(text, 1)).size());
  return letters;
}

// An answer of 10 letters gets 6 wrong ones; one of 14 still gets 4, for 18 in all.
int WrongLetterCount(const Word& word) {
  return std::max(kLettersOffered - static_cast<int>(wire::CountCharacters(word.Spelling())), kLeastWrongLetters);
}

Word ReadWord(const nlohmann::json& word) { return {word.at("answer"), word.at("description")}; }

}  // namespace

std::string Word::Spelling() const {
  std::string spelling = answer;
  std::erase(spelling, ' ');
  return spelling;
}

std::string Word::Pattern(bool solved) const {
  std::string pattern;
  // "AN NA" gives "AN_NA" when solved, and otherwise two blanks, "_" and two blanks.
  for (const std::string_view letter : LettersOf(answer)) pattern += letter == " " ? "_" : solved ? letter : " ";
  return pattern;
}

std::string Word::Offer(uint64_t seed, int hints) const {
  Random chance(seed);
  const std::string spelling = Spelling();
  std::vector<std::string_view> letters = LettersOf(spelling);
  std::vector<std::string_view> wrong = LettersOf(kWrongLetters);
  // Without the answer's own letters in this list, the hints below can erase by letter and never
  // touch the answer.
  std::erase_if(wrong, [&letters](std::string_view letter) { return std::ranges::count(letters, letter) > 0; });
  chance.Shuffle(wrong);
  wrong.resize(WrongLetterCount(*this));
  letters.insert(letters.end(), wrong.begin(), wrong.end());
  chance.Shuffle(letters);

  // Letters go only after both shuffles, so a hint leaves the others in their order. Of 6 wrong
  // letters the first hint takes 4 and the second the last 2.
  const int removed = std::min(hints * kRemovedByHint, WrongLetterCount(*this));
  for (int i = 0; i < removed; ++i) std::erase(letters, wrong[i]);
  std::string offer;
  for (const std::string_view letter : letters) offer += letter;
  return offer;
}

// Rounds up: 6 wrong letters need (6 + 3) / 4 = 2 hints.
int Word::MostHints() const { return (WrongLetterCount(*this) + kRemovedByHint - 1) / kRemovedByHint; }

std::vector<Level> LoadLevels(const std::filesystem::path& assetsDir) {
  std::vector<Level> levels;
  for (const auto& entry : nlohmann::json::parse(ReadFile(assetsDir / "puzzle/levels.json").value())) {
    Level& level = levels.emplace_back();
    for (int piece = 0; piece < kPieces; ++piece) level[piece] = ReadWord(entry.at("pieces").at(piece));
    level[kMainWord] = ReadWord(entry.at("main"));
  }
  return levels;
}

}  // namespace zv::server::puzzle
