#include "localserver/betting/xocdia/xoc_dia_room.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "localserver/not_stored.h"
#include "localserver/server.h"
#include "localserver/table_games.h"

namespace zv::server {
namespace {

constexpr int kSeats = 11;
constexpr int kFee = 1000;
constexpr int64_t kLeastToHost = int64_t{200} * kFee;
constexpr int64_t kChips[] = {kFee, 5 * kFee, 10 * kFee, 50 * kFee, 100 * kFee};
constexpr size_t kHistoryLength = 15;

constexpr double kShakeSeconds = 2.5;
constexpr int kBettingSeconds = 20;
constexpr int kSellingSeconds = 8;
// From the result: the client has opened the bowl, has shown the winnings, and has covered the bowl again.
constexpr double kHistorySeconds = 4;
constexpr double kCoverSeconds = 10;
constexpr double kRestSeconds = 11;

constexpr double kBotBetSeconds = 0.5;
// The largest chip, by its place in kChips, that a bot puts on an even-money door and on a long shot.
constexpr int kBotsLargestEvenChip = 3;
constexpr int kBotsLargestLongChip = 1;
constexpr Door kBotDoors[] = {kEven, kEven, kEven, kEven, kOdd, kOdd, kOdd, kOdd, kNoRed, kOneRed, kThreeRed, kFourRed};

struct DoorName {
  int type;
  int cua;
  const char* totalKey;
};
constexpr DoorName kDoorNames[kDoorCount] = {{1, 0, "money_big_even"}, {1, 1, "money_big_odd"},
                                             {0, 0, "money_small_0"},  {0, 1, "money_small_1"},
                                             {0, 3, "money_small_3"},  {0, 4, "money_small_4"}};

Door ReadDoor(const ParamObject& params) {
  const int type = params.GetInt("type");
  const int cua = params.GetInt("cua");
  const auto* name =
      std::ranges::find_if(kDoorNames, [&](const DoorName& n) { return n.type == type && n.cua == cua; });
  Require(name != std::end(kDoorNames), "cua");
  return static_cast<Door>(name - kDoorNames);
}

int64_t Sum(const ByDoor& amounts) { return std::reduce(amounts.begin(), amounts.end()); }
std::vector<int64_t> List(const ByDoor& amounts) { return {amounts.begin(), amounts.end()}; }

ParamObject TotalsOf(const StakeBook& book) {
  ParamObject totals;
  for (int door = 0; door < kDoorCount; ++door) totals.PutLong(kDoorNames[door].totalKey, book.Totals()[door]);
  return totals;
}

ParamObject Answer(bool accepted, std::string_view message) {
  return ParamObject().PutString("message", message).PutBool("is_success", accepted);
}

}  // namespace

XocDiaRoom::XocDiaRoom(Server& server)
    : TableRoom(server, std::string(kXocDia.room),
                {.gameId = kXocDia.gameId,
                 .seatCount = kSeats,
                 .fee = kFee,
                 .leastMoney = kFee,
                 .botSeats = {1, 2, 4, 5, 7, 8, 10},
                 .startSeconds = kShakeSeconds}),
      m_Book(kSeats) {
  On("game.bet", &XocDiaRoom::OnBet, Refuse("player_bet", {.flag = "is_success", .text = "reason"}));
  On("game.player_ban_cua", &XocDiaRoom::OnSell, Refuse("player_ban_cua", {.flag = "is_success"}));
  On("game.player_register_host", &XocDiaRoom::OnRegisterHost, Refuse("player_register_host", {.flag = "is_success"}));
  On("game.player_cancel_host", &XocDiaRoom::OnCancelHost, Refuse("player_cancel_host", {.flag = "is_success"}));
}

void XocDiaRoom::OnJoin(Session& player) {
  // The bots have been playing.
  while (m_History.size() < kHistoryLength) Throw();
  player.Send("update_history", History());
}

void XocDiaRoom::StartMatch() {
  m_Book = StakeBook(kSeats);
  m_Step = Step::kBetting;
  m_StepEnd = m_Timers.After(kBettingSeconds, [this] { CloseBetting(); });
  m_Timers.Every(kBotBetSeconds, [this] { PlaceBotBet(); });
  Broadcast("begin_bet", ParamObject().PutInt("time", kBettingSeconds * kMillisPerSecond));
}

ParamObject XocDiaRoom::MatchInfo() const {
  return Totals()
      .PutInt("game_state", static_cast<int>(m_Step))
      .PutInt("time_remain", static_cast<int>(m_Timers.SecondsLeft(m_StepEnd)));
}

bool XocDiaRoom::IsBoundToMatch(int seat) const {
  return IsPlaying() && (seat == m_Host || Sum(m_Book.StakesOf(seat)) > 0);
}

void XocDiaRoom::OnUnseating(int seat) {
  if (seat == m_Volunteer) m_Volunteer = kNoSeat;
}

bool XocDiaRoom::CanHost(int seat) const { return seat != kNoSeat && Balance(seat) >= kLeastToHost; }

int XocDiaRoom::ChooseHost() const { return CanHost(m_Volunteer) ? m_Volunteer : kNoSeat; }

void XocDiaRoom::OnRegisterHost(Session& player, const ParamObject& /*params*/) {
  constexpr std::string_view kReply = "player_register_host";
  const int seat = SeatOf(player);
  if (!CanHost(seat)) return player.Send(kReply, Answer(false, "Bạn cần ngồi vào bàn với ít nhất 200K để làm cái."));
  if (CanHost(m_Volunteer)) return player.Send(kReply, Answer(false, "Đã có người đăng ký làm cái."));
  ChangeVolunteer(seat, player, kReply, "Bạn sẽ làm cái từ ván sau.");
}

void XocDiaRoom::OnCancelHost(Session& player, const ParamObject& /*params*/) {
  constexpr std::string_view kReply = "player_cancel_host";
  const int seat = SeatOf(player);
  if (seat == kNoSeat || seat != m_Volunteer) return player.Send(kReply, Answer(false, "Bạn không phải nhà cái."));
  ChangeVolunteer(kNoSeat, player, kReply, "Bạn sẽ thôi làm cái khi hết ván này.");
}

// The bank never changes hands during a match.
void XocDiaRoom::ChangeVolunteer(int seat, Session& player, std::string_view reply, std::string_view laterText) {
  m_Volunteer = seat;
  player.Send(reply, Answer(true, IsPlaying() ? laterText : ""));
  if (!IsPlaying()) SetHost(ChooseHost());
}

void XocDiaRoom::OnBet(Session& player, const ParamObject& params) {
  const Door door = ReadDoor(params);
  const int64_t amount = params.GetLong("money");
  const int seat = SeatOf(player);
  const auto refuse = [&](std::string_view reason) {
    player.Send("player_bet", ParamObject().PutBool("is_success", false).PutString("reason", reason));
  };
  if (seat == kNoSeat || !IsIn(Step::kBetting)) return refuse("Chưa đến lúc đặt cửa.");
  if (seat == m_Host) return refuse("Nhà cái không được đặt cửa.");
  if (std::ranges::count(kChips, amount) == 0) return refuse("Mức cược không hợp lệ.");
  if (!PlaceBet(seat, door, amount)) refuse("Bạn không đủ tiền để đặt cửa.");
}

// A person's stake and the balance told with it are one transaction, and the book takes the stake once it is stored.
bool XocDiaRoom::PlaceBet(int seat, Door door, int64_t amount) {
  if (Balance(seat) < amount) return false;
  std::optional<Transaction> transaction;
  if (!m_Seats[seat].isBot) transaction.emplace(m_Server.Db());
  StakeBook book = m_Book;
  book.Add(seat, door, Stake(seat, amount));
  Broadcast("player_bet", TotalsOf(book)
                              .PutBool("is_success", true)
                              .PutInt("seat", seat)
                              .PutLong("money_bet", amount)
                              .PutInt("cua", kDoorNames[door].cua)
                              .PutInt("type", kDoorNames[door].type)
                              .PutLong("money_remain", Balance(seat)));
  if (transaction) transaction->Commit();
  m_Book = std::move(book);
  return true;
}

void XocDiaRoom::PlaceBotBet() {
  Random& rng = m_Server.Rng();
  const int seat = rng.Pick(m_Rules.botSeats);
  const Door door = rng.Pick(kBotDoors);
  // The longer the odds, the smaller the chip.
  if (m_Seats[seat].isBot)
    PlaceBet(seat, door, kChips[rng.Int(0, door <= kOdd ? kBotsLargestEvenChip : kBotsLargestLongChip)]);
}

void XocDiaRoom::CloseBetting() {
  m_Timers.CancelAll();
  if (m_Host == kNoSeat) return Settle();
  m_Step = Step::kSelling;
  m_StepEnd = m_Timers.After(kSellingSeconds, [this] { Settle(); });
  Broadcast("ban_cua", ParamObject().PutInt("time", kSellingSeconds * kMillisPerSecond).PutInt("host_id", m_Host));
}

// A door is sold whole, whatever the "money": the host has no way to choose a chip. It is not sold at all if a stake on
// it cannot go back to its player, whose balance is full.
void XocDiaRoom::OnSell(Session& player, const ParamObject& params) {
  const Door door = ReadDoor(params);
  const auto answer = [&player](bool sold, std::string_view message) {
    player.Send("player_ban_cua", Answer(sold, message));
  };
  if (!IsIn(Step::kSelling) || SeatOf(player) != m_Host) return answer(false, "Bạn không thể bán cửa lúc này.");
  StakeBook book = m_Book;
  StakeBook::Returns returns = book.NoReturns();
  book.Uncover(door, returns);
  std::vector<int> sellers;
  for (const int seat : TakenSeats()) {
    if (returns[seat][door] != 0) sellers.push_back(seat);
  }
  if (sellers.empty()) return answer(false, "Cửa này không có gì để bán.");
  // What it tells goes out with the commit, and the book changes only once that has succeeded.
  const bool returned = AsOne([&] {
    if (!std::ranges::all_of(sellers, [&](int seat) { return ReturnStake(seat, returns[seat][door]); })) return false;
    for (const int seat : sellers) {
      Broadcast("dat_lai", TotalsOf(book)
                               .PutLongArray("list_money_return", List(returns[seat]))
                               .PutInt("seat", seat)
                               .PutLong("money", Balance(seat)));
    }
    answer(true, "Đã bán cửa, tiền cược được trả lại.");
    return true;
  });
  if (!returned) return answer(false, "Không thể bán cửa này: có người chơi không nhận thêm được tiền.");
  m_Book = std::move(book);
}

int XocDiaRoom::Banker() const {
  if (m_Host != kNoSeat) return m_Host;
  return std::ranges::max(m_Rules.botSeats, {}, [this](int seat) { return m_Seats[seat].isBot ? Balance(seat) : -1; });
}

void XocDiaRoom::Settle() {
  m_Timers.CancelAll();
  const int reds = Throw();
  ParamArray results;
  try {
    results = Pay(reds);
  } catch (const std::exception& error) {
    // The book is as it was: the bots' stakes go back from it, and the people's from what is held.
    Report(error);
    for (const int seat : TakenSeats()) {
      if (m_Seats[seat].isBot) m_Seats[seat].botMoney += Sum(m_Book.StakesOf(seat));
    }
    m_Book = StakeBook(kSeats);
    return AbandonMatch(kRestSeconds);
  }
  Broadcast("finish_match", ParamObject()
                                .PutInt("host_id", m_Host)
                                .PutInt("big_result", reds % 2)
                                .PutInt("small_result", reds)
                                .PutArray("list_players_result", std::move(results)));
  m_Timers.After(kHistorySeconds, [this] { Broadcast("update_history", History()); });
  m_Timers.After(kCoverSeconds, [this] { Broadcast("reset_match"); });
  EndMatch(kRestSeconds);
}

// A person whose balance cannot take what they have won has their stakes back instead, and so does everyone who has
// lost to a host whose balance cannot take what the bank has won. Those who are given back stake nothing against the
// bank, which is limited again to what it can pay without them. A seat whose stakes have all gone back has played for
// nothing, and so has a host whose bank holds none, and neither has a result. Returns each seat's result as stored.
ParamArray XocDiaRoom::Pay(int reds) {
  const int banker = Banker();
  std::vector<bool> givenBack(kSeats);
  StakeBook::Returns returns;
  std::vector<ByDoor> wins(kSeats);
  std::vector<int64_t> changes(kSeats);
  int64_t bankLoss = 0;
  StakeBook book = m_Book;  // the stakes that stand
  const auto reckon = [&] {
    book = m_Book;
    returns = book.NoReturns();
    if (m_Host == kNoSeat) {
      // People may have taken the bots' seats, and none of them has offered to bank.
      const int doors = m_Seats[banker].isBot ? kOdd + 1 : kDoorCount;
      for (int door = 0; door < doors; ++door) book.Uncover(static_cast<Door>(door), returns);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
      if (givenBack[seat]) book.Withdraw(seat, returns);
    }
    book.LimitTo(Balance(banker), returns);
    bankLoss = 0;
    for (const int seat : TakenSeats()) {
      const ByDoor stakes = book.StakesOf(seat);
      for (int door = 0; door < kDoorCount; ++door)
        wins[seat][door] = stakes[door] * (Gain(static_cast<Door>(door), reds) + 1);
      changes[seat] = Sum(wins[seat]) - Sum(stakes);
      bankLoss += changes[seat];
    }
  };
  const auto payOut = [&] {
    reckon();
    for (const int seat : TakenSeats()) {
      if (givenBack[seat] || Credit(seat, Sum(wins[seat]) + Sum(returns[seat]))) continue;
      givenBack[seat] = true;
      return false;
    }
    // The limit leaves the bank able to pay, so a bank that cannot is a fault, and nothing of it may stand.
    if (bankLoss > 0 && Collect(banker, bankLoss) != bankLoss) throw std::logic_error("the bank cannot pay its loss");
    if (bankLoss >= 0 || Credit(banker, -bankLoss)) return true;
    for (const int seat : TakenSeats()) givenBack[seat] = givenBack[seat] || changes[seat] < 0;
    return false;
  };

  ParamArray results;
  AsOne([&] {
    PayOutGivingBack(payOut, givenBack);
    for (const int seat : TakenSeats()) {
      if (!givenBack[seat]) continue;
      const ByDoor staked = m_Book.StakesOf(seat);
      returns[seat] = ReturnAllStakes(seat, Sum(staked)) > 0 ? staked : ByDoor{};
      wins[seat] = {};
      changes[seat] = 0;
    }
    changes[banker] -= bankLoss;
    const bool banked = Sum(book.Totals()) > 0;
    for (const int seat : TakenSeats()) {
      if (Sum(book.StakesOf(seat)) > 0 || (seat == m_Host && banked)) RecordResult(seat, changes[seat]);
      results.push_back(ParamObject()
                            .PutInt("seat", seat)
                            .PutLongArray("list_money_return", List(returns[seat]))
                            .PutLongArray("list_money_win", List(wins[seat]))
                            .PutLong("money_change", changes[seat])
                            .PutLong("money", Balance(seat)));
    }
    SettleStakes();
    return true;
  });
  return results;
}

int XocDiaRoom::Throw() {
  int reds = 0;
  for (int coin = 0; coin < kCoinCount; ++coin) reds += m_Server.Rng().Int(0, 1);
  m_History.push_back(reds);
  if (m_History.size() > kHistoryLength) m_History.pop_front();
  return reds;
}

ParamObject XocDiaRoom::Totals() const { return TotalsOf(m_Book); }

ParamObject XocDiaRoom::History() const {
  return ParamObject().PutIntArray("list_history", {m_History.begin(), m_History.end()});
}

}  // namespace zv::server
