/*
 * Gives three card games their own openings, endings and payments on top of the shared
 * SheddingRoom. A match opens in OpenMatch, which leads to AwaitMove, and EndsAfterPlay judges a
 * play: it returns true once it has made the payments and called Finish. The Sâm table puts a
 * timed round of declarations before the first move.
 */
#include "localserver/tables/shedding_games.h"

#include <algorithm>

#include "localserver/server.h"
#include "localserver/table_games.h"
#include "localserver/tables/shedding_room.h"

namespace zv::server {
namespace {

class TienLenRoom : public SheddingRoom {
 protected:
  static constexpr int kHandSize = 13;

  TienLenRoom(Server& server, std::string name, int gameId)
      : SheddingRoom(server, std::move(name), gameId, shedding::Family::kTienLen, kHandSize) {}

  void OpenMatch(int leader) override {
    SendDeal(ParamObject().PutInt("time_wait", kTurnMilliseconds).PutInt("fight_turn", leader));
    AwaitMove(leader);
  }
};

// Played on until one player is left. The last pays the first, and the third of four the second.
class MienNamRoom : public TienLenRoom {
 public:
  explicit MienNamRoom(Server& server) : TienLenRoom(server, std::string(kMienNam.room), kMienNam.gameId) {}

 private:
  // Negative, to stay apart from the places, which count up from 1.
  static constexpr int kLastRank = -1;
  static constexpr int kFrozenRank = -2;
  static constexpr int kFrozenFees = 4;

  void OpenMatch(int leader) override {
    // Settle takes the front of this list as the winner, so nothing may remain from the last
    // match.
    m_Order.clear();
    TienLenRoom::OpenMatch(leader);
  }

  bool EndsAfterPlay(int seat) override {
    if (m_Hands[seat].active) return false;
    m_Order.push_back(seat);
    Rank(seat, static_cast<int>(m_Order.size()));
    // Whoever has played nothing when the first goes out is frozen out of the match.
    for (const int other : PlayingSeats()) {
      // Ranking also clears `active`, so a frozen player no longer counts among those still
      // playing. Frozen seats never enter m_Order.
      if (m_Hands[other].active && HasPlayedNothing(other)) Rank(other, kFrozenRank);
    }
    // None may be left rather than one, if the first to go out froze all the others.
    if (std::ranges::count(m_Hands, true, &Hand::active) > 1) return false;
    Settle();
    return true;
  }

  void Rank(int seat, int rank) {
    m_Hands[seat].active = false;
    m_Hands[seat].rank = rank;
    Broadcast("fight_all_card", ParamObject().PutInt("seat", seat).PutInt("rank", rank));
  }

  void Settle() {
    const int winner = m_Order.front();
    for (const int seat : PlayingSeats()) {
      if (m_Hands[seat].rank == kFrozenRank) Pay(seat, winner, kFrozenFees);
      if (!m_Hands[seat].active) continue;
      m_Hands[seat].rank = kLastRank;
      m_Order.push_back(seat);
    }
    const int pairs = static_cast<int>(m_Order.size()) / 2;
    // With four in the order, the last pays the first 2 fees and the third pays the second 1. With
    // three, the last pays the first 1 and the middle one is left out. With only the winner there
    // are no pairs, and just the frozen pay.
    for (int i = 0; i < pairs; ++i) Pay(m_Order[m_Order.size() - 1 - i], m_Order[i], pairs - i);
    PayForTwosLeft(winner);
    Finish("finish_match", winner);
  }

  std::vector<int> m_Order;  // of going out
};

class DemLaRoom : public TienLenRoom {
 public:
  explicit DemLaRoom(Server& server) : TienLenRoom(server, std::string(kDemLa.room), kDemLa.gameId) {}

 private:
  bool EndsAfterPlay(int seat) override {
    if (m_Hands[seat].active) return false;
    // The first to go out ends the match. The second argument, 26 here, is the one that SamRoom
    // fills with its fee for the frozen.
    PayForCardsLeft(seat, 2 * kHandSize);
    Finish("finish_match", seat);
    return true;
  }
};

// The first to declare leads, and must shed every card without once being beaten.
class SamRoom : public SheddingRoom {
 public:
  explicit SamRoom(Server& server)
      : SheddingRoom(server, std::string(kSam.room), kSam.gameId, shedding::Family::kSam, kHandSize) {
    On("game.sam",
       [this](Session& player, const ParamObject& params) { Answer(SeatOf(player), params.GetInt("notify") != 0); });
  }

