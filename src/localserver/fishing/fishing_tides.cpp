// What happens at the fishing table by itself: shoals, bosses, the water wave with its parade, and the bots' play.

#include <fmt/core.h>

#include <algorithm>

#include "localserver/fishing/fishing_room.h"
#include "localserver/fishing/shoals.h"
#include "localserver/fishing/species.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

// A tide brings one shoal. The rest of the round is counted in tides, so that a freeze holds it up too.
constexpr double kTideSeconds = 0.8;
constexpr int kTidesBetweenBosses = 70;
constexpr int kFirstBossTide = 20;
constexpr int kWaveTide = 215;
constexpr int kParadeTides = 32;
constexpr double kWaveCoversSeconds = 2;
constexpr double kWavePassesSeconds = 5;
constexpr float kParadeMusicSeconds = 25;
constexpr int kBackgrounds = 4;
constexpr int kOpeningShoals = 24;
constexpr double kOpeningSpread = 1700;

constexpr double kBotShotSeconds = 0.3;
// Each seat a little after the one before, so that the bots do not all fire in the same frame.
constexpr double kBotShotStagger = 0.02;
constexpr int kBotGuns = 4;
constexpr int kBotEmotions = 5;
// In thousands.
constexpr int kLeastBotPurse = 600;
constexpr int kMostBotPurse = 6000;
// At each shot: that a bot shows how it feels, changes its gun, or looks for another fish, which then is one in sight
// rather than any that comes.
constexpr double kBotFeelsChance = 0.005;
constexpr double kBotChangesGunChance = 0.01;
constexpr double kBotLooksAwayChance = 0.08;
constexpr double kBotPicksInSightChance = 0.3;
constexpr std::array<Point, 4> kGunPlaces{{{-280, -306}, {280, -306}, {280, 306}, {-280, 306}}};

// The fish that a bullet from `gun` towards `target` meets first.
const SeaFish* FirstInTheWay(const Sea& sea, Point gun, const SeaFish& target) {
  const Point line = sea.Position(target) - gun;
  const SeaFish* first = &target;
  double nearest = std::abs(line);
  for (const SeaFish* fish : sea.OnScreen()) {
    // Along the line, and across it.
    const Point at = (sea.Position(*fish) - gun) * std::polar(1.0, -std::arg(line));
    if (at.real() > 0 && at.real() < nearest && std::abs(at.imag()) < kSpecies[fish->type].length / 3) {
      nearest = at.real();
      first = fish;
    }
  }
  return first;
}

}  // namespace

// The first player finds a game in progress: a sea full of fish, and bots that have had their luck.
void FishingRoom::Open() {
  Random& random = m_Server.Rng();
  m_Tides = 0;
  for (int i = 0; i < kOpeningShoals; ++i) {
    std::vector<Swimmer> shoal = RandomShoal(random);
    const double swum = random.Real(0, kOpeningSpread);
    for (Swimmer& swimmer : shoal) swimmer.headStart += swum;
    m_Sea.Release(shoal);
  }
  SeatBots();
  if (m_RecentWins.empty()) {
    for (const Seat& seat : m_Seats) {
      const int type = random.Int(kFirstLargeFish, kFirstBossFish - 1);
      if (seat.IsBot()) NoteWin(seat.nick, type, kGunPowers.at(seat.gun) * kSpecies[type].odds);
    }
  }
  m_Timers.Every(kTideSeconds, [this] { Tide(); });
  for (int seat = 0; seat < kSeats; ++seat) {
    m_Timers.Every(kBotShotSeconds + kBotShotStagger * seat, [this, seat] { PlayBot(seat); });
  }
}

void FishingRoom::Tide() {
  if (m_Sea.FreezeLeft() > 0 || ++m_Tides < 0) return;
  if (m_Tides == kWaveTide) return SendWave();
  Random& random = m_Server.Rng();
  if (m_Tides % kTidesBetweenBosses == kFirstBossTide) {
    SeatBots();
    Release({RandomBoss(random)});
  } else {
    Release(RandomShoal(random));
  }
}

void FishingRoom::SendWave() {
  const int parade = m_Server.Rng().Int(1, 2);
  m_Tides = -kParadeTides;
  m_Background = (m_Background + 1) % kBackgrounds;
  ParamObject wave;
  wave.PutString("message", "Sóng lớn tràn về, đàn cá sắp kéo tới!").PutInt("bg_id", m_Background);
  Tell("clear_all_fish", wave.PutInt("id_music", parade).PutFloat("time_ca_tran", kParadeMusicSeconds));
  m_Timers.After(kWaveCoversSeconds, [this] { m_Sea.Clear(); });
  m_Timers.After(kWavePassesSeconds, [this, parade] { Release(Parade(parade, m_Server.Rng())); });
}

void FishingRoom::Release(const std::vector<Swimmer>& swimmers) {
  Tell("generate_fish", ParamObject().PutArray("list_fish", m_Sea.Release(swimmers)));
}

void FishingRoom::SeatBots() {
  Random& random = m_Server.Rng();
  for (int seat = 0; seat < kSeats; ++seat) {
    while (m_Seats[seat].userId == 0) {
      const Bot& bot = random.Pick(m_Server.Bots());
      if (std::ranges::count(m_Seats, bot.id, &Seat::userId) > 0) continue;
      Sit(seat, {.userId = bot.id,
                 .nick = bot.nick,
                 .avatarUrl = bot.avatarUrl,
                 .stake = int64_t{1000} * random.Int(kLeastBotPurse, kMostBotPurse),
                 .gun = random.Int(0, kBotGuns - 1)});
    }
  }
}

// A bot keeps at one fish for a while, rests, and now and then changes its gun or shows how it feels.
void FishingRoom::PlayBot(int seat) {
  Seat& bot = m_Seats[seat];
  Random& random = m_Server.Rng();
  if (!bot.IsBot()) return;
  if (random.Chance(kBotFeelsChance)) {
    Tell("chat_emo",
         ParamObject().PutInt("seat", seat).PutString("message", fmt::format("emo_{}", random.Int(1, kBotEmotions))));
  }
  if (random.Chance(kBotChangesGunChance)) bot.gun = random.Int(0, kBotGuns - 1);
  if (bot.stake < kGunPowers.at(bot.gun)) return Vacate(seat);

  const std::vector<const SeaFish*> seen = m_Sea.OnScreen();
  const auto target = std::ranges::find(seen, bot.target, &SeaFish::id);
  if (target == seen.end() || random.Chance(kBotLooksAwayChance)) {
    bot.target = !seen.empty() && random.Chance(kBotPicksInSightChance) ? random.Pick(seen)->id : kAnyFish;
    return;
  }

  const Point gun = kGunPlaces.at(seat);
  const auto flightTo = [&](const SeaFish& fish) { return std::abs(m_Sea.Position(fish) - gun) / kBulletSpeed; };
  const Point aim = m_Sea.Position(**target, flightTo(**target)) - gun;
  Fire(seat, "shot", bot.gun, kAnyFish,
       ParamObject().PutFloat("x", static_cast<float>(aim.real())).PutFloat("y", static_cast<float>(aim.imag())));
  const SeaFish& struck = *FirstInTheWay(m_Sea, gun, **target);
  m_Timers.After(flightTo(struck), [this, seat, id = bot.userId, used = bot.gun, fishId = struck.id] {
    if (m_Seats[seat].userId == id) TryCatch(seat, used, fishId);
  });
}

}  // namespace zv::server
