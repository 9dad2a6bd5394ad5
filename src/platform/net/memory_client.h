// A game client over an in-memory link: the same frames as on a socket, with no thread and no clock.
#pragma once

#include <functional>
#include <memory>

#include "platform/net/game_client.h"
#include "wire/memory_link.h"

namespace zv {

// `dial` is called by Connect, and returns null to refuse the connection.
std::unique_ptr<GameClient> MakeMemoryClient(std::function<std::shared_ptr<MemoryLink>()> dial);

}  // namespace zv
