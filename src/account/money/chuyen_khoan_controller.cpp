/*
 * Checks the transfer form and sends it to the server. The kind of money is a number that serves
 * several ends: it names the drop-down's items, picks the text and the colour in UpdateUI and goes
 * out in the message as "type". SelectTK reads it back from the tapped item's name. UpdateUI needs
 * the colour labels under chonTkLabel, so AddTransferBoard creates them before its call to
 * OpenBoard.
 */
#include "account/money/chuyen_khoan_controller.h"

#include <sstream>

#include "account/money/drop_down.h"
#include "core/audio/audio_manager.h"
#include "core/net/connector.h"
#include "core/ui/toast.h"
#include "engine/text/unicode.h"

namespace zv {
namespace {

constexpr int kShortestReceiver = 3;
constexpr int kLeastAmount = 10'000;
constexpr int kNoChoice = 2;
// Indexed by kGold, kDiamond and kNoChoice, as is kKindColors, so both arrays must keep this
// order.
constexpr std::string_view kKindNames[] = {"Vàng", "Kim Cương", "Chọn tài khoản"};
constexpr Color kKindColors[] = {ui::kPaleGold, Color::Hex(0x7FDBFF), ui::kMuted};

// Accepts one whole number with nothing but white space around it. "10.000" reads 10, then finds
// the dot and gives nothing; so do an empty text and a number too large for int, on which the
// first read fails.
std::optional<int> ParseAmount(const std::string& text) {
  std::istringstream stream(text);
  int amount = 0;
  char more = 0;
  return stream >> amount && !(stream >> more) ? std::optional(amount) : std::nullopt;
}

}  // namespace

void ChuyenKhoanController::OpenBoard() {
  typeMoney = kGold;
  money = 0;
  UpdateUI();
}

void ChuyenKhoanController::UpdateUI() const {
  // Every other type, such as the initial -1, falls back to the entry for no choice, which keeps
  // the index within the array.
  const int kind = typeMoney == kGold || typeMoney == kDiamond ? typeMoney : kNoChoice;
  chonTkLabel->SetText(kKindNames[kind]).SetTextColor(chonTkLabel.Owner().Child(kind).Get<Label>()->Style().color);
}

void ChuyenKhoanController::SelectTK(const Node& item, const Node& chooser) {
  typeMoney = NameAsNumber(item);
  chooser.SetActive(false);
  UpdateUI();
  PlayClick();
}

void ChuyenKhoanController::OkButton() {
  PlayClick();
  const std::string receiver = userNameInput->Text();
  const std::string message = noidungInput->Text();
  // The checks run in order and the first that fails shows its message and ends the method, so
  // nothing is sent and `money` keeps its value.
  if (typeMoney < 0) return ShowToast("Bạn chưa chọn tài khoản!");
  // Counts UTF-16 units instead of bytes: "ạ" takes three bytes in UTF-8 but counts once.
  if (Utf16Length(receiver) < kShortestReceiver) return ShowToast("Tên tài khoản người nhận phải có ít nhất 3 ký tự!");
  if (moneyInput->Text().empty()) return ShowToast("Bạn chưa nhập số lượng cần chuyển!");
  if (message.empty()) return ShowToast("Bạn chưa nhập nội dung chuyển khoản!");
  const std::optional<int> amount = ParseAmount(moneyInput->Text());
  if (!amount) return ShowToast("Số lượng chuyển không hợp lệ!");
  if (*amount < kLeastAmount) return ShowToast("Số!");
  money = *amount;
  SendMessage("lobby.transaction_money_user", ParamObject()
                                                  .PutString("user_name", receiver)
                                                  .PutInt("type", typeMoney)
                                                  .PutInt("money", money)
                                                  .PutString("message_content", message));
}

Handle<ChuyenKhoanController> AddTransferBoard(const Node& lobby) {
  constexpr float kFieldX = 96;
  constexpr float kTitleX = -330;
  constexpr Vec2 kFieldSize{470, 58};

  const Node board = ui::ModalBoard(lobby, "transfer_board", {760, 520}, "CHUYỂN KHOẢN");
  auto transfer = board.Add<ChuyenKhoanController>();
  const auto field = [&](std::string_view name, float y, std::string_view title, FieldOptions options) {
    AddFieldTitle(board, {kTitleX, y}, title);
    return ui::Field(board, name, {kFieldX, y}, kFieldSize, std::move(options));
  };

  AddFieldTitle(board, {kTitleX, 170}, "Loại tiền");
  const DropDown kind(board, "transfer_kind", {kFieldX, 170}, kFieldSize.x, 2);
  // Captures the list node and not `kind`, which is gone when this function returns.
  kind.button->SetOnClick([list = kind.list] { ToggleShown(list); });
  for (const int type : {ChuyenKhoanController::kGold, ChuyenKhoanController::kDiamond}) {
    kind.AddItem(std::to_string(type), kKindNames[type],
                 [transfer, list = kind.list](const Node& item) { transfer->SelectTK(item, list); });
  }
  transfer->chonTkLabel = kind.label;
  // These labels are empty and serve only to hold a colour. UpdateUI finds them by child index, so
  // they must be the first children of the label's node and follow the order of kKindColors.
  for (const Color& color : kKindColors) ui::Text(kind.label.Owner(), "color", {0, 0}, "", ui::kBody.Colored(color));

  transfer->userNameInput = field("transfer_receiver", 96, "Người nhận", {.placeholder = "Tên tài khoản"});
  transfer->moneyInput = field("transfer_amount", 22, "Số lượng", {.placeholder = "Tối thiểu 10000"});
  transfer->noidungInput = field("transfer_message", -52, "Nội dung", {.placeholder = "Lời nhắn cho người nhận"});
  ui::Text(board, "note", {0, -116}, "Hãy kiểm tra kỹ tên tài khoản: giao dịch không thể hoàn lại.", ui::kSmall);
  ui::GoldButton(board, "transfer_ok", {0, -188}, {300, 68}, "CHUYỂN", [transfer] { transfer->OkButton(); });
  ui::CloseButton(board);
  // Replaces the initial -1 with gold, so the label is filled before the board is first seen.
  transfer->OpenBoard();
  return transfer;
}

}  // namespace zv
