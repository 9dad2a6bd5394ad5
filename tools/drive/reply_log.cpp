/*
 * Appends replies to a log as JSON lines, each with the place in the client where it arrived.
 */
#include "tools/drive/reply_log.h"

#include <fstream>

#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "tools/drive/json_params.h"

namespace zv {

std::string CurrentPlace() {
  const GameState state = SceneMain::Instance().m_GameState;
  const std::string place = std::to_string(static_cast<int>(state));
  return state == GameState::__GAME_PLAY__ ? place + "/" + std::to_string(Config.__GAME_ID__) : place;
}

void LogReply(const std::string& name, const ParamObject& params) {
  // Read once, at the first call; a later change to the environment has no effect.
  static const char* const path = std::getenv("ZEVARO_REPLY_LOG");
  if (!path) return;
  // Text that is not valid UTF-8 is replaced when the line is dumped, where it would otherwise
  // throw.
  const Json line{{"place", CurrentPlace()}, {"reply", name}, {"params", ParamsToJson(params)}};
  // In one write, since several tests may share the file.
  std::ofstream(path, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace zv
