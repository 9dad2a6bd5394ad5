// A game client over TLS. The server's certificate and name are always checked.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/framed_client.h"
#include "platform/net/game_client.h"

namespace zv {

// Trusts the certificates in `caFile` alone, or the system's roots if the path is empty.
std::unique_ptr<GameClient> MakeTlsClient(const std::filesystem::path& caFile, LinkTimes times = {});

}  // namespace zv
