// The picture-word puzzle's life, from joining its room to leaving it.
#pragma once

#include <string_view>

#include "core/scene/create_instance.h"
#include "games/puzzle/bat_chu_game_behaviour.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class BatChuGameController : public CreateInstance<BatChuGameController> {
 public:
  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() const { m_GameObject.Destroy(); }

 private:
  Handle<BatChuGameBehaviour> gameBehaviour;
};

}  // namespace zv
