// The prize wheel and its free spins.
#pragma once

#include <set>

#include "localserver/server.h"

namespace zv::server {

class PrizeWheel {
 public:
  explicit PrizeWheel(Server& server);

  // Opens the wheel once a day, for a player who has just signed in, or has just chosen a first nick.
  void Greet(Session& player);

 private:
  void Open(Session& player) const;
  void Spin(Session& player) const;

  Server& m_Server;
  std::set<int> m_JustSignedIn;
};

}  // namespace zv::server
