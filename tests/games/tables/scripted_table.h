// A shedding table whose server is the test.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <string_view>
#include <vector>

#include "tools/drive/driver.h"
#include "wire/param_object.h"

namespace zv {

inline constexpr const char* kSkipButton = "GamePlayPanel/0/6/0";
inline constexpr const char* kPlayButton = "GamePlayPanel/0/6/1";
inline constexpr const char* kMarker = "GamePlayPanel/0/6/2";

// Players at seats 1 and 3, of whom the first is the host. `match` makes it a running one.
inline Driver WatchTable(std::string_view screen, std::string_view match = "") {
  Driver game = Driver::Scripted(screen);
  game.Reply("table_info", fmt::format(R"({{"list_players": [
      {{"nick": "Một", "seat": 1, "money": 5000, "user_id": "one", "avatar": ""}},
      {{"nick": "Ba", "seat": 3, "money": 7000, "user_id": "three", "avatar": ""}}],
      "table_fee": 2000, "host_id": 1, "player_info": {{"avatar_img": "", "money": 9000}},
      "is_playing": {}, "match_info": {{{}}}}})",
                                       !match.empty(), match));
  return game;
}

// The same with the player at seat 2, so that seat 3 is on the right and seat 1 on the left.
inline Driver SitAtTable(std::string_view screen) {
  Driver game = WatchTable(screen);
  game.Reply("player_seat", R"({"can_seat": 1, "seat": 2, "total_money": 9000, "host_id": 1})");
  game.Wait(0.3);
  game.Sounds();
  return game;
}

// The only command sent since the last time of asking.
inline void ExpectSent(Driver& game, std::string_view command, const ParamObject& params = {}) {
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 1U) << command;
  EXPECT_EQ(sent[0].cmd, command);
  EXPECT_TRUE(sent[0].params == params) << command;
  EXPECT_FALSE(sent[0].room.empty());
}

}  // namespace zv
