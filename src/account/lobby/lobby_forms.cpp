/*
 * Builds the lobby's pop-up forms for the nick, password, phone number, broadcast and diamond
 * exchange. Each builder puts a board under the root, leaves on LobbyBehavior the handles that its
 * methods need later, and returns the board so that AddBoards can make an action that opens it.
 * The submit actions refer to the LobbyBehavior or to a field of the board, so these must live as
 * long as the buttons do.
 */
#include <fmt/core.h>

#include "account/lobby/lobby_template.h"
#include "core/ui/pieces.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

constexpr Vec2 kFormSize{600, 400};
constexpr Vec2 kFieldSize{500, 60};
constexpr Vec2 kOkSize{260, 64};
constexpr int kLongestBroadcast = 200;

Node AddForm(const Node& root, std::string_view name, Vec2 size, std::string_view title) {
  Node board = ui::ModalBoard(root, name, size, title);
  ui::CloseButton(board);
  return board;
}

// A picture with a few words beside it, at the top of a form of the usual size.
void Explain(const Node& board, const Picture& picture, std::string_view words) {
  // Measured from the board's centre, the picture spans -248 to -176. The words start at -158 and
  // wrap at 252, inside the form's half width of 300.
  ui::Image(board, "picture", {-212, 104}, picture, {72, 72});
  ui::Text(board, "hint", {-158, 104}, words, ui::kBody.Pivoted(kLeft).Wrap(410));
}

// The form's button, and Enter in its last field.
void AddSubmit(const Node& board, std::string_view name, float y, std::string_view text, InputField& lastField,
               const ui::Action& submit) {
  // One action serves both, so Enter runs the same checks as the button.
  lastField.onSubmit = submit;
  ui::GoldButton(board, name, {0, y}, kOkSize, text, submit);
}

}  // namespace

Node AddNickBoard(const Node& root, LobbyBehavior& lobby) {
  Node board = AddForm(root, "nick_board", kFormSize, "TÊN HIỂN THỊ");
  lobby.boardInputName = board.Add<ButtonOpenClose>();
  Explain(board, "lobby/name_tag", "Chọn một cái tên thật hay để mọi người nhận ra bạn trong các trận đấu.");
  InputField& nick = *ui::Field(board, "new_nick", {0, -2}, kFieldSize, {.placeholder = "Nhập tên nick"});
  // Capturing the reference `nick` by reference binds to the InputField itself, not to a local of
  // this function, so the action stays valid after the return for as long as the field exists.
  AddSubmit(board, "change_nick", -120, "XÁC NHẬN", nick, [&nick] { LobbyBehavior::OkChangeNickNameOnClick(nick); });
  return board;
}

Node AddPasswordBoard(const Node& root, LobbyBehavior& lobby) {
  Node board = AddForm(root, "password_board", {kFormSize.x, 460}, "ĐỔI MẬT KHẨU");
  lobby.boardInputPassword = board.Add<ButtonOpenClose>();
  const auto addField = [&board](std::string_view name, float y, std::string placeholder) {
    return ui::Field(board, name, {0, y}, kFieldSize, {.placeholder = std::move(placeholder), .password = true});
  };
  // The fields are 60 tall and 76 apart (138, 62, -14), which leaves gaps of 16.
  // OkChangePasswordkOnClick reads all three handles, so each must be set.
  lobby.inputOldPass = addField("old_password", 138, "Mật khẩu hiện tại");
  lobby.inputNewPass = addField("new_password", 62, "Mật khẩu mới");
  lobby.inputReNewPass = addField("new_password_again", -14, "Nhập lại mật khẩu mới");
  ui::Text(board, "hint", {0, -76}, "Mật khẩu có ít nhất 6 ký tự.", ui::kSmall);
  AddSubmit(board, "change_password", -152, "XÁC NHẬN", *lobby.inputReNewPass,
            [&lobby] { lobby.OkChangePasswordkOnClick(); });
  return board;
}

Node AddPhoneBoard(const Node& root) {
  Node board = AddForm(root, "phone_board", kFormSize, "SỐ ĐIỆN THOẠI");
  Explain(board, "lobby/phone", "Đăng ký số điện thoại để chúng tôi hỗ trợ bạn nhanh hơn khi cần.");
  InputField& phone = *ui::Field(board, "phone", {0, -2}, kFieldSize, {.placeholder = "Nhập số điện thoại"});
  AddSubmit(board, "register_phone", -120, "XÁC NHẬN", phone, [&phone] { LobbyBehavior::OkChangePhoneOnClick(phone); });
  return board;
}

Node AddBroadcastBoard(const Node& root, LobbyBehavior& lobby) {
  Node board = AddForm(root, "broadcast_board", kFormSize, "LOA LỚN");
  Explain(board, "lobby/broadcast", "Lời nhắn của bạn sẽ chạy trên màn hình của mọi người đang chơi.");
  lobby.inputLoaLon = ui::Field(board, "broadcast_text", {0, 10}, kFieldSize,
                                {.placeholder = "Nhập nội dung", .maxLetters = kLongestBroadcast});
  // Empty until the board's opener calls SetLePhiLoaLon, because the fee comes with the user_info
  // reply.
  lobby.lePhiLoaLon = ui::Text(board, "broadcast_fee", {0, -52}, "", ui::kBody.Sized(20).Fit(kFieldSize.x));
  AddSubmit(board, "send_broadcast", -128, "GỬI", *lobby.inputLoaLon, [&lobby] { lobby.SendLoaLonOnClick(); });
  return board;
}

Node AddDiamondBoard(const Node& root, LobbyBehavior& lobby) {
  constexpr Vec2 kPackSize{220, 290};
  constexpr Vec2 kPriceSize{188, 56};
  Node board = AddForm(root, "diamond_board", {790, 450}, "ĐỔI KIM CƯƠNG");
  ui::Text(board, "hint", {0, 164}, "Dùng Vàng để đổi lấy Kim Cương", ui::kBody);
  for (int i = 0; i < std::ssize(kDiamondPackGold); ++i) {
    // The id counts from 1. It names the node, which ExchangeDiamond parses and sends, and it
    // picks the picture. The packs stand at -244, 0 and 244; being 220 wide, they leave gaps of
    // 24, and the outer ones reach 354, inside the board's half width of 395.
    const int id = i + 1;
    const Node pack =
        ui::Image(board, std::to_string(id), Vec2(244 * (i - 1), -36), "ui/tile_violet", kPackSize).Owner();
    ui::Decal(pack, fmt::format("lobby/diamonds_{}", id), {}, {0, 68});
    // Label i belongs to kDiamondPackGold[i], from which SetDiamondShop works out its text. Both
    // arrays have the same size by type, so one index serves both.
    lobby.rateDiamondShop[i] = ui::Text(pack, "amount", {0, -24}, "", ui::kHeading.Sized(34).Fit(kPriceSize.x));
    const Node price = ui::Image(pack, "price", {0, -98}, "ui/capsule", kPriceSize).Owner();
    ui::Decal(price, "ui/coin", {36, 36}, {-66, 0});
    ui::Caption(price, Dotted(kDiamondPackGold[i]), ui::kAmount.Sized(24), {18, 0});
    ui::Tappable(pack, kPackSize)->SetOnClick(LobbyBehavior::ExchangeDiamond);
  }
  return board;
}

}  // namespace zv