 private:
  static constexpr int kHandSize = 10;
  static constexpr int kFrozenFees = 15;
  static constexpr int kDeclarationFees = 20;
  static constexpr int kWindowMilliseconds = 12'000;
  static constexpr double kLeastThinking = 2;
  static constexpr double kMostThinking = 4;
  static constexpr double kClosingPause = 1;

  void OpenMatch(int leader) override {
    m_Leader = leader;
    m_Declarer = kNoSeat;
    // A seat stays in this list until it answers, so the list tells both who may still declare and
    // when all have spoken.
    m_Undecided = PlayingSeats();
    SendDeal(ParamObject().PutInt("time_wait_fight", kTurnMilliseconds).PutInt("time_wait_sam", kWindowMilliseconds));
    // The limit for players who never answer; the client is told the same length in milliseconds.
    m_Timers.After(double{kWindowMilliseconds} / kMillisPerSecond, [this] { CloseWindow(); });
    for (const int seat : m_Undecided) {
      if (!m_Seats[seat].isBot) continue;
      // Bots never declare; they only wait 2 to 4 seconds before declining.
      m_Timers.After(m_Server.Rng().Real(kLeastThinking, kMostThinking), [this, seat] { Answer(seat, false); });
    }
  }

  void Answer(int seat, bool declares) {
    // Drops a second answer, one from a seat outside the match and one that comes after the window
    // has closed, when the list is empty.
    if (std::erase(m_Undecided, seat) == 0) return;
    Broadcast("sam", ParamObject().PutInt("seat", seat).PutInt("notify", declares ? 1 : 0));
    if (declares) {
      // The first to declare takes the lead, and clearing the list shuts out everyone else.
      m_Leader = m_Declarer = seat;
      m_Undecided.clear();
    }
    if (m_Undecided.empty()) m_Timers.After(kClosingPause, [this] { CloseWindow(); });
  }

  void CloseWindow() {
    // The window's own limit is still running when the closing pause ends it early, and would
    // close it a second time. Cancelling comes before AwaitMove so that it cannot touch a timer
    // set for the first move.
    m_Timers.CancelAll();
    m_Undecided.clear();
    Broadcast("finish_sam", ParamObject().PutInt("fight_turn", m_Leader).PutInt("player_sam_id", m_Declarer));
    AwaitMove(m_Leader);
  }

  bool EndsAfterPlay(int seat) override {
    const bool declared = m_Declarer != kNoSeat;
    // The declarer led, so a play by any other seat means the declarer has been beaten. The match
    // ends there, whatever cards are left.
    if (declared && seat != m_Declarer) {
      for (const int other : PlayingSeats()) Pay(m_Declarer, other, kDeclarationFees);
      Finish("finish_by_penalty_sam", seat);
      return true;
    }
    if (m_Hands[seat].active) return false;
    // Here the declarer has shed every card unbeaten and is paid a flat fee; without a declaration
    // the losers pay by what they still hold.
    if (declared) {
      for (const int other : PlayingSeats()) Pay(other, seat, kDeclarationFees);
    } else {
      PayForCardsLeft(seat, kFrozenFees);
    }
    Finish("finish_match", seat,
           ParamObject()
               .PutInt("match_type", declared ? 1 : 0)
               .PutInt("penalty_notify_one", kNoSeat)
               .PutInt("penalty_fight_two", kNoSeat));
    return true;
  }

  int m_Leader = kNoSeat;
  int m_Declarer = kNoSeat;
  std::vector<int> m_Undecided;
};

}  // namespace

// Each Add opens the room under its fixed name, so calling this twice on one server throws
// std::logic_error.
void InstallSheddingTables(Server& server) {
  server.Add<MienNamRoom>();
  server.Add<DemLaRoom>();
  server.Add<SamRoom>();
}

}  // namespace zv::server
