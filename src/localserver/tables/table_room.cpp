// Seats, the host, and the round from one match to the next.

#include "localserver/tables/table_room.h"

#include <algorithm>
#include <numeric>

#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int kDeckSize = 52;
constexpr int kRefusedWithText = 1;

// The primary key allows one row for each person and game, and the upsert in RecordResult relies
// on it to detect the conflict.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS table_records (
    user_id INTEGER NOT NULL REFERENCES accounts(id),
    game_id INTEGER NOT NULL,
    win INTEGER NOT NULL,
    lose INTEGER NOT NULL,
    draw INTEGER NOT NULL,
    PRIMARY KEY (user_id, game_id));
)";

}  // namespace

TableRoom::TableRoom(Server& server, std::string name, TableRules rules)
    : GameRoom(server, std::move(name)),
      m_Rules(std::move(rules)),
      m_Seats(m_Rules.seatCount),
      m_RoundTimers(server.Time()),
      m_InviteTimers(server.Time()) {
  server.Db().AddSchema(kSchema);
  On("game.get_table_info", &TableRoom::OnTableInfo);
  On("game.choose_seat", &TableRoom::OnChooseSeat, Refuse("choose_seat", {.intFlag = "can_seat", .text = "des"}));
  On("game.player_seat", &TableRoom::OnPlayerSeat,
     {"player_seat", [](std::string_view reason, const Account& /*stored*/) {
        return ParamObject().PutInt("can_seat", 0).PutInt("reason", kRefusedWithText).PutString("des", reason);
      }});
  On("game.stand_up", &TableRoom::OnStandUp);
  On("game.leave_room", [this](Session& player, const ParamObject& /*params*/) { Remove(player); });
  On("game.ready", &TableRoom::OnReady);
  On("game.chat", &TableRoom::OnChat);
  On("game.get_list_invite", &TableRoom::OnInviteList);
  On("game.game_invite", &TableRoom::OnInvite);
  On("game.get_user_statistic", &TableRoom::OnStatistic);
}

void TableRoom::OnLeave(Session& player) {
  const int seat = SeatOf(player);
  if (seat != kNoSeat && IsBoundToMatch(seat)) {
    // Marked before OnAway, so that SessionAt already returns null for this seat when the game
    // reacts. The seat stays taken until TidyUp.
    m_Seats[seat].leaving = m_Seats[seat].away = true;
    OnAway(seat);
  } else if (seat != kNoSeat) {
    Unseat(seat, LeaveReason::kGone);
  }
  if (IsEmpty() && IsPlaying()) OnDeserted();
  // Comes last, when the seat and the match have been dealt with, because it may call off the
  // countdown or send the bots away.
  Reconsider();
}

// The table wakes here rather than on joining, so that the player knows the seats before hearing of a match.
void TableRoom::OnTableInfo(Session& player, const ParamObject& /*params*/) {
  ParamArray players;
  for (const int seat : TakenSeats()) {
    players.push_back(ParamObject()
                          .PutString("nick", m_Seats[seat].nick)
                          .PutInt("seat", seat)
                          .PutLong("money", TableMoney(seat))
                          .PutString("user_id", m_Seats[seat].userName)
                          .PutString("avatar", m_Seats[seat].avatarUrl)
                          .PutInt("state", m_Seats[seat].playing ? 1 : 0));
  }
  ParamObject info;
  info.PutArray("list_players", std::move(players))
      .PutBool("is_playing", IsPlaying())
      .PutInt("table_fee", m_Rules.fee)
      .PutObject("player_info", ParamObject()
                                    .PutString("avatar_img", player.AvatarUrl())
                                    .PutString("avatar", player.AvatarUrl())
                                    .PutLong("money", player.Money()))
      .PutInt("host_id", m_Host);
  if (IsPlaying()) info.PutObject("match_info", MatchInfo());
  player.Send("table_info", std::move(info));
  // The bots sit down after "table_info" has been sent, so the player learns of them through
  // "new_player" and not twice.
  if (m_Phase == Phase::kIdle) FillBotSeats();
  Reconsider();
}

std::optional<std::string> TableRoom::SeatRefusal(const Session& player, int seat) const {
  // The range is tested first, since the number comes from the client and is used as an index
  // right after.
  if (seat < 0 || seat >= SeatCount() || m_Seats[seat].IsTaken()) return "Chỗ này đã có người ngồi.";
  // This also counts a seat marked away: someone who left during a match and came back cannot take
  // a second seat until the old one is given up.
  if (std::ranges::count(m_Seats, player.UserId(), &Seat::userId) > 0) return "Bạn đang có một chỗ trong ván này.";
  if (player.Money() < m_Rules.leastMoney) return "Bạn không đủ tiền để ngồi vào bàn này.";
  return std::nullopt;
}

