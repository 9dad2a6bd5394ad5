// The driver's hold on the connection: it sees what is sent, and can slip in replies or cut the line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/game_client.h"
#include "tools/drive/driver.h"

namespace zv {

// It outlives the clients that come and go.
struct Wiretap {
  std::vector<SentCommand> sent;
  std::vector<std::string> joined;
  std::vector<NetEvent> injected;
  bool drop = false;
};

std::unique_ptr<GameClient> MakeTappedClient(std::unique_ptr<GameClient> inner, Wiretap& tap);

// The other end when the script is the server.
std::unique_ptr<GameClient> MakeScriptedClient();

}  // namespace zv
