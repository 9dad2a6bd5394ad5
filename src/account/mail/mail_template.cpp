/*
 * Builds the nodes of the mail board and hands them to EmailController, which runs them.
 * AddMailBoard adds the controller before the tabs and the message view, because their buttons
 * call back into it. AddMailRow makes one list row for a mail and reports a tap through the
 * function that its caller passes in.
 */
#include "account/mail/email_controller.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

constexpr Vec2 kBoardSize{900, 590};
constexpr Vec2 kTabSize{250, 56};
constexpr Vec2 kWellAt{0, -52};
constexpr Vec2 kWellSize{836, 424};
constexpr Vec2 kRowSize{808, 74};

// Both boxes put their list at kWellAt, so the lists lie over each other and showing one means
// hiding the other. The marker is a child of its tab and starts hidden.
EmailController::Box AddBox(const Node& board, const std::string& name, float tabX, std::string_view title,
                            std::string_view emptyText, const Picture& emptyPicture, ui::Action onSelect) {
  const Node tab =
      ui::PillButton(board, "tab_" + name, {tabX, 214}, kTabSize, title, ui::Tone::kSlate, std::move(onSelect)).Owner();
  const Node marker = ui::Image(tab, "marker", {0, -40}, "ui/down", {22, 22}).Owner().SetActive(false);
  // The window is 828 by 408 and a cell 808 by 82, which leaves 8 units between rows of 74 and
  // shows just under five of them.
  const ui::List list =
      ui::ScrollList(board, name + "_mail", kWellAt, kWellSize - Vec2{8, 16}, kRowSize + Vec2{0, 8}, emptyText);
  ui::EmptyPicture(list, emptyPicture);
  return {tab, marker, list};
}

void AddOpenMessage(const Node& board, EmailController& mail) {
  constexpr Vec2 kTextSize{kRowSize.x - 24, 320};
  const Node view = mail.content = board.AddChild("open_message", kWellAt).SetActive(false);
  ui::RoundButton(
      view, "close_message", {-372, 168}, "ui/back", [&mail] { mail.CloseEmailContentOnClick(); }, ui::Tone::kSlate,
      54);
  mail.lbTitle = ui::Text(view, "title", {-328, 168}, "",
                          ui::kHeading.Sized(24).Colored(ui::kGold).Pivoted(kLeft).Wrap(700, 62).NoSmallerThan(18));
  view.Add<ColorRect>(Vec2{kTextSize.x, 1.5F}, ui::kGold.WithAlpha(0.3F))->SetOffset({0, 130});
  const Node window = view.AddChild("window", {0, -42});
  // The text hangs from its top left corner: with a window of 784 by 320 it starts at (-382, 156)
  // and wraps at 764, a margin of 10 on either side.
  mail.lbContent = ui::Text(window, "message", Vec2{10 - kTextSize.x / 2, kTextSize.y / 2 - 4}, "",
                            ui::kBody.Sized(24).Weighted(Weight::kRegular).Pivoted(kTopLeft).Wrap(kTextSize.x - 20));
  window.Add<ScrollView>(kTextSize, mail.lbContent.Owner());
}

}  // namespace

Handle<EmailController> AddMailBoard(const Node& lobby) {
  const Node board = ui::ModalBoard(lobby, "mail_board", kBoardSize, "HỘP THƯ");
  ui::CloseButton(board);
  ui::Decal(board, "ui/well", kWellSize, kWellAt);
  Handle<EmailController> handle = board.Add<EmailController>();
  // The callbacks capture the component that this reference names, not the local name, so they
  // outlast this function but need the component to stay where it is.
  EmailController& mail = *handle;
  mail.personal = AddBox(board, "personal", -135, "Tin nhắn", "Bạn chưa có thư nào", "icon/mail",
                         [&mail] { mail.BtTinNhanOnClick(); });
  mail.system = AddBox(board, "system", 135, "Tin hệ thống", "Chưa có thông báo nào", "lobby/broadcast",
                       [&mail] { mail.BtTinHeThongOnClick(); });
  AddOpenMessage(board, mail);
  return handle;
}

Handle<MailRow> AddMailRow(const Node& grid, const Mail& mail, std::function<void(MailRow&)> onTap) {
  const Node node = grid.AddChild(std::to_string(mail.id));
  Handle<MailRow> row = node.Add<MailRow>();
  row->mail = mail;
  ui::Decal(node, "ui/row", kRowSize);
  row->picture = ui::Image(node, "icon", {-362, 0}, {}, {48, 48});
  row->title =
      ui::Text(node, "title", {-322, 0}, mail.title, ui::kStrong.Sized(22).Pivoted(kLeft).Fit(510).NoSmallerThan(22));
  row->SetIcon(mail.icon);
  // The title runs from -322 to at most 188, and the date, 184 wide at most and ending at 386,
  // starts no further left than 202, so the two cannot meet.
  ui::Text(node, "date", {386, 0}, FormatMoney::formatDate(mail.sentMillis, "yyyy-MM-dd HH:mm:ss"),
           ui::kSmall.Pivoted(kRight).Fit(184));
  ui::Tappable(node, kRowSize, [row, onTap = std::move(onTap)] { onTap(*row); });
  return row;
}

}  // namespace zv
