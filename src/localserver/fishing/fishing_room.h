// The fishing table: four seats over one sea. It charges every shot and decides every catch; bots fill the free seats.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/fishing/sea.h"
#include "localserver/game_room.h"

namespace zv::server {

void InstallFishing(Server& server);

class FishingRoom : public GameRoom {
 public:
  explicit FishingRoom(Server& server);

 private:
  static constexpr int kSeats = 4;
  static constexpr std::array<int, 5> kGunPowers{100, 500, 1000, 10'000, 100'000};
  // How often each gun's bullet turns at the edge of the screen.
  static constexpr std::array<int, 5> kGunBounces{1, 1, 2, 2, 3};
  static constexpr float kBulletSpeed = 1200;
  static constexpr int kAnyFish = -1;

  // Paid for, and yet to hit.
  struct Shell {
    int id = 0;
    int gun = 0;
    int fishId = kAnyFish;
  };

  struct Items {
    int freezes = 0;
    int locks = 0;
  };

  struct Seat {
    Session* player = nullptr;  // null for a bot
    int userId = 0;             // 0 while the seat is free
    std::string nick;
    std::string avatarUrl;
    bool hasTable = false;  // a person who has been sent the table, and follows it from there
    std::deque<Shell> shells;
    double lockEnds = -1e9;
    Items items;  // a person's, as last read or stored
    // A bot's.
    int64_t stake = 0;
    int gun = 0;
    int target = kAnyFish;

    bool IsBot() const { return userId != 0 && !player; }
    int64_t Money() const { return player ? player->Money() : stake; }
  };

  // Seats and shots.
  std::optional<std::string> Refusal(const Session& player) override;
  void OnJoin(Session& player) override;
  void OnLeave(Session& player) override;
  int SeatOf(const Session* player) const;
  // The seat of the person with that account, if they sit at the table.
  std::optional<int> SeatOfUser(int userId) const;
  void Sit(int seat, Seat sitter);
  void Vacate(int seat);
  void Tell(std::string_view push, const ParamObject& params) const;
  ParamObject PlayerEntry(int seat) const;
  void OnTableInfo(Session& player, const ParamObject& params);
  void OnShot(Session& player, const ParamObject& params);
  void OnShotTarget(Session& player, const ParamObject& params);
  void OnHit(Session& player, const ParamObject& params);
  void OnChat(Session& player, const ParamObject& params);
  void OnLeaveRoom(Session& player, const ParamObject& params);
  // Charges the seat and tells the table, or tells the player why not. `details` say where the shot goes.
  void Fire(int seat, std::string_view reply, int gun, int fishId, ParamObject details);
  void RefuseShot(int seat, std::string_view reply, std::string_view why) const;
  // How a shot that cannot be paid for is answered.
  RefusalForm ShotRefusal(std::string reply) const;
  // Throws, with nothing changed, if a person's catch cannot be stored.
  void TryCatch(int seat, int gun, int fishId);
  void NoteWin(std::string_view nick, int type, int amount);

  // Items (fishing_items.cpp).
  void InstallItems();
  Items ItemsOf(int userId) const;
  // As stored, or as last read or stored when the database cannot be read.
  Items StoredItems(int userId) const;
  void Store(const Session& player, Items items) const;
  // How a use that cannot be stored is answered: with the count that the player still has.
  RefusalForm ItemRefusal(std::string reply, std::string flag, std::string count, int Items::*counted) const;
  void OnUseFreeze(Session& player, const ParamObject& params);
  void OnUseLock(Session& player, const ParamObject& params);
  void OnBuy(Session& player, const ParamObject& params);

  // The sea's own life, and the bots (fishing_tides.cpp).
  void Open();
  void Tide();
  void SendWave();
  void Release(const std::vector<Swimmer>& swimmers);
  void SeatBots();
  void PlayBot(int seat);

  std::array<Seat, kSeats> m_Seats;
  Sea m_Sea;
  int m_LastBulletId = 0;
  int m_FreezeSeat = -1;
  int m_Background = 0;
  int m_Tides = 0;  // since the last wave; negative while that and its parade pass
  std::vector<std::string> m_RecentWins;
};

}  // namespace zv::server
