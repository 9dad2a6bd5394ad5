/*
 * Runs the login panel and carries each sign-in through its asynchronous steps. A click checks and
 * stores the input, ConnectWith opens the connection, and the handler it was given passes an
 * Attempt to LogIn, which sends the request and installs the callbacks for success and refusal.
 * Registering takes two rounds: an anonymous login carries the register request, then the
 * connection is closed and a normal login follows with the same name and password.
 * Config.__LOGIN_TYPE__ links the steps, since both the request parameters and Remember read it.
 */
#include "account/login/login_controller.h"

#include "account/login/login_error_str.h"
#include "account/store/iap_manager.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "engine/text/unicode.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kShortestName = 6;
constexpr int kLongestName = 20;
constexpr int kShortestPassword = 6;
constexpr float kDisconnectPoll = 0.1F;

void DescribeClient(ParamObject& params) {
  params.PutString("platform", Config.__PLATFORM__)
      .PutInt("type", Config.__LOGIN_TYPE__)
      .PutInt("partner_id", Config.__PARTNER_ID__)
      .PutString("imei", Config.__MAC_ADDRESS__)
      .PutString("version_code", Config.__VERSION_CODE__)
      .PutString("payment_gateway", Config.__PAYMENT_GATEWAY__);
}

// Stores what the next start needs.
void Remember(const std::string& password) {
  Preferences& preferences = Prefs();
  // The branch follows the type that LogIn put in Config. Each kind of login has its own key for
  // the name, so one does not overwrite another, and the normal password goes to the platform's
  // credentials instead of the preferences.
  if (Config.__LOGIN_TYPE__ == LoginType::__LOGIN_NORMAL__) {
    preferences.SetString("user_name", Config.__USER_NAME__);
    Platform::Current().credentials->Store("password", password);
  } else if (Config.__LOGIN_TYPE__ == LoginType::__LOGIN_QUICK__) {
    preferences.SetString("user_name_quick", Config.__USER_NAME__);
  } else if (Config.__LOGIN_TYPE__ == LoginType::__SIGN_IN_WITH_APPLE__) {
    preferences.SetString("user_name_apple", Config.__USER_NAME__);
  } else {
    preferences.SetString("user_name_fb", Config.__USER_NAME__);
    preferences.SetString("nick_name_fb", Config.__NICK_NAME__);
    preferences.SetString("avatar_fb", Config.__AVATAR_LINK__);
  }
  preferences.SetInt("login_type", Config.__LOGIN_TYPE__);
}

// A refusal that comes after the sign-in must not leave the player on a dead screen: the dialog leads back.
void GiveUp() {
  Connector::Instance().Disconnect(SceneMain::Instance().m_GameState > GameState::__LOGIN__);
  ShowWaitting(false);
}

}  // namespace

void LoginController::Init() {
  m_View = ReplacePanel("Login").Get<LoginView>();
  SceneMain::Instance().m_GameState = GameState::__LOGIN__;
  // A preference that was never written counts as "1", so remembering is on at the first start.
  mIsRemember = Prefs().GetString("remember", "1") == "1";
  m_View->remember->SetOn(mIsRemember);
  m_View->userName->SetText(Prefs().GetString("user_name"));
  if (!mIsRemember) return;
  // The answer comes through a callback, which holds the field's handle and tests it before use,
  // as the panel may be gone by then.
  Platform::Current().credentials->Load("password", [field = m_View->password](const std::string& password) {
    // The player may have been quicker than the keyring.
    if (field && field->Text().empty()) field->SetText(password);
  });
}

void LoginController::Update(float /*delta*/) {
  // Replies are looked through only while the panel exists.
  if (m_GameObject) ScanReplies(*this);
}

bool LoginController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  // Only the register reply comes this way. Login results arrive through the callbacks that LogIn
  // sets on the connector.
  static const ReplyTable<LoginController> replies{{"register", &LoginController::OnRegister}};
  return replies.Dispatch(*this, extCmd, extParams);
}

void LoginController::BtLoginNormalOnClick() {
  if (!m_GameObject) return;
  PlayClick();
  // Copied into members because the request is built later, in OnConnectionToLoginNormal, once the
  // connection is up.
  mUserName = m_View->userName->Text();
  mPassword = m_View->password->Text();
  if (mUserName.empty()) return ShowToast("Vui lòng nhập tên tài khoản!");
  if (mPassword.empty()) return ShowToast("Vui lòng nhập mật khẩu!");
  ConnectWith(&LoginController::OnConnectionToLoginNormal);
}

void LoginController::QuickLoginOnClick() {
  if (m_GameObject) ConnectWith(&LoginController::OnConnectionToLoginQuick);
}

void LoginController::RegisterOnClick() {
  if (!m_GameObject) return;
  PlayClick();
  const std::string name = m_View->newUserName->Text();
  const std::string password = m_View->newPassword->Text();
  // Lengths count UTF-16 units, not bytes: "ế" as a single code point counts 1, though it takes 3
  // bytes in UTF-8. Both limits are allowed, so 6 and 20 pass while 5 and 21 do not.
  if (Utf16Length(name) < kShortestName || Utf16Length(name) > kLongestName) {
    return ShowToast("Độ dài tên đăng nhập phải từ 6 đến 20 ký tự !");
  }
  if (m_View->newPasswordAgain->Text() != password) return ShowToast("Nhập lại mật khẩu chưa chính xác!");
  if (Utf16Length(password) < kShortestPassword) return ShowToast("Độ dài mật khẩu phải có ít nhất 6 ký tự !");
  // The members change only after every check has passed. They serve twice: for the register
  // request and for the login that follows it.
  mUserName = name;
  mPassword = password;
  ConnectWith(&LoginController::OnConnectionToLoginGuest);
}

