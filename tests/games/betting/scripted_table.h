// A betting table whose server is the test.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/config.h"
#include "tools/drive/driver.h"

namespace zv {

// Watching "Bạn 1" and "Bạn 2" on seats 1 and 2 at a fee of 500. With a `matchInfo` they are in the middle of a match.
inline Driver WatchTable(std::string_view screen, std::string_view matchInfo = {}) {
  Driver game = Driver::Scripted(screen);
  game.Reply("table_info", fmt::format(R"({{"list_players": [
      {{"nick": "Bạn 1", "seat": 1, "money": 51000, "user_id": "one", "avatar": "", "state": 1}},
      {{"nick": "Bạn 2", "seat": 2, "money": 52000, "user_id": "two", "avatar": "", "state": 0}}],
      "is_playing": {}, "table_fee": 500, "player_info": {{"avatar_img": "", "money": 90000}}, "host_id": 1,
      "match_info": {}}})",
                                       !matchInfo.empty(), matchInfo.empty() ? "{}" : matchInfo));
  return game;
}

// The same table, from seat 0, at the start of a match.
inline Driver SitAtTable(std::string_view screen) {
  Driver game = WatchTable(screen);
  game.Reply("player_seat", R"({"can_seat": 1, "seat": 0, "total_money": 90000, "money_join": 9000, "host_id": 1})");
  game.Reply("new_match");
  game.Wait(1.2);  // a reset hides the seats' labels a second later
  game.Sounds();
  return game;
}

// The card widget with that number.
inline std::string CardPath(int widget) { return fmt::format("GamePlayPanel/0/5/{}", widget); }

// Drags the open raise board's slider; 0 and 1 are its ends.
inline void SlideTo(Driver& game, float value) {
  constexpr float kLength = 250;
  const Vec2 middle = game.Find("raise_slider").WorldPosition();
  game.Drag(middle, middle + Vec2{(value - 0.5F) * kLength, 0});
  game.Frame();
}

// Once seat 0 has been given up, goes back to the lobby, which must know the same balance as the server.
inline void ExpectToLeaveWith(Driver& game, int64_t balance) {
  game.WaitUntil([&] { return !game.Sees("seat_0"); });
  game.Tap("back");
  game.Wait(0.5);
  EXPECT_FALSE(game.Find("GamePlayPanel"));
  EXPECT_EQ(Config.__MONEY__, balance);
  EXPECT_THAT(game.Rejected(), testing::IsEmpty());
}

MATCHER_P2(IsCommand, name, params, "") { return arg.cmd == name && arg.params == params; }

}  // namespace zv
