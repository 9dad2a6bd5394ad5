// The game client itself: requests become frames and frames become events, over any transport.
#pragma once

#include <memory>

#include "platform/net/game_client.h"
#include "platform/net/transport.h"

namespace zv {

struct LinkTimes {
  double connectSeconds = 8;
  double pingEverySeconds = 5;
  // The link counts as dead when nothing at all arrives for this long after a ping.
  double silenceSeconds = 10;
};

std::unique_ptr<GameClient> MakeFramedClient(std::unique_ptr<Transport> transport, LinkTimes times = {});

}  // namespace zv
