// An answer cell or an offered letter.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/label.h"

namespace zv {

class BatChuCellData : public Component {
 public:
  static constexpr int kNoLink = -1;

  void SetCell(int cellId, std::string_view text, int linkId);
  void SetText(std::string_view text);
  // Shows the right or the wrong mark for a while.
  void ShowResult(bool isCorrect, float dTime);

  // The position in the pattern, gaps counted, or among the offered letters.
  int id = 0;
  std::string txt;
  // The id of the offered letter that an answer cell holds.
  int link_id = kNoLink;

  Handle<Label> label;
  // Only an answer cell has these.
  Node selected, correct, incorrect;

 private:
  void OnFrame(float delta) override;
  void HideMarks() const;

  float delayShowResult = -1;
};

inline constexpr Vec2 kCellPitch{52, 60};
inline constexpr Vec2 kLetterPitch{66, 64};

Handle<BatChuCellData> AddAnswerCell(const Node& grid, int id, bool solved);
Handle<BatChuCellData> AddOfferedLetter(const Node& grid, int id);

}  // namespace zv
