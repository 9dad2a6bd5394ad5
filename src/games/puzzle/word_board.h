// One of the two questions of an open level, the piece's or the main one: a picture, and a word spelt letter by letter.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/pieces.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/puzzle/bat_chu_cell_data.h"
#include "games/puzzle/records.h"

namespace zv {

inline constexpr Vec2 kCellsRoom{580, 113};
inline constexpr Vec2 kLettersRoom{580, 130};

class WordBoard : public Component {
 public:
  void Show(const PuzzleQuestion& question, std::string_view heading);
  // Whether the player had the gold for a hint when the question was shown.
  bool CanAffordHelp() const { return enableHelp; }

  // Selects the cell, and takes back the letter that it holds.
  void KeyWordOnClick(BatChuCellData& cell);
  // Puts the letter into the selected cell, and moves on to the first empty one.
  void KeyWordListCharOnClick(const BatChuCellData& letter);

  void HideLetters() const { gridListChar.SetActive(false); }
  void ShowMarks(bool right, float seconds) const;
  // After a wrong answer.
  void StartOver();

  ui::Action onTouched;
  // Every cell has been filled.
  std::function<void(const std::string& word)> onSpelt;

  Handle<Label> title, reward, txtMoneyHelp, txt_description;
  Handle<Sprite> img_url;
  Node grid, gridListChar, btnHelp;

 private:
  using Cells = std::vector<Handle<BatChuCellData>>;

  void LoadPicture(const std::string& url);
  void CreateKeyWord(std::u32string_view pattern);
  void CreateKeyWordListChar(std::u32string_view letters);
  void PlayTick() const;
  void TakeBack(BatChuCellData& cell) const;
  void UpdateCellResult() const;

  Cells listCell;  // without the gaps
  Cells listCellChar;
  int m_SelectedId = 0;
  bool enableHelp = false;
  bool m_Complete = false;
  std::string m_Url;
};

}  // namespace zv
