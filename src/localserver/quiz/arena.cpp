/*
 * Runs the arena around its matches: who watches, who has a seat, and when play begins. The first
 * viewer starts a gathering of bots, a player who sits down shortens the wait, and GetReady counts
 * down to Start, where the match takes over. After the podium, Reset empties the seats and gathers
 * again for the same audience. Both halves share the contestants, the phase and one group of
 * timers. When the last viewer leaves, Clear stops it all until someone joins.
 */
#include "localserver/quiz/arena.h"

#include <algorithm>

#include "localserver/guarded.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int64_t kDiamondsToPlay = 100'000;  // held, not spent
constexpr size_t kSeats = 42;
// With 42 seats and at most 38 bots, at least four seats are left for players.
constexpr int kFewestBots = 30;
constexpr int kMostBots = 38;
constexpr int kBotsOnOpening = 22;
// Shorter than kGatherSeconds, so the bots have arrived before the countdown even if a player sits
// down at once.
constexpr double kBotsArriveWithin = 9;
constexpr double kGatherSeconds = 10;  // from the first player's sitting down
constexpr double kBotsStartAloneAfter = 60;
constexpr double kReadySeconds = 5.9;
// A bot's gold, in thousands.
constexpr int kLeastBotPurse = 80;
constexpr int kMostBotPurse = 4000;

constexpr int kChatText = 0;
constexpr int kChatEmotion = 1;
constexpr int kEmotions = 8;
constexpr std::array kSmallTalk{
    "Chào cả nhà!", "Chúc mọi người may mắn nhé.", "Trận này quyết vào tốp ba!", "Đông vui quá!", "Cố lên nào!",
    "Hồi hộp ghê."};

}  // namespace

Arena::Arena(Server& server, QuestionBank& questions, QuizRecords& records)
    : m_Server(server), m_Questions(questions), m_Records(records), m_Timers(server.Time()) {}

// A player whose record cannot be read is told nothing, and is not let in.
void Arena::Join(Session& player) {
  // Read first, so that a failure here leaves no gathering running without an audience.
  const QuizRecord record = m_Records.Get(player.UserId());
  // Comes before the player joins the audience: the bots seated at once are then not announced one
  // by one, but arrive together in the overview.
  if (m_Audience.empty()) Gather(kBotsOnOpening);
  m_Audience.push_back(&player);
  SendOverview(player, record);
}

void Arena::SendOverview(Session& player, const QuizRecord& record) const {
  ParamArray players;
  for (const Contestant& contestant : m_Contestants) players.push_back(Describe(contestant));
  // IsRunning is also true in the finished phase, so that phase is tested first. The countdown
  // still counts as waiting.
  const ArenaState state = m_Phase == Phase::kFinished ? kArenaFinished : IsRunning() ? kArenaRunning : kArenaWaiting;
  player.Send("mivo_join_arena", record.AddTo({})
                                     .PutInt("game_secession", m_MatchNumber)
                                     .PutInt("game_state", state)
                                     .PutArray("players", std::move(players)));
}

void Arena::Leave(Session& player) {
  if (std::erase(m_Audience, &player) == 0) return;
  if (m_Audience.empty()) return Clear();
  // The pointer leads into m_Contestants, so the farewell is built before the erasure below makes
  // it invalid.
  if (const Contestant* contestant = Find(player.UserId())) {
    // The seat goes even if the others cannot be told: its session is going.
    Guarded("arena", [&] { Broadcast("player_leave_room", Describe(*contestant)); });
    std::erase_if(m_Contestants, [&](const Contestant& each) { return each.session == &player; });
    // The others may have been waiting for this player alone; without this call they would sit out
    // the rest of the question's time.
    JudgeIfAllHaveAnswered();
  }
}

void Arena::Play(Session& player) {
  const auto refuse = [&](std::string_view message) { player.Send("mivo_play_arena", Refused(message)); };
  if (std::ranges::count(m_Audience, &player) == 0) return refuse("Bạn chưa vào đấu trường.");
  if (Find(player.UserId())) return refuse("Bạn đã có chỗ trong trận này.");
  if (IsRunning()) return refuse("Trận đấu đang diễn ra. Mời bạn chờ trận kế tiếp.");
  if (m_Contestants.size() >= kSeats) return refuse("Đấu trường đã hết chỗ. Mời bạn chờ trận kế tiếp.");
  if (player.Diamond() < kDiamondsToPlay) return refuse("Bạn cần có 100.000 kim cương để tham gia.");

  // Everything is read before the seat is taken: a player who cannot be told of it does not sit down.
  Contestant contestant{&player, player.UserId(), player.Profile().userName, player.Nick(), player.AvatarUrl()};
  ParamObject seated = Granted(player)
                           .PutString("avatar", contestant.avatar)
                           .PutString("nick_name", contestant.nick)
                           .PutInt("id", contestant.id);
  // The contestant is moved away here, which is why the reply was filled from it beforehand.
  Seat(std::move(contestant));
  player.Send("mivo_play_arena", std::move(seated));
  // The countdown is already under way and is not restarted; a latecomer is told what remains of
  // it.
  if (m_Phase == Phase::kReady) return SendReady(player);
  // Can bring the start forward but not put it off. The first player cuts a wait of 60 s to 10; a
  // second one, 4 s later, finds 6 s left, and it stays at 6.
  StartAfter(std::min(kGatherSeconds, m_Timers.SecondsLeft(m_Start)));
}

