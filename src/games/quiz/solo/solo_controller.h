// The solo quiz: its room, its panel, and the question pack that the player is about to play.
#pragma once

#include <string_view>

#include "core/scene/create_instance.h"
#include "games/quiz/solo/solo_behaviour.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class MIVOSoloGameController : public CreateInstance<MIVOSoloGameController> {
 public:
  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() const { m_GameObject.Destroy(); }

  void PlaySolo() const;
  void NextPackQuestion() { Page(1); }
  void PriviosPackQuestion() { Page(-1); }
  const QuestionPacks& Packs() const { return m_Packs; }

 private:
  void OnJoin(const ParamObject& params);
  void OnAwards(const ParamObject& params);
  void Page(int step);

  Room mRoom;
  Handle<MIVOSoloGameBehaviour> gameBehaviour;
  QuestionPacks m_Packs;
};

}  // namespace zv
