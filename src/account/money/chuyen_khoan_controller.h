// The transfer board: gold or diamonds for another player. The lobby shows the server's answer.
#pragma once

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace zv {

class ChuyenKhoanController : public Component {
 public:
  static constexpr int kGold = 0;
  static constexpr int kDiamond = 1;

  // Back to gold; what has been typed stays.
  void OpenBoard();
  void UpdateUI() const;
  void SelectTK(const Node& item, const Node& chooser);
  void OkButton();

  int typeMoney = -1;
  int money = 0;
  Handle<InputField> userNameInput;
  Handle<InputField> moneyInput;
  Handle<InputField> noidungInput;
  // Its three children are labels in the colours for gold, for diamonds and for no choice.
  Handle<Label> chonTkLabel;
};

// Adds the closed board "transfer_board".
Handle<ChuyenKhoanController> AddTransferBoard(const Node& lobby);

}  // namespace zv