// The names that the client sends along are not believed.
void Arena::Chat(const Session& player, const ParamObject& params) {
  const std::string& message = params.GetString("message");
  // A seat is not needed to chat, only a place in the audience. A message that is too long is
  // dropped without a reply.
  if (std::ranges::count(m_Audience, &player) == 0 || message.size() > kLongestChatBytes) return;
  Say({.userName = player.Profile().userName, .nick = player.Nick()}, params.GetIntIn("type", kChatText, kChatEmotion),
      message);
}

void Arena::Say(const Contestant& speaker, int type, std::string_view message) const {
  Broadcast("mivo_chat_arena", ParamObject()
                                   .PutInt("type", type)
                                   .PutString("user_name", speaker.userName)
                                   .PutString("nick_name", speaker.nick)
                                   .PutString("message", message));
}

// Words while they wait, and faces during the match.
void Arena::LetBotChat() {
  Random& random = m_Server.Rng();
  if (m_Contestants.empty()) return;
  const Contestant& speaker = random.Pick(m_Contestants);
  // The pick is made among all who are seated, and when it falls on a person nobody speaks. The
  // more players there are, the quieter the bots.
  if (speaker.session) return;
  if (IsRunning()) return Say(speaker, kChatEmotion, "emo_" + std::to_string(random.Int(0, kEmotions - 1)));
  Say(speaker, kChatText, random.Pick(kSmallTalk));
}

// Null for someone without a seat. The pointer must not be kept: seating or removing a contestant
// can invalidate it, and after Rank has sorted it may lead to someone else.
Arena::Contestant* Arena::Find(int id) {
  const auto found = std::ranges::find(m_Contestants, id, &Contestant::id);
  return found == m_Contestants.end() ? nullptr : &*found;
}

ParamObject Arena::Describe(const Contestant& contestant) const {
  return ParamObject()
      .PutString("avatar", contestant.avatar)
      .PutString("nick_name", contestant.nick)
      .PutString("user_name", contestant.userName)
      .PutLong("money", contestant.session ? contestant.session->Money() : contestant.botMoney)
      .PutInt("id", contestant.id)
      .PutInt("player_state", !IsRunning()         ? kPlayerWaiting
                              : contestant.inMatch ? kPlayerInMatch
                                                   : kPlayerOut);
}

void Arena::Broadcast(std::string_view reply, const ParamObject& params, const Session* except) const {
  for (Session* player : m_Audience) {
    if (player != except) player->Send(reply, params);
  }
}

// Shuffles a copy of the bots and takes the first of them, so none is seated twice. With 22 at
// once and a count of 34, twelve more trickle in; Reset passes 0, and they all do. The list must
// hold at least kMostBots bots, as `at` throws beyond its end.
void Arena::Gather(int botsAtOnce) {
  Random& random = m_Server.Rng();
  std::vector<Bot> bots = m_Server.Bots();
  random.Shuffle(bots);
  for (int i = 0, count = random.Int(kFewestBots, kMostBots); i < count; ++i) {
    if (i < botsAtOnce) {
      SeatBot(bots.at(i));
    } else {
      // The bot is captured by value, because the local list is gone when the timer fires.
      m_Timers.After(random.Real(0, kBotsArriveWithin), [this, bot = bots.at(i)] { SeatBot(bot); });
    }
  }
  m_Timers.After(random.Real(kBotsArriveWithin / 2, kBotsArriveWithin), [this] { LetBotChat(); });
  StartAfter(kBotsStartAloneAfter);
}

void Arena::SeatBot(const Bot& bot) {
  if (m_Contestants.size() >= kSeats) return;
  Random& random = m_Server.Rng();
  // The session stays null, which is what marks a bot everywhere else. Its purse lies between
  // 80,000 and 4,000,000 gold.
  Seat({.id = bot.id,
        .userName = "bot-" + std::to_string(bot.id),
        .nick = bot.nick,
        .avatar = bot.avatarUrl,
        .botMoney = int64_t{random.Int(kLeastBotPurse, kMostBotPurse)} * 1000,
        .botTalent = random.Real()});
}

void Arena::Seat(Contestant contestant) {
  // The newcomer is left out, having a reply of its own. A bot's session is null and matches no
  // viewer, so everyone hears of it.
  Broadcast("mivo_new_player_arena", Describe(contestant), contestant.session);
  m_Contestants.push_back(std::move(contestant));
}

void Arena::StartAfter(double seconds) {
  m_Timers.Cancel(m_Start);
  m_Start = m_Timers.After(seconds, [this] { GetReady(); });
}

void Arena::GetReady() {
  m_Phase = Phase::kReady;
  // Set before anyone is told, since SendReady takes the time left from this timer.
  m_Start = m_Timers.After(kReadySeconds, [this] { Start(); });
  for (const Contestant& contestant : m_Contestants) {
    if (contestant.session) SendReady(*contestant.session);
  }
}

void Arena::SendReady(Session& player) const {
  player.Send("mivo_arena_ready",
              ParamObject().PutFloat("time_ready", static_cast<float>(m_Timers.SecondsLeft(m_Start))));
}

void Arena::Reset() {
  // Clear raises the match number, so it must run before the number is sent.
  Clear();
  Broadcast("mivo_arena_reset_match", ParamObject().PutInt("game_secession", m_MatchNumber));
  // No other reply would bring the places and the experience that the podium has just given.
  for (Session* player : m_Audience) SendOverview(*player, m_Records.Get(player->UserId()));
  Gather(0);
}

void Arena::Clear() {
  // The timers have to go with the contestants: a bot's planned answer looks it up by id and uses
  // the result without a check for null.
  m_Timers.CancelAll();
  m_Contestants.clear();
  m_Phase = Phase::kGathering;
  ++m_MatchNumber;
}

}  // namespace zv::server
