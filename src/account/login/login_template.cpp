/*
 * Builds the "Login" panel: the login board with its provider buttons, the hidden register board,
 * and the row of lobby shortcuts. Widgets that the controller needs later are stored in the
 * LoginView on the root, while the buttons call LoginBehaviour, which passes them on. BuildLogin
 * fixes the order, since each step uses what the one before it has put in the view.
 */
#include "account/login/login_behaviour.h"
#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr Vec2 kFormAt{300, -10};
constexpr Vec2 kFormSize{500, 560};
constexpr Vec2 kFieldSize{420, 60};
constexpr Vec2 kMainButton{420, 68};

void BuildProviders(const Node& form, const Handle<LoginBehaviour>& behaviour) {
  // Two buttons of 204 placed 216 apart leave a gap of 12 and together span 420, the width of the
  // fields above.
  constexpr Vec2 kSize{204, 56};
  ui::Text(form, "or", {0, -164}, "hoặc đăng nhập bằng", ui::kSmall);
  for (const float x : {-156.0F, 156.0F})
    form.Add<ColorRect>(Vec2{108, 1.5F}, ui::kGold.WithAlpha(0.35F))->SetOffset({x, -165});
  ui::PillButton(form, "login_facebook", {-108, -218}, kSize, "Facebook", ui::Tone::kSlate,
                 LoginBehaviour::LoginFBOnClick);
  // The Apple handler is not static, so the lambda keeps the component's handle. Whether the
  // button can be pressed is read once, here, so the manager must already have been made.
  ui::PillButton(form, "login_apple", {108, -218}, kSize, "Apple", ui::Tone::kSlate, [behaviour] {
    behaviour->SignInWithAppleOnClick();
  })->SetInteractable(behaviour->HasAppleSignIn());
}

// A glimpse of what waits in the lobby.
void BuildShortcuts(const Node& root) {
  struct Shortcut {
    const char* name;
    const char* icon;
    const char* text;
  };
  constexpr Shortcut kShortcuts[] = {{"guest_top", "icon/trophy", "Xếp hạng"},
                                     {"guest_mail", "icon/mail", "Hộp thư"},
                                     {"guest_gift", "icon/gift", "Quà tặng"}};
  const Node row = root.AddChild("shortcuts", {-300, -226});
  row.Add<Grid>(GridLayout{.cell = {124, 0}, .columns = 0, .centred = true});
  // All three share one handler, which only tells the guest to sign in first.
  for (const Shortcut& shortcut : kShortcuts) {
    const auto button =
        ui::RoundButton(row, shortcut.name, {0, 0}, shortcut.icon, LoginBehaviour::ButtonInLoginOnClick);
    ui::Caption(button.Owner(), shortcut.text, ui::kSmall.Colored(ui::kCream), {0, -50});
  }
}

void BuildLoginForm(const Node& root, LoginView& view) {
  // Kept in the view as well, so that ShowForm can switch between the two boards.
  const Node form = view.loginForm = ui::Board(root, "login_form", kFormAt, kFormSize, "ĐĂNG NHẬP");
  const auto submit = LoginBehaviour::BtLoginNormalOnClick;
  view.userName = ui::Field(form, "user_name", {0, 192}, kFieldSize, {.placeholder = "Tên tài khoản"});
  view.password = ui::Field(form, "password", {0, 118}, kFieldSize, {.placeholder = "Mật khẩu", .password = true});
  // Submitting from either field does the same as the gold button.
  view.userName->onSubmit = view.password->onSubmit = submit;
  // The tick given here is provisional: LoginController::Init sets it from the stored preference
  // once the panel is built.
  view.remember = ui::Checkbox(form, "remember", {-190, 52}, "Nhớ mật khẩu", true);
  // The controller flips its own flag and writes the result back to the box, so that flag decides
  // what is shown.
  view.remember->SetOnClick([] { LoginController::Instance().RememberOnClick(); });
  ui::GoldButton(form, "login", {0, -22}, kMainButton, "ĐĂNG NHẬP", submit);
  ui::PillButton(form, "quick_login", {-108, -104}, {204, 58}, "Chơi ngay", ui::Tone::kJade,
                 LoginBehaviour::QuickLoginOnClick);
  ui::PillButton(form, "open_register", {108, -104}, {204, 58}, "Đăng ký", ui::Tone::kViolet,
                 LoginBehaviour::OpenRegisterPanelOnClick);
}

void BuildRegisterForm(const Node& root, LoginView& view) {
  // Lies at the same place and size as the login board, so it starts hidden and ShowForm shows one
  // of the two at a time.
  const Node form = view.registerForm =
      ui::Board(root, "register_form", kFormAt, kFormSize, "ĐĂNG KÝ").SetActive(false);
  const auto submit = LoginBehaviour::RegisterOnClick;
  view.newUserName = ui::Field(form, "new_user_name", {0, 192}, kFieldSize, {.placeholder = "Tên tài khoản"});
  view.newPassword =
      ui::Field(form, "new_password", {0, 118}, kFieldSize, {.placeholder = "Mật khẩu", .password = true});
  view.newPasswordAgain = ui::Field(form, "new_password_again", {0, 44}, kFieldSize,
                                    {.placeholder = "Nhập lại mật khẩu", .password = true});
  view.newUserName->onSubmit = view.newPassword->onSubmit = view.newPasswordAgain->onSubmit = submit;
  // These limits repeat kShortestName, kLongestName and kShortestPassword in login_controller.cpp,
  // and have to change along with them.
  ui::Text(form, "hint", {0, -32}, "Tên tài khoản dài từ 6 đến 20 ký tự.\nMật khẩu có ít nhất 6 ký tự.", ui::kSmall);
  ui::GoldButton(form, "register", {0, -118}, kMainButton, "ĐĂNG KÝ", submit);
  ui::PillButton(form, "open_login", {0, -204}, {260, 56}, "Đã có tài khoản", ui::Tone::kSlate,
                 LoginBehaviour::OpenLoginPanelOnClick);
}

}  // namespace

// The loading screen's backdrop stays behind it.
void BuildLogin(const Node& root) {
  root.Add<Panel>(ui::kScreenDepth);
  ui::Image(root, "logo", {-300, 70}, "ui/logo");
  ui::Text(root, "motto", {-300, -130}, "Đố vui · Đấu trí · Đoán chữ", ui::kDisplay.Sized(32));
  // The view has to exist before the forms, which fill it in.
  LoginView& view = *root.Add<LoginView>();
  BuildLoginForm(root, view);
  // Must follow BuildLoginForm: view.loginForm is empty until then, and the provider buttons are
  // its children.
  BuildProviders(view.loginForm, root.Add<LoginBehaviour>());
  BuildRegisterForm(root, view);
  BuildShortcuts(root);
}

}  // namespace zv
