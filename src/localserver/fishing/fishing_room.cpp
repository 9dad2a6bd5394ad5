#include "localserver/fishing/fishing_room.h"

#include <fmt/core.h>

#include <algorithm>

#include "localserver/fishing/species.h"
#include "localserver/server.h"
#include "localserver/table_games.h"

namespace zv::server {
namespace {

// What a player gets back, in the long run, of the shots that hit.
constexpr double kReturn = 0.97;
constexpr float kShotSeconds = 0.2F;
// A bullet that has missed is never reported, so only the latest are remembered.
constexpr size_t kMostShells = 100;
// A client hears of its lock late, and so ends it late.
constexpr double kLockGraceSeconds = 2;
constexpr size_t kRecentWins = 3;

std::string Short(int amount) {
  if (amount >= 1'000'000) return fmt::format("{:g}M", amount / 1e6);
  return amount >= 1000 ? fmt::format("{:g}K", amount / 1e3) : std::to_string(amount);
}

}  // namespace

void InstallFishing(Server& server) { server.Add<FishingRoom>(); }

FishingRoom::FishingRoom(Server& server) : GameRoom(server, std::string(kFishing.room)), m_Sea(server.Time()) {
  // The client can read no refusal of the table, nor of a hit: a hit that cannot be stored is told nothing, and its
  // bullet stays in flight.
  On("banca.banca_get_table_info", &FishingRoom::OnTableInfo);
  On("banca.shot", &FishingRoom::OnShot, ShotRefusal("shot"));
  On("banca.shot_target", &FishingRoom::OnShotTarget, ShotRefusal("shot_target"));
  On("banca.hit", &FishingRoom::OnHit);
  On("banca.chat_emo", &FishingRoom::OnChat);
  On("banca.banca_leave_room", &FishingRoom::OnLeaveRoom);
  InstallItems();
}

std::optional<std::string> FishingRoom::Refusal(const Session& player) {
  if (Contains(player) || SeatOf(nullptr) < kSeats) return std::nullopt;
  return "Bàn đã đủ người.";
}

// For null, the first seat that no person has.
int FishingRoom::SeatOf(const Session* player) const {
  return static_cast<int>(std::ranges::find(m_Seats, player, &Seat::player) - m_Seats.begin());
}

std::optional<int> FishingRoom::SeatOfUser(int userId) const {
  const auto seat =
      std::ranges::find_if(m_Seats, [userId](const Seat& seat) { return seat.player && seat.userId == userId; });
  if (seat == m_Seats.end()) return std::nullopt;
  return static_cast<int>(seat - m_Seats.begin());
}

void FishingRoom::OnJoin(Session& player) {
  const int seat = SeatOf(nullptr);
  if (m_Seats.at(seat).IsBot()) Vacate(seat);
  Sit(seat, {.player = &player, .userId = player.UserId(), .nick = player.Nick(), .avatarUrl = player.AvatarUrl()});
  if (Members().size() == 1) Open();
}

void FishingRoom::OnLeave(Session& player) {
  Vacate(SeatOf(&player));
  if (!IsEmpty()) return;
  m_Timers.CancelAll();
  m_Seats = {};
  m_Sea.Clear();
  m_Sea.Freeze(0);
}

void FishingRoom::Sit(int seat, Seat sitter) {
  m_Seats.at(seat) = std::move(sitter);
  Tell("new_player", PlayerEntry(seat));
}

void FishingRoom::Vacate(int seat) {
  m_Seats.at(seat) = {};
  Tell("player_leave_room", ParamObject().PutInt("seat", seat));
}

// What happens before a player has asked for the table is in the answer, and must not reach them twice.
void FishingRoom::Tell(std::string_view push, const ParamObject& params) const {
  for (const Seat& seat : m_Seats) {
    if (seat.hasTable) seat.player->Send(push, params);
  }
}

ParamObject FishingRoom::PlayerEntry(int seat) const {
  const Seat& sitter = m_Seats.at(seat);
  ParamObject entry;
  entry.PutString("avatar", sitter.avatarUrl).PutString("nick_name", sitter.nick);
  entry.PutLong("money", sitter.Money()).PutInt("seat", seat).PutInt("id", sitter.userId);
  return entry;
}

void FishingRoom::OnTableInfo(Session& player, const ParamObject& /*params*/) {
  ParamArray players;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (m_Seats[seat].userId != 0) players.push_back(PlayerEntry(seat));
  }
  const int seat = SeatOf(&player);
  const Items items = ItemsOf(player.UserId());
  ParamObject info;
  info.PutIntArray("power_gun_fish", {kGunPowers.begin(), kGunPowers.end()});
  info.PutIntArray("bouncing_gun_fish", {kGunBounces.begin(), kGunBounces.end()})
      .PutFloat("speed_bullet_fish", kBulletSpeed);
  info.PutArray("list_player", std::move(players)).PutInt("seat", seat).PutFloat("time_bullet", kShotSeconds);
  info.PutArray("list_fish", m_Sea.Entries()).PutInt("lock_target", items.locks).PutInt("forzen", items.freezes);
  info.PutFloat("time_forzen_remain", static_cast<float>(m_Sea.FreezeLeft())).PutInt("forzen_seat", m_FreezeSeat);
  info.PutStringArray("table_win", m_RecentWins).PutInt("bg_id", m_Background);
  player.Send("banca_get_table_info", std::move(info));
  m_Seats.at(seat).hasTable = true;
  m_Seats.at(seat).items = items;
}

