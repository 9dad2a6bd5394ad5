// The login screen. Every way of signing in connects first and then sends the login request.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/login/login_view.h"
#include "core/scene/create_instance.h"
#include "platform/net/game_client.h"
#include "platform/social/social_network.h"
#include "wire/param_object.h"

namespace zv {

// Each public click method checks that the panel exists, then either asks a provider first or goes
// straight to ConnectWith. The matching OnConnection method describes its request as an Attempt,
// so a new way of signing in needs only a click method and such a handler.
class LoginController : public CreateInstance<LoginController> {
 public:
  void Init();
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() const { m_GameObject.Destroy(); }

  void BtLoginNormalOnClick();
  void QuickLoginOnClick();
  void RegisterOnClick();
  void RememberOnClick();
  void OpenRegisterPanelOnClick() const { ShowForm(true); }
  void OpenLoginPanelOnClick() const { ShowForm(false); }

  // Through a provider (login_providers.cpp).
  void LoginFBOnClick();
  void LoginFBRemembered(const std::string& userId, const std::string& name);
  // Once Apple has given its credential.
  void SignInWithAppleOnClick();

 private:
  using EventHandler = void (LoginController::*)(const NetEvent&);

  // What one way of signing in sends once the connection is up.
  struct Attempt {
    // Stored in Config.__LOGIN_TYPE__ as soon as the connection is up.
    int type = 0;
    std::string account;
    // Sent as "fb_name", and left out when unset.
    std::optional<std::string> profileName;
    // Given to Connector::Login, while account travels in the parameters. They can differ: a quick
    // login fills only this one.
    std::string loginName;
    std::string password;
    // The normal and Facebook logins turn this off, and the others keep it.
    bool disconnectOnFailure = true;
    // Only the anonymous login before a registration replaces these two handlers.
    EventHandler onSuccess = &LoginController::OnLoginSucces;
    EventHandler onError = &LoginController::OnLoginError;
  };

  void ShowForm(bool registration) const;
  void ConnectWith(EventHandler onConnection);
  void LogIn(const NetEvent& connection, const Attempt& attempt);

  void AuthCallback(const SocialLogin& result);
  void GetFBProfile();
  void FBProfileCallback(SocialNetwork::GraphResult profile);

  void OnConnectionToLoginFacebook(const NetEvent& event);
  void OnConnectionToSignInWithApple(const NetEvent& event);
  void OnConnectionToLoginNormal(const NetEvent& event);
  void OnConnectionToLoginQuick(const NetEvent& event);
  void OnConnectionToLoginGuest(const NetEvent& event);
  void OnConnectionRegisterToLogin(const NetEvent& event);
  void OnLoginSucces(const NetEvent& event);
  void OnLoginError(const NetEvent& event);
  void OnLoginGuestSucces(const NetEvent& event);
  void OnLoginGuestError(const NetEvent& event);
  void OnRegister(const ParamObject& params);
  Sequence LogInAfterRegistering();

  // Set by Init. The click methods test m_GameObject before they reach through it.
  Handle<LoginView> m_View;
  bool mIsRemember = true;
  // Hold the input between the click and the connection, and after a registration also for the
  // second login.
  std::string mUserName;
  std::string mPassword;
};

}  // namespace zv