void TableRoom::OnChooseSeat(Session& player, const ParamObject& params) {
  // Only answers whether the seat could be had and reserves nothing, so OnPlayerSeat checks the
  // same conditions again.
  const std::optional<std::string> refusal = SeatRefusal(player, params.GetInt("seat"));
  ParamObject reply;
  reply.PutInt("can_seat", refusal ? 0 : 1).PutString("des", refusal.value_or(""));
  if (!refusal) DescribeChoice(player, reply);
  player.Send("choose_seat", std::move(reply));
}

void TableRoom::OnPlayerSeat(Session& player, const ParamObject& params) {
  const int seat = params.GetInt("seat");
  if (const std::optional<std::string> refusal = SeatRefusal(player, seat)) {
    return player.Send(
        "player_seat",
        ParamObject().PutInt("can_seat", 0).PutInt("reason", kRefusedWithText).PutString("des", *refusal));
  }
  Occupy(seat,
         {.userId = player.UserId(),
          .userName = player.Profile().userName,
          .nick = player.Nick(),
          .avatarUrl = player.AvatarUrl()},
         params);
  // Only "new_match" brings up the start button.
  if (m_Phase == Phase::kCountingDown && seat == m_Host) player.Send("new_match");
  Reconsider();
}

// Shared by persons and bots. The seat is filled first, since OnSitting, SessionAt and TableMoney
// all read it, and OnSitting may add to the reply before it goes out.
void TableRoom::Occupy(int seat, Seat occupant, const ParamObject& request) {
  m_Seats[seat] = std::move(occupant);
  ParamObject reply;
  reply.PutInt("can_seat", 1).PutInt("seat", seat).PutInt("state", 0);
  OnSitting(seat, request, reply);
  // Null for a bot, which gets no reply. A person gets "player_seat" and is left out of the
  // "new_player" broadcast.
  Session* player = SessionAt(seat);
  if (player) player->Send("player_seat", reply.PutLong("total_money", player->Money()).PutInt("host_id", m_Host));
  Broadcast("new_player",
            ParamObject()
                .PutInt("player_seat", seat)
                .PutLong("player_money", TableMoney(seat))
                .PutString("player_avatar", m_Seats[seat].avatarUrl)
                .PutString("name", m_Seats[seat].nick)
                .PutString("user_id", m_Seats[seat].userName)
                .PutInt("player_state", 0)
                .PutInt("host_id", m_Host),
            player);
  // During a match the host stays as it is, even if the newcomer would have the better claim;
  // TidyUp chooses again afterwards.
  if (!IsPlaying()) SetHost(ChooseHost());
  OnSeated(seat);
}

void TableRoom::OnStandUp(Session& player, const ParamObject& /*params*/) {
  const int seat = SeatOf(player);
  if (seat == kNoSeat) return;
  if (IsBoundToMatch(seat)) {
    // The request is remembered although it is refused for now: TidyUp frees the seat once the
    // match is over.
    m_Seats[seat].leaving = true;
    return player.Send("request_leave", ParamObject().PutInt("permit", 0));
  }
  Unseat(seat, LeaveReason::kStoodUp);
  Reconsider();
}

void TableRoom::Unseat(int seat, LeaveReason reason) {
  // The game is told while the occupant is still in the seat, so it can read who is leaving. The
  // next line wipes that.
  OnUnseating(seat);
  m_Seats[seat] = {};
  Broadcast("player_leave", ParamObject().PutInt("seat", seat).PutInt("reason", static_cast<int>(reason)));
  if (!IsPlaying() || seat == m_Host) SetHost(ChooseHost());
}

int TableRoom::ChooseHost() const {
  int best = kNoSeat;
  // Pairs compare the person flag first and the present host second. A bot that is host gives
  // (false, true) and loses to any person's (true, false). On a tie the lower seat stays, as only
  // a greater claim replaces it.
  const auto claim = [this](int seat) { return std::pair(!m_Seats[seat].isBot, seat == m_Host); };
  for (const int seat : TakenSeats()) {
    if (best == kNoSeat || claim(seat) > claim(best)) best = seat;
  }
  return best;
}

void TableRoom::SetHost(int seat) {
  // Stores the new host and compares it with the old in one step, so an unchanged host causes no
  // message.
  if (std::exchange(m_Host, seat) == seat) return;
  Broadcast("update_host", ParamObject().PutInt("host_id", seat).PutString("message", ""));
}

