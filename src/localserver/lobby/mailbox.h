// The players' mail: a welcome with a gift for each new account, letters from other services, and the system's notices.
#pragma once

#include <cstdint>
#include <string>

#include "localserver/server.h"

namespace zv::server {

struct Letter {
  std::string title;
  std::string content;
  // The gift, which is credited when the letter is first opened.
  int64_t money = 0;
  int64_t diamond = 0;
};

inline constexpr int64_t kWelcomeMoney = 50'000;
inline constexpr int64_t kWelcomeDiamond = 2'000;

void InstallMail(Server& server);

// Stores the letter, and updates the receiver's badge if they are signed in.
void PostLetter(Server& server, int accountId, const Letter& letter);
// Only stores it, for a transaction that tells the receiver with SendUnreadCount.
void StoreLetter(Server& server, int accountId, const Letter& letter);
void SendUnreadCount(Server& server, Session& player);

}  // namespace zv::server
