// The "LobbyPanel" template: the screen, and the forms that open over it.
#pragma once

#include "account/lobby/lobby_behavior.h"

namespace zv {

void BuildLobby(const Node& root);

// Each adds a closed board and returns it (lobby_forms.cpp).
Node AddNickBoard(const Node& root, LobbyBehavior& lobby);
Node AddPasswordBoard(const Node& root, LobbyBehavior& lobby);
Node AddPhoneBoard(const Node& root);
Node AddBroadcastBoard(const Node& root, LobbyBehavior& lobby);
Node AddDiamondBoard(const Node& root, LobbyBehavior& lobby);

}  // namespace zv
