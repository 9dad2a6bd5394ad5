/*
 * Pays players for watching an ad and for sharing the game. An ad takes two commands: request_ads
 * checks the wait and notes the player as watching, and get_gift_by_ads pays only those noted,
 * then starts the next wait. These notes live in memory, while shares go by a daily limit that is
 * used up in the same transaction as the payment.
 */
#include "localserver/lobby/rewards.h"

#include <fmt/core.h>

#include <set>

#include "localserver/lobby/daily.h"
#include "localserver/not_stored.h"

namespace zv::server {
namespace {

// PayForAd also spells this amount out in its message, as PayForShare does with the two share
// amounts; change them together.
constexpr int kAdGold = 1'500;
// Used for the server's own wait and sent to the client as time_wait_ads, so both count the same
// time.
constexpr int kSecondsBetweenAds = 60;
// The client counts the wait down on a clock of its own.
constexpr double kClockSlack = 1;
constexpr DailyLimit kShares{"shares", 1};
constexpr int64_t kShareGold = 10'000;
constexpr int64_t kShareDiamond = 100;

ParamObject Outcome(bool success, std::string_view message) {
  return ParamObject().PutBool("success", success).PutString("message", message);
}

// Its handlers capture this, so the object has to stay in place for as long as the server can call
// them.
class Rewards {
 public:
  explicit Rewards(Server& server) : m_Server(server) {
    server.On("lobby.request_ads", [this](Session& player, const ParamObject& /*params*/) { AllowAd(player); });
    server.On(
        "lobby.get_gift_by_ads", [this](Session& player, const ParamObject& /*params*/) { PayForAd(player); },
        Refuse("get_gift_by_ads", {.flag = "success"}));
    server.On(
        "lobby.share_link_success", [this](Session& player, const ParamObject& /*params*/) { PayForShare(player); },
        Refuse("share_link_success", {.flag = "success"}));
  }

 private:
  void AllowAd(Session& player) {
    // A player who has had no ad yet gets a new entry of 0, so there is no wait. The cast drops
    // the fraction: with 1.9 seconds left the wait is 1, which the slack lets through, while 2.0
    // is refused.
    const auto wait = static_cast<int>(m_NextAd[player.UserId()] - m_Server.Time().Now());
    if (wait > kClockSlack) {
      return player.Send("request_ads",
                         Outcome(false, fmt::format("Mời bạn quay lại xem quảng cáo sau {} giây!", wait)));
    }
    // A set, so asking several times before watching still earns one reward.
    m_Watching.insert(player.UserId());
    player.Send("request_ads", Outcome(true, ""));
  }

  // An ad whose reward cannot be stored stays watched, for the player to ask again.
  void PayForAd(Session& player) {
    const int id = player.UserId();
    if (!m_Watching.contains(id))
      return player.Send("get_gift_by_ads", Outcome(false, "Bạn chưa xem video quảng cáo!"));
    Transaction transaction(m_Server.Db());
    player.Earn(kAdGold);
    player.Send("get_gift_by_ads", Outcome(true, "Bạn nhận được 1.500 Vàng!")
                                       .PutInt("time_wait_ads", kSecondsBetweenAds)
                                       .PutInt("money_change", kAdGold)
                                       .PutInt("diamond_change", 0)
                                       .PutLong("money", player.Money())
                                       .PutLong("diamond", player.Diamond()));
    // Runs only once the gold is stored. The id is captured by value because the session reference
    // is not needed by then. Until this runs the player stays noted as watching, and the next wait
    // counts from the payment, not from the request.
    m_Server.Db().AfterCommit([this, id] {
      m_Watching.erase(id);
      m_NextAd[id] = m_Server.Time().Now() + kSecondsBetweenAds;
    });
    transaction.Commit();
  }

  void PayForShare(Session& player) {
    Transaction transaction(m_Server.Db());
    // Using up the share and paying for it are one transaction, so a payment that fails does not
    // cost the player the day's share.
    if (kShares.Use(m_Server, player.UserId())) {
      player.Earn(kShareGold, kShareDiamond);
      player.Send("share_link_success",
                  Outcome(true, "Cảm ơn bạn đã chia sẻ! Bạn nhận được 10.000 Vàng và 100 Kim Cương.")
                      .PutLong("money", player.Money())
                      .PutLong("diamond", player.Diamond()));
    } else {
      player.Send("share_link_success", Outcome(false, "Hôm nay bạn đã nhận quà chia sẻ rồi!"));
    }
    transaction.Commit();
  }

  Server& m_Server;
  std::set<int> m_Watching;
  // The clock time, in seconds, from which each player may ask for another ad.
  std::map<int, double> m_NextAd;
};

}  // namespace

void InstallRewards(Server& server) { server.Add<Rewards>(); }

}  // namespace zv::server
