// Replies for a scripted fishing table, and the table itself with the player in seat 0 and "Bé Na" in seat 2.
#pragma once

#include <gmock/gmock.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/config.h"
#include "engine/widgets/label.h"
#include "games/fishing/fish_node.h"
#include "games/fishing/fishing_controller.h"
#include "tools/drive/driver.h"
#include "wire/param_object.h"

namespace zv {

// Where seat 0's gun turns.
inline constexpr Vec2 kOwnGun{-280, -306};
// So slow that it stays where it starts.
inline constexpr float kDrifting = 0.02F;

// Builds one entry of the server's fish list. Values are passed on unchecked, so a test can also
// send an empty path, a negative speed or NAN.
inline ParamObject Fish(int id, int type, const std::vector<Vec2>& path, float speed, float startTime = 0) {
  ParamArray points;
  for (const Vec2 point : path) points.push_back(ParamObject().PutFloat("x", point.x).PutFloat("y", point.y));
  ParamObject fish;
  fish.PutInt("id", id).PutInt("fish_type", type).PutFloat("start_time", startTime).PutFloat("speed", speed);
  return fish.PutFloat("scale", 1).PutArray("points", points);
}

// Speed 2 covers 100 units a second, so kDrifting covers about one, and the path of 100 units
// lasts far longer than a test. The second point is needed to give the fish a way to swim.
inline ParamObject FishAt(int id, int type, Vec2 at) { return Fish(id, type, {at, at + Vec2{100, 0}}, kDrifting); }

inline void Generate(Driver& game, ParamArray fish) {
  game.Reply("generate_fish", ParamObject().PutArray("list_fish", std::move(fish)));
}

// Seats 1 and 3 are empty, and no freeze runs. There are five guns, and both gun arrays are
// indexed by gun number, so a test that changes them should keep in mind which guns it uses.
inline ParamObject TableInfo() {
  const auto player = [](std::string_view nick, int64_t money, int seat) {
    return ParamObject()
        .PutString("avatar", "")
        .PutString("nick_name", nick)
        .PutLong("money", money)
        .PutInt("seat", seat);
  };
  ParamObject info;
  info.PutIntArray("power_gun_fish", {100, 500, 2000, 10'000, 50'000})
      .PutIntArray("bouncing_gun_fish", {0, 1, 1, 2, 2});
  info.PutFloat("speed_bullet_fish", 1200)
      .PutArray("list_player", {player("Tôi", 50'000, 0), player("Bé Na", 7000, 2)});
  info.PutInt("seat", 0).PutFloat("time_bullet", 0.2F).PutArray("list_fish", {}).PutInt("lock_target", 2);
  info.PutInt("forzen", 1).PutFloat("time_forzen_remain", 0).PutInt("forzen_seat", -1);
  return info.PutStringArray("table_win", {}).PutInt("bg_id", 1);
}

// The table info must be the first reply, as it sets up the seats and guns that later ones refer
// to.
inline Driver Table(const ParamObject& info = TableInfo(), const DriverOptions& options = {}) {
  Driver game = Driver::Scripted("fishing", options);
  game.Reply("banca_get_table_info", info);
  return game;
}

// This is the controller's own list and not a copy: it changes as fish come and go. Copy it to
// keep hold of a fish that is about to be caught.
inline std::vector<Handle<FishNode>>& LiveFish() { return FishingGameController::Instance().fishs; }

inline std::vector<int> LiveIds() {
  std::vector<int> ids;
  for (const Handle<FishNode>& fish : LiveFish()) ids.push_back(fish->GetFishId());
  return ids;
}

// Below one seat: Seat(game, 2, "money").
inline Node Seat(const Driver& game, int seat, std::string_view name) {
  // Seats have children of the same names, so the search starts at the seat's own node.
  return game.Find("seat_" + std::to_string(seat)).Find(name);
}

inline std::string SeatText(const Driver& game, int seat, std::string_view name) {
  return Seat(game, seat, name).Get<Label>()->Text();
}

}  // namespace zv
