// The company at a table: bots, chat, invitations and statistics.

#include <algorithm>

#include "localserver/server.h"
#include "localserver/tables/table_room.h"

namespace zv::server {
namespace {

constexpr size_t kInviteRows = 8;
constexpr double kInviteSeconds = 1.5;
constexpr int kMatchesPerLevel = 10;

// This name goes out in the invitation rows and comes back in "game.game_invite", where OnInvite
// finds the bot by it.
std::string UserNameOf(const Bot& bot) { return "bot:" + std::to_string(bot.id); }

// Between 300 and 2,000 fees, and always the same for one bot, so that an invitation's row tells the truth.
int64_t PurseOf(const Bot& bot, const TableRules& rules) {
  constexpr int kLeastFees = 300;
  constexpr int kFeeSpread = 1700;
  constexpr int kScatter = 389;
  // For a bot with id 5, 5 * 389 = 1,945, which leaves 245 after 1,700, so it holds 545 fees on
  // top of `leastMoney`. The product is taken in 64 bits so that a large id does not overflow.
  return rules.leastMoney + int64_t{rules.fee} * (kLeastFees + bot.id * int64_t{kScatter} % kFeeSpread);
}

}  // namespace

// Returns positions in the server's list of bots, not their ids. Idle means without a seat at this
// table; other tables are not looked at.
std::vector<size_t> TableRoom::IdleBots() const {
  std::vector<size_t> idle;
  for (size_t index = 0; index < m_Server.Bots().size(); ++index) {
    if (std::ranges::count(m_Seats, m_Server.Bots()[index].id, &Seat::userId) == 0) idle.push_back(index);
  }
  return idle;
}

void TableRoom::SeatBot(int seat, size_t botIndex) {
  const Bot& bot = m_Server.Bots()[botIndex];
  // The purse is set anew at each seating, so what a bot won or lost before it gave up a seat is
  // not carried over.
  Occupy(seat,
         {.userId = bot.id,
          .isBot = true,
          .userName = UserNameOf(bot),
          .nick = bot.nick,
          .avatarUrl = bot.avatarUrl,
          .botMoney = PurseOf(bot, m_Rules)},
         {});
}

void TableRoom::FillBotSeats() {
  for (const int seat : m_Rules.botSeats) {
    // The idle bots are listed again for each seat, so one that has just sat down cannot be picked
    // twice.
    if (!m_Seats[seat].IsTaken()) SeatBot(seat, m_Server.Rng().Pick(IdleBots()));
  }
}

// The sender is who the session says, whatever the command claims.
void TableRoom::OnChat(Session& player, const ParamObject& params) {
  const std::string& message = params.GetString("message");
  // The size counts bytes, so accented letters use up the limit faster than plain ones.
  Require(message.size() <= kLongestChatBytes, "message", "is too long");
  Broadcast("chat", ParamObject()
                        .PutInt("type", params.GetInt("type"))
                        .PutString("user_name", player.Profile().userName)
                        .PutString("nick_name", player.Nick())
                        .PutString("message", message));
}

// Only bots are listed: a client has no way to show an invitation.
void TableRoom::OnInviteList(Session& player, const ParamObject& /*params*/) {
  std::vector<size_t> idle = IdleBots();
  m_Server.Rng().Shuffle(idle);
  // Shuffled before the cut, so that each idle bot has a chance of a row. The minimum keeps resize
  // from padding a short list with index 0.
  idle.resize(std::min(idle.size(), kInviteRows));
  ParamArray rows;
  for (const size_t index : idle) {
    const Bot& bot = m_Server.Bots()[index];
    rows.push_back(ParamObject()
                       .PutLong("money", PurseOf(bot, m_Rules))
                       .PutString("name", UserNameOf(bot))
                       .PutString("user_nick", bot.nick));
  }
  player.Send("get_list_invite", ParamObject().PutArray("list_invite", std::move(rows)));
}

void TableRoom::OnInvite(Session& player, const ParamObject& params) {
  if (SeatOf(player) == kNoSeat) return;
  // The name is copied into the timer's function, since `params` may be gone when it runs.
  m_InviteTimers.After(kInviteSeconds, [this, name = params.GetString("name")] {
    // The free seat is looked for only now, because somebody may have sat down during the wait. If
    // the table is full, the invitation comes to nothing.
    const auto free = std::ranges::find(m_Seats, false, &Seat::IsTaken);
    if (free == m_Seats.end()) return;
    for (const size_t index : IdleBots()) {
      if (UserNameOf(m_Server.Bots()[index]) == name) SeatBot(static_cast<int>(free - m_Seats.begin()), index);
    }
    // The invited bot may be the player that was lacking for a countdown.
    Reconsider();
  });
}

void TableRoom::OnStatistic(Session& player, const ParamObject& /*params*/) {
  ParamArray games;
  for (const Row& row : m_Server.Db().Query(
           "SELECT game_id, win, lose, draw FROM table_records WHERE user_id = ? ORDER BY game_id", player.UserId())) {
    // Every ten matches make a level, whatever their outcome: 23 played give level 3 and 30
    // percent of the way to the next.
    const int played = row.Int(1) + row.Int(2) + row.Int(3);
    games.push_back(ParamObject()
                        .PutInt("game_id", row.Int(0))
                        .PutInt("level", 1 + played / kMatchesPerLevel)
                        .PutInt("level_percent", played % kMatchesPerLevel * 100 / kMatchesPerLevel)
                        .PutInt("win", row.Int(1))
                        .PutInt("lose", row.Int(2))
                        .PutInt("draw", row.Int(3)));
  }
  player.Send("get_user_statistic", ParamObject()
                                        .PutLong("money", player.Money())
                                        .PutInt("user_id", player.UserId())
                                        .PutString("nick_name", player.Nick())
                                        .PutString("user_name", player.Profile().userName)
                                        .PutString("avatar", player.AvatarUrl())
                                        .PutArray("statistic", std::move(games)));
}

}  // namespace zv::server
