// The arena quiz: its room and its panel.
#pragma once

#include <string_view>

#include "core/scene/create_instance.h"
#include "games/quiz/arena/arena_behaviour.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

// Holds a handle to the panel, which is empty until Init; Update and UpdateResponse test it before
// they use the panel, so both may be called earlier.
class MIVOArenaGameController : public CreateInstance<MIVOArenaGameController> {
 public:
  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() const { m_GameObject.Destroy(); }

 private:
  Handle<MIVOArenaGameBehaviour> gameBehaviour;
};

}  // namespace zv
