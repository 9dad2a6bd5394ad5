// The ways of signing in that start at an outside provider: the social network and Apple.

#include "account/login/login_controller.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/ui/toast.h"
#include "platform/platform.h"

namespace zv {
namespace {

// Shared by the fresh and the remembered login. The picture's address is built from the id alone,
// so no request is needed for it, and the name set here is what OnConnectionToLoginFacebook sends.
void AdoptSocialAccount(const std::string& userId) {
  ShowToast("Facebook Login Success!");
  Config.__USER_NAME__ = userId;
  Config.__AVATAR_LINK__ = Config.deployment.socialGraphUrl + userId + "/picture?type=large";
}

}  // namespace

void LoginController::LoginFBOnClick() {
  if (!m_GameObject) return;
  PlayClick();
  Platform::Current().social->LogIn({"public_profile", "email"}, std::bind_front(&LoginController::AuthCallback, this));
}

void LoginController::LoginFBRemembered(const std::string& userId, const std::string& name) {
  AdoptSocialAccount(userId);
  // A remembered account may have no stored name, and then the nickname in Config stays as it was.
  if (!name.empty()) Config.__NICK_NAME__ = name;
  ConnectWith(&LoginController::OnConnectionToLoginFacebook);
}

void LoginController::AuthCallback(const SocialLogin& result) {
  if (!result.loggedIn) return ShowToast("Bạn chưa đăng nhập Facebook");
  // The player has signed in another way meanwhile.
  if (!m_GameObject) return;
  AdoptSocialAccount(result.userId);
  // No connection is opened yet. That waits for FBProfileCallback, so that the nickname can go
  // along with the login.
  GetFBProfile();
}

void LoginController::GetFBProfile() {
  Platform::Current().social->Graph("/me?fields=name,email",
                                    std::bind_front(&LoginController::FBProfileCallback, this));
}

void LoginController::FBProfileCallback(SocialNetwork::GraphResult profile) {
  if (!m_GameObject) return;
  if (!profile["name"].empty()) {
    Config.__NICK_NAME__ = profile["name"];
    // This name and the id stored below are what LoginBehaviour::LoginFBOnClick reads next time to
    // skip the provider.
    Prefs().SetString("facebook_name", Config.__NICK_NAME__);
  }
  if (!profile["email"].empty()) Config.__EMAIL__ = profile["email"];
  Prefs().SetString("account_facebook", Config.__USER_NAME__);
  // Reached even when the profile has neither name nor email, as the id alone is enough to log in.
  ConnectWith(&LoginController::OnConnectionToLoginFacebook);
}

void LoginController::OnConnectionToLoginFacebook(const NetEvent& event) {
  // The password stays empty, and the id serves as both account and login name.
  LogIn(event, {.type = LoginType::__LOGIN_FB__,
                .account = Config.__USER_NAME__,
                .profileName = Config.__NICK_NAME__,
                .loginName = Config.__USER_NAME__,
                .disconnectOnFailure = false});
}

void LoginController::SignInWithAppleOnClick() {
  // OnAppleCredential has to fill Config first, because the request takes its user and nickname
  // from there.
  if (m_GameObject) ConnectWith(&LoginController::OnConnectionToSignInWithApple);
}

void LoginController::OnConnectionToSignInWithApple(const NetEvent& event) {
  LogIn(event, {.type = LoginType::__SIGN_IN_WITH_APPLE__,
                .account = Config.__USER_NAME__,
                .profileName = Config.__NICK_NAME__,
                .loginName = Config.__USER_NAME__});
}

}  // namespace zv
