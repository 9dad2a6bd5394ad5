#include "localserver/lobby/rewards.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "localserver/lobby/daily.h"
#include "localserver/not_stored.h"

namespace zv::server {
namespace {

constexpr int kAdGold = 1'500;
constexpr int kSecondsBetweenAds = 60;
// The client counts the wait down on a clock of its own.
constexpr double kClockSlack = 1;
constexpr DailyLimit kShares{"shares", 1};
constexpr int64_t kShareGold = 10'000;
constexpr int64_t kShareDiamond = 100;

ParamObject Outcome(bool success, std::string_view message) {
  return ParamObject().PutBool("success", success).PutString("message", message);
}

class Rewards {
 public:
  explicit Rewards(Server& server) : m_Server(server) {
    server.On("lobby.request_ads", [this](Session& player, const ParamObject& /*params*/) { AllowAd(player); });
    server.On("lobby.get_gift_by_ads", [this](Session& player, const ParamObject& /*params*/) { PayForAd(player); });
    server.On("lobby.share_link_success",
              [this](Session& player, const ParamObject& /*params*/) { PayForShare(player); });
  }

 private:
  void AllowAd(Session& player) {
    const auto wait = static_cast<int>(m_NextAd[player.UserId()] - m_Server.Time().Now());
    if (wait > kClockSlack) {
      return player.Send("request_ads",
                         Outcome(false, fmt::format("Mời bạn quay lại xem quảng cáo sau {} giây!", wait)));
    }
    m_Watching.insert(player.UserId());
    player.Send("request_ads", Outcome(true, ""));
  }

  void PayForAd(Session& player) {
    if (m_Watching.erase(player.UserId()) == 0) {
      return player.Send("get_gift_by_ads", Outcome(false, "Bạn chưa xem video quảng cáo!"));
    }
    try {
      player.Earn(kAdGold);
    } catch (const DatabaseError& error) {
      return player.Send("get_gift_by_ads", Outcome(false, NotStored("lobby.get_gift_by_ads", error)));
    } catch (const std::range_error&) {
      return player.Send("get_gift_by_ads", Outcome(false, kBalanceFull));
    }
    m_NextAd[player.UserId()] = m_Server.Time().Now() + kSecondsBetweenAds;
    player.Send("get_gift_by_ads", Outcome(true, "Bạn nhận được 1.500 Vàng!")
                                       .PutInt("time_wait_ads", kSecondsBetweenAds)
                                       .PutInt("money_change", kAdGold)
                                       .PutInt("diamond_change", 0)
                                       .PutLong("money", player.Money())
                                       .PutLong("diamond", player.Diamond()));
  }

  void PayForShare(Session& player) {
    std::optional<std::string_view> problem;
    try {
      Transaction transaction(m_Server.Db());
      if (kShares.Use(m_Server, player.UserId())) {
        player.Earn(kShareGold, kShareDiamond);
        transaction.Commit();
      } else {
        problem = "Hôm nay bạn đã nhận quà chia sẻ rồi!";
      }
    } catch (const DatabaseError& error) {
      problem = NotStored("lobby.share_link_success", error);
    } catch (const std::range_error&) {
      problem = kBalanceFull;
    }
    if (problem) return player.Send("share_link_success", Outcome(false, *problem));
    player.Send("share_link_success",
                Outcome(true, "Cảm ơn bạn đã chia sẻ! Bạn nhận được 10.000 Vàng và 100 Kim Cương.")
                    .PutLong("money", player.Money())
                    .PutLong("diamond", player.Diamond()));
  }

  Server& m_Server;
  std::set<int> m_Watching;
  std::map<int, double> m_NextAd;
};

}  // namespace

void InstallRewards(Server& server) { server.Add<Rewards>(); }

}  // namespace zv::server
