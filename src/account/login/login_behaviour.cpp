/*
 * Handles the login buttons that need more than a plain hand-over to LoginController, and drives
 * the Apple sign-in manager. The manager is made only where the platform supplies a factory, and
 * is then updated every frame. Its answer either goes into Config and on to the controller, or is
 * shown as a toast.
 */
#include "account/login/login_behaviour.h"

#include "core/config/config.h"
#include "core/ui/toast.h"
#include "engine/text/unicode.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kShortestSocialId = 5;

void OnAppleCredential(const AppleCredential& credential) {
  Config.__USER_NAME__ = credential.user;
  // Another kind of credential leaves the nickname as it was, while an Apple ID without a given
  // name clears it.
  if (credential.isAppleId) Config.__NICK_NAME__ = credential.givenName.value_or("");
  LoginController::Instance().SignInWithAppleOnClick();
}

void OnAppleError(const AppleError& error) {
  ShowToast("Sign in with Apple failed: " + error.codeName + " " + error.text);
}

}  // namespace

void LoginBehaviour::OnCreate() {
  if (const auto& make = Platform::Current().makeAppleAuthManager) appleAuthManager = make();
}

void LoginBehaviour::OnFrame(float /*delta*/) {
  if (appleAuthManager) appleAuthManager->Update();
}

void LoginBehaviour::LoginFBOnClick() {
  const std::string account = Prefs().GetString("account_facebook");
  // An id below 5 UTF-16 units, such as the empty one before any Facebook login, takes the full
  // way through the provider.
  if (Utf16Length(account) < kShortestSocialId) return LoginController::Instance().LoginFBOnClick();
  LoginController::Instance().LoginFBRemembered(account, Prefs().GetString("facebook_name"));
}

void LoginBehaviour::SignInWithAppleOnClick() const {
  if (!appleAuthManager) return;
  appleAuthManager->LoginWithAppleId({.includeFullName = true, .includeEmail = true}, OnAppleCredential, OnAppleError);
}

void LoginBehaviour::ButtonInLoginOnClick() { ShowToast("Bạn chưa đăng nhập tài khoản!"); }

}  // namespace zv
