/*
 * Builds the answer cells and the offered letters of a question, and moves letters between the
 * two. A filled answer cell keeps in link_id the index of its letter in listCellChar, and that
 * letter stays hidden until TakeBack undoes the link. Taps on either row end in the selection,
 * m_SelectedId, which decides the cell that takes the next letter. Once no cell is empty, the
 * joined word goes to onSpelt.
 */
#include "games/puzzle/word_board.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/util/format_money.h"
#include "core/util/utils_function.h"
#include "engine/text/unicode.h"
#include "games/puzzle/tile_layout.h"

namespace zv {
namespace {

bool IsEmpty(const Handle<BatChuCellData>& cell) { return cell->link_id == BatChuCellData::kNoLink; }

void Arrange(const Node& grid, const TileLayout& layout) {
  grid.SetScale(layout.scale);
  // Places are matched to children by index, so the node needs one child for each letter laid out,
  // gaps included.
  for (int i = 0; i < grid.ChildCount(); ++i) grid.Child(i).SetPosition(layout.places[i]);
}

}  // namespace

void WordBoard::Show(const PuzzleQuestion& question, std::string_view heading) {
  // Set before CreateKeyWord, which builds its cells by this flag.
  m_Complete = question.complete;
  enableHelp = Config.__MONEY__ >= question.helpPrice;
  txtMoneyHelp->SetText(
      fmt::format("[{}]{}[-]", enableHelp ? "FFFF00" : "FF0000", FormatMoney::formatShorter(question.helpPrice)));
  LoadPicture(question.url);
  CreateKeyWord(question.pattern);
  CreateKeyWordListChar(question.letters);
  title->SetText(heading);
  reward->SetText(fmt::format("Phần thưởng [DB940D]{}[-]", Dotted(question.reward)));

  gridListChar.SetActive(!m_Complete);
  btnHelp.SetActive(!m_Complete);
  txt_description->SetText(question.description).Owner().SetActive(m_Complete);
}

// The last question's picture must not stand over this one's word while the download runs.
void WordBoard::LoadPicture(const std::string& url) {
  // The blank goes up only when the address changes, so showing the same question again keeps its
  // picture.
  if (std::exchange(m_Url, url) != url) img_url->SetPicture("puzzle/blank");
  UtilsFunction::LoadSpriteImageFromUrl(url, img_url.Owner());
}

void WordBoard::CreateKeyWord(std::u32string_view pattern) {
  grid.DestroyChildren();
  listCell.clear();
  for (int i = 0; i < std::ssize(pattern); ++i) {
    const Handle<BatChuCellData> cell = AddAnswerCell(grid, i, m_Complete);
    cell->SetCell(i, FromLetters(pattern.substr(i, 1)), BatChuCellData::kNoLink);
    // A gap keeps its hidden node as a spacer but stays out of listCell, so ids may skip: "AB_CD"
    // gives 0, 1, 3, 4. Cells are therefore found by id, not by position.
    if (!cell.Owner().SetActive(pattern[i] != kWordGap).Active()) continue;
    ui::Tappable(cell.Owner(), kCellPitch, [this, cell] { KeyWordOnClick(*cell); });
    listCell.push_back(cell);
    // The new cell holds no letter, so TakeBack returns before it touches listCellChar, which
    // still has the last question's letters.
    if (i == 0) KeyWordOnClick(*cell);
  }
  Arrange(grid, LayOutTiles(pattern, kCellPitch, kCellsRoom));
}

void WordBoard::CreateKeyWordListChar(std::u32string_view letters) {
  gridListChar.DestroyChildren();
  listCellChar.clear();
  for (int i = 0; i < std::ssize(letters); ++i) {
    const Handle<BatChuCellData> letter = listCellChar.emplace_back(AddOfferedLetter(gridListChar, i));
    letter->SetCell(i, FromLetters(letters.substr(i, 1)), BatChuCellData::kNoLink);
    ui::Tappable(letter.Owner(), kLetterPitch, [this, letter] { KeyWordListCharOnClick(*letter); });
  }
  // No offered letter is a gap, whatever it is.
  Arrange(gridListChar, LayOutTiles(std::u32string(letters.size(), U'A'), kLetterPitch, kLettersRoom));
}

void WordBoard::PlayTick() const {
  // Selecting the first cell is silent, which keeps Show and the last step of StartOver quiet.
  if (!listCell.empty() && m_SelectedId != listCell.front()->id) PlaySound("on_turn");
}

void WordBoard::TakeBack(BatChuCellData& cell) const {
  if (cell.link_id == BatChuCellData::kNoLink) return;
  listCellChar[std::exchange(cell.link_id, BatChuCellData::kNoLink)].Owner().SetActive(true);
  cell.SetText("");
}

void WordBoard::KeyWordOnClick(BatChuCellData& cell) {
  onTouched();
  m_SelectedId = cell.id;
  PlayTick();
  for (const auto& each : listCell) each->selected.SetActive(each->id == m_SelectedId);
  TakeBack(cell);
}

void WordBoard::KeyWordListCharOnClick(const BatChuCellData& letter) {
  onTouched();
  PlayTick();
  for (const auto& cell : listCell) {
    if (cell->id != m_SelectedId) continue;
    // The cell's former letter must return to the offer first, or it would stay hidden with no
    // cell linked to it.
    TakeBack(*cell);
    cell->link_id = letter.id;
    cell->SetText(letter.txt);
    letter.Owner().SetActive(false);
  }
  // With every cell full the selection stays, so another letter replaces this one and the word is
  // reported again.
  if (const auto empty = std::ranges::find_if(listCell, IsEmpty); empty != listCell.end()) KeyWordOnClick(**empty);
  UpdateCellResult();
}

void WordBoard::UpdateCellResult() const {
  // any_of is false for an empty list, so without the first test a board with no cells would
  // report an empty word.
  if (listCell.empty() || std::ranges::any_of(listCell, IsEmpty)) return;
  std::string word;
  for (const auto& cell : listCell) word += cell->txt;
  onSpelt(word);
}

void WordBoard::ShowMarks(bool right, float seconds) const {
  for (const auto& cell : listCell) cell->ShowResult(right, seconds);
}

void WordBoard::StartOver() {
  // Goes from back to front so that the first cell ends up selected.
  for (auto cell = listCell.rbegin(); cell != listCell.rend(); ++cell) KeyWordOnClick(**cell);
  // The player may have moved on to a solved piece meanwhile, whose description stands in the letters' place.
  gridListChar.SetActive(!m_Complete);
}

}  // namespace zv