void LoginController::RememberOnClick() {
  if (!m_GameObject) return;
  PlayClick();
  mIsRemember = !mIsRemember;
  m_View->remember->SetOn(mIsRemember);
  Prefs().SetString("remember", mIsRemember ? "1" : "0");
}

void LoginController::ShowForm(bool registration) const {
  if (!m_GameObject) return;
  PlayClick();
  m_View->loginForm.SetActive(!registration);
  m_View->registerForm.SetActive(registration);
}

void LoginController::ConnectWith(EventHandler onConnection) {
  // Set before Connect, so that the result of this connection reaches this attempt's handler and
  // not the one left by an earlier attempt.
  Connector::Instance().OnConnectionCallback = std::bind_front(onConnection, this);
  Connector::Instance().Connect();
  // The mask outlives this call. The handlers further on must take it down on each way out, or the
  // panel stays covered.
  ShowWaitting(true);
}

void LoginController::LogIn(const NetEvent& connection, const Attempt& attempt) {
  Connector& connector = Connector::Instance();
  if (!connection.success) {
    if (attempt.disconnectOnFailure) connector.Disconnect(false);
    ShowToast("Không thể kết nối đến hệ thống vui lòng kiểm tra kết nối mạng và thử lại !");
    return ShowWaitting(false);
  }
  // Written only once connected, and before DescribeClient, which copies it into the request as
  // "type". Remember later picks its keys by it.
  Config.__LOGIN_TYPE__ = attempt.type;
  ParamObject params;
  params.PutString("account", attempt.account);
  // Facebook and Apple set a profile name. An empty one is still sent, while an unset one leaves
  // the key out.
  if (attempt.profileName) params.PutString("fb_name", *attempt.profileName);
  params.PutString("password", attempt.password);
  DescribeClient(params);
  // Both callbacks are replaced for each attempt, before the request goes out, so a registration's
  // handlers do not linger into the login after it.
  connector.OnLoginCallback = std::bind_front(attempt.onSuccess, this);
  connector.OnLoginErrorCallback = std::bind_front(attempt.onError, this);
  connector.Login(attempt.loginName, attempt.password, params);
}

void LoginController::OnConnectionToLoginNormal(const NetEvent& event) {
  LogIn(event, {.account = mUserName, .loginName = mUserName, .password = mPassword, .disconnectOnFailure = false});
}

void LoginController::OnConnectionToLoginQuick(const NetEvent& event) {
  // The account and password stay empty. The name is the one Remember stored after an earlier
  // quick login, and is empty before the first.
  LogIn(event, {.type = LoginType::__LOGIN_QUICK__, .loginName = Prefs().GetString("user_name_quick")});
}

void LoginController::OnConnectionToLoginGuest(const NetEvent& event) {
  // Logs in with no name or password. The chosen ones wait in the members until OnLoginGuestSucces
  // sends them.
  LogIn(event, {.onSuccess = &LoginController::OnLoginGuestSucces, .onError = &LoginController::OnLoginGuestError});
}

void LoginController::OnConnectionRegisterToLogin(const NetEvent& event) {
  LogIn(event, {.account = mUserName, .loginName = mUserName, .password = mPassword});
}

void LoginController::OnLoginSucces(const NetEvent& event) {
  // The name in the login event replaces the typed one before Remember stores it, so the next
  // start uses the former.
  Config.__USER_NAME__ = event.user;
  Remember(mPassword);
  SceneMain::Instance().GotoLobby(kFromSignIn, Config.__LOGIN_TYPE__ == LoginType::__LOGIN_FB__);
  ShowWaitting(false);
  IAPManager::Instance->OnSignedIn();
}

void LoginController::OnLoginError(const NetEvent& event) {
  ShowToast(LoginErrorStr::FromRefusal(event.errorMessage).em);
  GiveUp();
}

void LoginController::OnLoginGuestSucces(const NetEvent& /*event*/) {
  // LogIn has stored the guest attempt's default type 0. The normal type has to be set before
  // DescribeClient copies it into the register request.
  Config.__LOGIN_TYPE__ = LoginType::__LOGIN_NORMAL__;
  ParamObject params;
  params.PutString("user_name", mUserName).PutString("password", mPassword);
  DescribeClient(params);
  SendMessage("lobby.register", params);
  // The form can be used again from here on, while the register reply is still awaited in Update.
  ShowWaitting(false);
}

void LoginController::OnLoginGuestError(const NetEvent& /*event*/) { GiveUp(); }

// The anonymous connection has served its purpose, whatever the reply holds.
void LoginController::OnRegister(const ParamObject& params) {
  Connector::Instance().Disconnect(false);
  if (!params.GetBool("is_success")) {
    // A second tap while the reply was under way has put the mask up, and no connection will take it down.
    ShowWaitting(false);
    return ShowToast(params.GetString("reason"));
  }
  Config.__USER_NAME__ = params.GetString("user_name");
  SceneMain::Instance().StartInnerCoroutine(LogInAfterRegistering());
}

Sequence LoginController::LogInAfterRegistering() {
  // Looks every 0.1 s until the connector is no longer connected and m_disconnected is set, since
  // the new login needs a fresh connection. If the panel goes away meanwhile, the loop ends and
  // nothing is sent.
  const Connector& connector = Connector::Instance();
  while (m_GameObject && (connector.IsConnected() || !connector.m_disconnected)) co_await Seconds(kDisconnectPoll);
  if (m_GameObject) ConnectWith(&LoginController::OnConnectionRegisterToLogin);
}

}  // namespace zv
