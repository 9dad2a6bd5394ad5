/*
 * Makes the tiles of the word puzzle and runs the marks on them. AddTile builds what answer cells
 * and offered letters share, and AddAnswerCell adds the three mark nodes. ShowResult turns one
 * mark on and sets a countdown, which OnFrame runs down until HideMarks clears it.
 */
#include "games/puzzle/bat_chu_cell_data.h"

#include "core/ui/pieces.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

constexpr TextStyle kLetter = ui::kHeading.Sized(30).Plain();

Handle<BatChuCellData> AddTile(const Node& grid, int id, const Picture& ground, const TextStyle& style) {
  const Node node = ui::Image(grid, std::to_string(id), {0, 0}, ground).Owner();
  Handle<BatChuCellData> cell = node.Add<BatChuCellData>();
  cell->label = ui::Text(node, "label", {0, -1}, "", style);
  return cell;
}

}  // namespace

void BatChuCellData::SetCell(int cellId, std::string_view text, int linkId) {
  id = cellId;
  link_id = linkId;
  SetText(text);
  HideMarks();
}

void BatChuCellData::SetText(std::string_view text) {
  txt = text;
  label->SetText(text);
}

// A time of zero or less starts no countdown, so the mark stays until SetCell or another
// ShowResult changes it.
void BatChuCellData::ShowResult(bool isCorrect, float dTime) {
  correct.SetActive(isCorrect);
  incorrect.SetActive(!isCorrect);
  delayShowResult = dTime;
}

void BatChuCellData::OnFrame(float /*delta*/) {
  if (delayShowResult <= 0) return;
  // Real time is used here, so slowing or pausing the game's clock does not hold the marks up.
  delayShowResult -= Stage::Current().UnscaledDelta();
  if (delayShowResult <= 0) HideMarks();
}

void BatChuCellData::HideMarks() const {
  correct.SetActive(false);
  incorrect.SetActive(false);
}

// The solved flag only picks the background. The marks start hidden.
Handle<BatChuCellData> AddAnswerCell(const Node& grid, int id, bool solved) {
  Handle<BatChuCellData> cell = AddTile(grid, id, solved ? "puzzle/cell_solved" : "puzzle/cell", kLetter);
  cell->label->SetDepth(1);  // over the marks
  const auto addMark = [&cell](std::string_view name, const Picture& picture) {
    return ui::Image(cell.Owner(), name, {0, 0}, picture).Owner().SetActive(false);
  };
  cell->selected = addMark("selected", "puzzle/cell_selected");
  cell->correct = addMark("correct", "puzzle/cell_right");
  cell->incorrect = addMark("incorrect", "puzzle/cell_wrong");
  return cell;
}

Handle<BatChuCellData> AddOfferedLetter(const Node& grid, int id) {
  return AddTile(grid, id, "puzzle/letter", kLetter.Colored(ui::kOnGold));
}

}  // namespace zv
