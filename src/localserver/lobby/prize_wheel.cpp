/*
 * Shows the prize wheel to a player who has just arrived, and pays for spins up to a daily limit.
 * Signing in leaves a mark in memory, which Greet takes away when it finds a player with a nick;
 * the limits on spins and greetings are kept by DailyLimit. The client learns the prizes by sector
 * from Open, and Spin later names the winning sector by its index in the same array.
 */
#include "localserver/lobby/prize_wheel.h"

#include <array>

#include "localserver/lobby/daily.h"
#include "localserver/not_stored.h"

namespace zv::server {
namespace {

constexpr DailyLimit kSpins{"wheel_spins", 3};
constexpr DailyLimit kGreetings{"wheel_greetings", 1};
// By sector. Each is as likely as it looks.
constexpr std::array kPrizes{1'000, 20'000, 2'000, 50'000, 5'000, 10'000, 3'000, 100'000};

}  // namespace

PrizeWheel::PrizeWheel(Server& server) : m_Server(server) {
  server.OnLogin([this](Session& player) { m_JustSignedIn.insert(player.UserId()); });
  server.On(
      "lobby.spine_wheel_play", [this](Session& player, const ParamObject& /*params*/) { Spin(player); },
      Refuse("spine_wheel_play", {.flag = "success"}));
}

void PrizeWheel::Greet(Session& player) {
  const int id = player.UserId();
  // The order matters: without a nick the test stops before the erase, so the mark survives until
  // Greet is called again after the player has chosen one.
  if (player.Profile().nick.empty() || m_JustSignedIn.erase(id) == 0) return;
  // Spins are checked first, so that a player who has none left does not use up the day's
  // greeting.
  if (kSpins.Left(m_Server, id) > 0 && kGreetings.Use(m_Server, id)) Open(player);
}

void PrizeWheel::Open(Session& player) const {
  player.Send("get_wheel_spin_info", ParamObject()
                                         .PutIntArray("list_item", {kPrizes.begin(), kPrizes.end()})
                                         .PutLong("number_spin", kSpins.Left(m_Server, player.UserId())));
}

void PrizeWheel::Spin(Session& player) const {
  Transaction transaction(m_Server.Db());
  if (kSpins.Use(m_Server, player.UserId())) {
    // A sector from 0 to 7; sector 3, for example, pays 50,000.
    const int sector = m_Server.Rng().Int(0, kPrizes.size() - 1);
    player.Earn(kPrizes[sector]);
    // Built after the spin is used and the prize is paid, so the balance includes the prize and
    // the day's first spin reports 2 left.
    player.Send("spine_wheel_play", ParamObject()
                                        .PutBool("success", true)
                                        .PutInt("item_id", sector)
                                        .PutLong("money", player.Money())
                                        .PutInt("number_spin", kSpins.Left(m_Server, player.UserId())));
  } else {
    player.Send("spine_wheel_play", ParamObject()
                                        .PutBool("success", false)
                                        .PutString("message", "Bạn đã hết lượt quay, hẹn gặp lại vào ngày mai!"));
  }
  transaction.Commit();
}

}  // namespace zv::server
