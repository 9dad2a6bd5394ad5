/*
 * Checks the line protocol through which an outside script drives the game: RunStep takes one JSON
 * line, acts on the Driver and returns a JSON answer. The steps of the first test share one game,
 * so each relies on the state left by those before it.
 */
#include "tools/drive/script.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace zv {
namespace {

using nlohmann::json;

TEST(Script, StepsAreAnsweredInTheFormatThatOutsideScriptsRelyOn) {
  Driver game({.scripted = true});
  const auto step = [&](const std::string& line) { return json::parse(RunStep(game, line)); };

  const json lobby = step(R"({"open": "lobby"})");
  EXPECT_EQ(lobby["ok"], true);
  EXPECT_EQ(lobby["state"], 2);
  EXPECT_EQ(lobby["mask"], false);
  EXPECT_EQ(lobby["sent"][0], json::parse(R"({"cmd": "lobby.user_info", "room": null,
      "params": {"package_game": "vn.zevaro.game", "country_code": "---"},
      "types": {"package_game": "string", "country_code": "string"}})"));

  // Five billion does not fit in 32 bits, so the balance must stay 64 bits wide from the reply to
  // the answer.
  const json paid = step(R"({"reply": "speaker_all_server",
      "params": {"success": true, "nick_name": "An", "message": "chào", "money": 5000000000}})");
  EXPECT_EQ(paid["money"], 5'000'000'000);
  EXPECT_EQ(step(R"({"reply": "speaker_all_server"})")["rejected"], json::array({"speaker_all_server"}));

  step(R"({"drop": true})");
  const json button = step(R"({"node": "DisconnectDialog/0"})")["node"];
  EXPECT_EQ(button["text"], "Đăng nhập lại");
  EXPECT_EQ(button["visible"], true);
  // A bad step, even a line that is not JSON, is answered with ok false; the tap after the loop
  // shows that the game goes on.
  for (const char* bad :
       {R"({"tap": "mivo_solo"})", R"({"tap": "nothing"})", R"({"type": "a"})", R"({"fly": 1})", "{"}) {
    EXPECT_EQ(step(bad)["ok"], false) << bad;
  }
  EXPECT_EQ(step(R"({"tap": "Đăng nhập lại"})")["state"], 0);
}

TEST(Script, SameSeedRepeatsExactly) {
  const auto play = [](uint64_t seed) {
    Driver game = Driver::Local("fishing", {.seed = seed});
    game.Wait(5);
    return RunStep(game, R"({"tree": true})");
  };
  const std::string first = play(7);
  EXPECT_TRUE(play(7) == first);
  EXPECT_FALSE(play(8) == first);
}

}  // namespace
}  // namespace zv
