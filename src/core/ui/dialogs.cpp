/*
 * Builds two modal dialogs on a shared frame and handles their buttons. Confirm creates its panel,
 * then hands the question and callback to the controller on the panel's root. Either button ends
 * by destroying the popup, after OK has run the callback. The disconnect dialog has one way out,
 * back to login.
 */
#include "core/ui/dialogs.h"

#include "core/audio/audio_manager.h"
#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr Vec2 kDialogSize{620, 340};
constexpr Vec2 kButtonSize{220, 62};
constexpr float kButtonY = -106;
constexpr TextStyle kQuestion = ui::kBody.Sized(26);

Handle<Label> DialogFrame(const Node& root, int depth, std::string_view title) {
  root.Add<Panel>(depth);
  ui::Scrim(root);
  return ui::Frame(root, kDialogSize, title);
}

}  // namespace

// The callback is replaced even by an empty one, in which case OK merely closes the popup.
void PopupConfirmController::SetContent(std::function<void()> callBack, std::string_view content,
                                        std::string_view title) {
  if (!content.empty()) txtContent->SetText(content);
  if (!title.empty()) txtTitle->SetText(title);
  okCallback = std::move(callBack);
}

// The callback runs while the popup still exists; closing then goes through the cancel path, which
// also plays the click.
void PopupConfirmController::OkBtOnClick() {
  if (okCallback) okCallback();
  CancelBtOnClick();
}

void PopupConfirmController::CancelBtOnClick() {
  PlayClick();
  Owner().Destroy();
}

void Confirm(std::string_view question, std::function<void()> onOk) {
  CreatePanel("PopupConfirmPanel").Get<PopupConfirmController>()->SetContent(std::move(onOk), question, "Xác Nhận");
}

void DisconnectDialogController::Init() {
  m_GameObject = CreatePanel("DisconnectDialog");
  // Relies on child 0 of the dialog being a button, so the order in which its children are built
  // matters.
  m_GameObject.Child(0).Get<Button>()->SetOnClick(gotoLogin);
}

// BackToLogin destroys the panel root's children, so a dialog created there needs no closing of
// its own.
void DisconnectDialogController::gotoLogin() { SceneMain::Instance().BackToLogin(); }

void BuildConfirmPopup(const Node& root) {
  const Handle<Label> title = DialogFrame(root, ui::kPopupDepth, "Thông Báo");
  const Handle<Label> content = ui::Text(root, "content", {0, 34}, "Bạn có chắc chắn không?", kQuestion.Wrap(540, 180));
  // Must sit on the root, where Confirm looks for it; the texts built above are defaults that
  // SetContent may replace.
  const auto popup = root.Add<PopupConfirmController>(content, title);
  ui::PillButton(root, "cancel", {-130, kButtonY}, kButtonSize, "Hủy", ui::Tone::kRed,
                 [popup] { popup->CancelBtOnClick(); });
  ui::GoldButton(root, "ok", {130, kButtonY}, kButtonSize, "Đồng ý", [popup] { popup->OkBtOnClick(); });
}

void BuildDisconnectDialog(const Node& root) {
  DialogFrame(root, ui::kSystemDepth, "Mất Kết Nối");
  ui::GoldButton(root, "reconnect", {0, kButtonY}, {280, kButtonSize.y}, "Đăng nhập lại");
  const Node badge = ui::Image(root, "badge", {-210, 32}, ui::Toned("round", ui::Tone::kGold), {104, 104}).Owner();
  ui::Decal(badge, "icon/plug");
  ui::Text(root, "content", {-134, 32}, "Kết nối tới máy chủ đã bị gián đoạn. Vui lòng đăng nhập lại để chơi tiếp.",
           kQuestion.Sized(24).Pivoted(kLeft).Wrap(410));
}

}  // namespace zv
