// The lobby screen's life, and the replies that it takes.
#pragma once

#include <string>
#include <string_view>

#include "account/ads/ads_controller.h"
#include "account/lobby/lobby_behavior.h"
#include "core/scene/create_instance.h"
#include "wire/param_object.h"

namespace zv {

// After a card table, the back button first returns to the tiles.
enum class LobbyState { __LOBBY_MAIN__ = 0, __LOBBY_CHOICE_ROOM__ = 1 };

class LobbyController : public CreateInstance<LobbyController> {
 public:
  // `type` is 0 unless the player comes from a table.
  void Init(int type);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() const { m_GameObject.Destroy(); }

  LobbyState GetLobbyState() const { return mLobbyState; }
  void SetLobbyState(LobbyState state) { mLobbyState = state; }
  void LoadTopMIVO() const;
  static void OnVideoFinished(VIDEO_TYPE result);

  Handle<LobbyBehavior> lobbyBehavior;

 private:
  // Those of the money boards, the store and the ads (lobby_services.cpp).
  bool TakeServiceReply(std::string_view extCmd, const ParamObject& extParams);

  void OnUserInfo(const ParamObject& params);
  void OnTopMIVO(const ParamObject& params) const;
  void OnUpdateMoney() const { lobbyBehavior->UpdateMoney(); }
  void OnExchangeDiamond(const ParamObject& params) const;
  void OnChangeNick(const ParamObject& params) const;
  void OnRegisterName() const { lobbyBehavior->ShowBoardChangeNickName(true); }

  LobbyState mLobbyState = LobbyState::__LOBBY_MAIN__;
  // The user name of the player whose nick, id and balances the server gave last.
  std::string m_ProfileOwner;
};

}  // namespace zv