void FishingRoom::OnShot(Session& player, const ParamObject& params) {
  Fire(SeatOf(&player), "shot", params.GetIntIn("gun", 0, kGunPowers.size() - 1), kAnyFish,
       ParamObject().PutFloat("x", params.GetFloat("x")).PutFloat("y", params.GetFloat("y")));
}

void FishingRoom::OnShotTarget(Session& player, const ParamObject& params) {
  const int seat = SeatOf(&player);
  const int gun = params.GetIntIn("gun", 0, kGunPowers.size() - 1);
  const int fishId = params.GetInt("fish_id");
  if (m_Server.Time().Now() > m_Seats.at(seat).lockEnds + kLockGraceSeconds) {
    return RefuseShot(seat, "shot_target", "Đã hết thời gian khóa cá.");
  }
  // A client stays locked on a fish while it dies. Those shots would show nothing, so they cost nothing.
  if (m_Sea.Find(fishId)) Fire(seat, "shot_target", gun, fishId, ParamObject().PutInt("fish_id", fishId));
}

// A person's shot flies once it is paid for; a bot's is paid from the stake of its seat.
void FishingRoom::Fire(int seat, std::string_view reply, int gun, int fishId, ParamObject details) {
  Seat& shooter = m_Seats.at(seat);
  const int cost = kGunPowers.at(gun);
  std::optional<Transaction> payment;
  if (shooter.player) {
    payment.emplace(m_Server.Db());
    if (!shooter.player->Pay(cost)) {
      RefuseShot(seat, reply, "Bạn không đủ vàng để bắn súng này.");
      return payment->Commit();
    }
  }
  const Shell shell{++m_LastBulletId, gun, fishId};
  details.PutInt("can_shot", 1).PutInt("seat", seat).PutInt("gun", gun).PutInt("id", shell.id);
  Tell(reply, details.PutLong("money", shooter.player ? shooter.player->Money() : shooter.stake - cost));
  if (payment) payment->Commit();

  if (!shooter.player) shooter.stake -= cost;
  shooter.shells.push_back(shell);
  if (shooter.shells.size() > kMostShells) shooter.shells.pop_front();
}

void FishingRoom::RefuseShot(int seat, std::string_view reply, std::string_view why) const {
  m_Seats.at(seat).player->Send(reply,
                                ParamObject().PutInt("can_shot", 0).PutString("message", why).PutInt("seat", seat));
}

RefusalForm FishingRoom::ShotRefusal(std::string reply) const {
  return {std::move(reply), [this](std::string_view reason, const Account& stored) {
            ParamObject refusal;
            refusal.PutInt("can_shot", 0).PutString("message", reason);
            // The seat stops the client's automatic fire.
            if (const std::optional<int> seat = SeatOfUser(stored.id)) refusal.PutInt("seat", *seat);
            return refusal;
          }};
}

// The gun and the fish's type are the server's own; what the client says of them is not read. A bullet is struck
// off only once its hit has been judged and what it won is stored.
void FishingRoom::OnHit(Session& player, const ParamObject& params) {
  const int seat = SeatOf(&player);
  const int fishId = params.GetInt("fish_id");
  const int bulletId = params.GetInt("bullet_id");
  std::deque<Shell>& shells = m_Seats.at(seat).shells;
  const auto found = std::ranges::find(shells, bulletId, &Shell::id);
  if (found == shells.end()) return;
  const Shell shell = *found;
  if (shell.fishId == kAnyFish || shell.fishId == fishId) TryCatch(seat, shell.gun, fishId);
  std::erase_if(shells, [bulletId](const Shell& flying) { return flying.id == bulletId; });
}

void FishingRoom::TryCatch(int seat, int gun, int fishId) {
  const SeaFish* fish = m_Sea.Find(fishId);
  if (!fish || !m_Server.Rng().Chance(kReturn / kSpecies[fish->type].odds)) return;
  const int type = fish->type;
  Seat& catcher = m_Seats.at(seat);
  const int won = kGunPowers.at(gun) * kSpecies[type].odds;
  ParamObject hit;
  hit.PutInt("seat", seat).PutIntArray("fishs_die", {fishId}).PutInt("money_win", won);
  if (catcher.player) {
    Transaction credit(m_Server.Db());
    // A catch that the balance cannot take is a miss.
    if (!m_Server.Accounts().ChangeBalance(catcher.userId, won)) return;
    Tell("hit", hit.PutLong("money", catcher.player->Money()));
    credit.Commit();
  } else {
    catcher.stake += won;
    Tell("hit", hit.PutLong("money", catcher.stake));
  }
  if (type >= kFirstLargeFish) NoteWin(catcher.nick, type, won);
  m_Sea.Remove(fishId);
}

void FishingRoom::NoteWin(std::string_view nick, int type, int amount) {
  m_RecentWins.insert(m_RecentWins.begin(),
                      fmt::format("{} bắt {} [FFE27A]+{}[-]", nick, kSpecies[type].name, Short(amount)));
  if (m_RecentWins.size() > kRecentWins) m_RecentWins.pop_back();
}

void FishingRoom::OnChat(Session& player, const ParamObject& params) {
  const std::string& emotion = params.GetString("message");
  Require(emotion.size() == std::string_view("emo_0").size() && emotion.starts_with("emo_"), "message");
  Tell("chat_emo", ParamObject().PutInt("seat", SeatOf(&player)).PutString("message", emotion));
}

void FishingRoom::OnLeaveRoom(Session& player, const ParamObject& /*params*/) {
  player.Send("banca_leave_room", ParamObject().PutInt("seat", SeatOf(&player)));
  Remove(player);
}

}  // namespace zv::server