// Starts or calls off the countdown, as the room and the seats now allow.
void TableRoom::Reconsider() {
  // Somebody must be in the room, though not necessarily seated: a watcher is enough to keep a
  // table of bots playing.
  const bool canPlay = !IsEmpty() && std::ssize(TakenSeats()) >= m_Rules.leastPlayers;
  // Starts only from idle, so calling this again does not restart a running countdown. While a
  // match is played or its result is shown, the method changes nothing.
  if (m_Phase == Phase::kIdle && canPlay) {
    m_Phase = Phase::kCountingDown;
    Broadcast("new_match");
    m_RoundTimers.After(m_Rules.startSeconds, [this] { BeginMatch(); });
  } else if (m_Phase == Phase::kCountingDown && !canPlay) {
    m_Phase = Phase::kIdle;
    m_RoundTimers.CancelAll();
    Broadcast("reset_match");
  }
  // Bots leave with the last person, so that the next one finds a free seat.
  if (m_Phase == Phase::kIdle && IsEmpty()) {
    for (const int seat : TakenSeats()) Unseat(seat, LeaveReason::kGone);
  }
}

void TableRoom::OnReady(Session& player, const ParamObject& /*params*/) {
  // Only the host can cut the countdown short. The phase test also drops a second "game.ready"
  // that arrives once the match has begun.
  if (m_Phase != Phase::kCountingDown || m_Host == kNoSeat || SeatOf(player) != m_Host) return;
  Broadcast("ready");
  BeginMatch();
}

void TableRoom::BeginMatch() {
  // When the host starts early the countdown is still pending and would begin a second match in
  // the middle of this one.
  m_RoundTimers.CancelAll();
  m_Phase = Phase::kPlaying;
  // Raised before StartMatch, so that stakes taken there are held under the new number.
  ++m_Match;
  // Fixes who takes part. Whoever sits down later is not marked, and PlayingSeats leaves them out
  // until the next match.
  for (Seat& seat : m_Seats) seat.playing = seat.IsTaken();
  StartMatch();
}

void TableRoom::EndMatch(double pauseSeconds) {
  // Resting keeps Reconsider from starting a countdown before TidyUp has run, while the seats are
  // no longer bound and can be given up at once.
  m_Phase = Phase::kResting;
  for (Seat& seat : m_Seats) seat.playing = false;
  m_RoundTimers.After(pauseSeconds, [this] { TidyUp(); });
}

void TableRoom::TidyUp() {
  // Seats are freed first, so that a bot seat emptied for lack of money is filled again below by a
  // bot with a full purse.
  for (const int seat : TakenSeats()) {
    if (m_Seats[seat].leaving) {
      Unseat(seat, m_Seats[seat].away ? LeaveReason::kGone : LeaveReason::kStoodUp);
    } else if (TableMoney(seat) < m_Rules.leastMoney) {
      Unseat(seat, LeaveReason::kOutOfMoney);
    }
  }
  FillBotSeats();
  SetHost(ChooseHost());
  // Must be idle before Reconsider, which otherwise would neither start the next countdown nor
  // clear the bots from an empty room.
  m_Phase = Phase::kIdle;
  Broadcast("reset_match");
  Reconsider();
}

int TableRoom::SeatOf(const Session& player) const {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    // A seat marked away is not matched, so a player who returns during the match counts as a
    // watcher and cannot move for the old seat.
    if (m_Seats[seat].userId == player.UserId() && !m_Seats[seat].away) return seat;
  }
  return kNoSeat;
}

std::vector<int> TableRoom::TakenSeats() const {
  std::vector<int> seats;
  for (int seat = 0; seat < SeatCount(); ++seat) {
    if (m_Seats[seat].IsTaken()) seats.push_back(seat);
  }
  return seats;
}

// In rising order of seat, as TakenSeats gives them; callers such as Finish sort the list
// themselves.
std::vector<int> TableRoom::PlayingSeats() const {
  std::vector<int> seats = TakenSeats();
  std::erase_if(seats, [this](int seat) { return !m_Seats[seat].playing; });
  return seats;
}

Session* TableRoom::SessionAt(int seat) const {
  // The away mark is tested first because the same user may be back in the room as a watcher, and
  // FindMember alone goes only by the user id.
  return m_Seats[seat].away ? nullptr : FindMember(m_Seats[seat].userId);
}

std::vector<int> TableRoom::ShuffledDeck() {
  std::vector<int> deck(kDeckSize);
  std::iota(deck.begin(), deck.end(), 0);
  m_Server.Rng().Shuffle(deck);
  return deck;
}

}  // namespace zv::server
