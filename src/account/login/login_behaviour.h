// The login panel's component: it passes the buttons on to the controller, and owns the Apple sign-in manager.
#pragma once

#include <memory>

#include "account/login/login_controller.h"
#include "platform/apple/apple_auth_manager.h"

namespace zv {

class LoginBehaviour : public Component {
 public:
  static void BtLoginNormalOnClick() { LoginController::Instance().BtLoginNormalOnClick(); }
  static void QuickLoginOnClick() { LoginController::Instance().QuickLoginOnClick(); }
  static void RegisterOnClick() { LoginController::Instance().RegisterOnClick(); }
  static void OpenRegisterPanelOnClick() { LoginController::Instance().OpenRegisterPanelOnClick(); }
  static void OpenLoginPanelOnClick() { LoginController::Instance().OpenLoginPanelOnClick(); }
  // A remembered account signs in without asking the social network again.
  static void LoginFBOnClick();
  void SignInWithAppleOnClick() const;
  // For the buttons that need an account.
  static void ButtonInLoginOnClick();

  bool HasAppleSignIn() const { return appleAuthManager != nullptr; }

 private:
  void OnCreate() override;
  void OnFrame(float delta) override;

  std::unique_ptr<AppleAuthManager> appleAuthManager;
};

}  // namespace zv
