// Who the player is, the changes that they can make to that, and the two things that gold buys in the lobby.
#pragma once

#include <set>

#include "localserver/server.h"

namespace zv::server {

inline constexpr int kBroadcastFee = 10'000;
inline constexpr int kGoldPerDiamond = 25;

class Profiles {
 public:
  explicit Profiles(Server& server);

  Server::Listener onNickChosen;

 private:
  void OnUserInfo(Session& player, const ParamObject& params);
  void OnChangeNick(Session& player, const ParamObject& params);
  void OnChangePassword(Session& player, const ParamObject& params);
  void OnRegisterPhone(Session& player, const ParamObject& params);
  void OnExchangeDiamond(Session& player, const ParamObject& params);
  void OnBroadcast(Session& player, const ParamObject& params);

  Server& m_Server;
  // Those who have been asked for a nick since they signed in.
  std::set<int> m_Asked;
};

}  // namespace zv::server
