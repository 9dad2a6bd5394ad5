// The fishing table's two items, the freeze and the lock: using them, buying them, and keeping them between visits.

#include "localserver/fishing/fishing_room.h"
#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int kWelcomeItems = 3;
constexpr int kItemsInPack = 5;
constexpr int kMostItems = 999;
constexpr int64_t kFreezePackPrice = 10'000;
constexpr int64_t kLockPackPrice = 5'000;
constexpr float kFreezeSeconds = 8;
constexpr float kLockSeconds = 15;
constexpr float kLockBoost = 1.5F;

}  // namespace

void FishingRoom::InstallItems() {
  m_Server.Db().AddSchema(R"sql(
    CREATE TABLE IF NOT EXISTS fishing_items (
      user_id INTEGER PRIMARY KEY REFERENCES accounts(id),
      freezes INTEGER NOT NULL,
      locks   INTEGER NOT NULL
    ))sql");
  On("banca.use_forzen", &FishingRoom::OnUseFreeze);
  On("banca.use_lock_target", &FishingRoom::OnUseLock);
  On("banca.buy_component", &FishingRoom::OnBuy);
}

FishingRoom::Items FishingRoom::ItemsOf(const Session& player) const {
  const auto row =
      m_Server.Db().QueryOne("SELECT freezes, locks FROM fishing_items WHERE user_id = ?", player.UserId());
  return row ? Items{row->Int(0), row->Int(1)} : Items{kWelcomeItems, kWelcomeItems};
}

void FishingRoom::Store(const Session& player, Items items) const {
  m_Server.Db().Run("REPLACE INTO fishing_items VALUES (?, ?, ?)", player.UserId(), items.freezes, items.locks);
}

bool FishingRoom::TryStore(const Session& player, Items items) const {
  try {
    Store(player, items);
  } catch (const DatabaseError& error) {
    Report(error);
    return false;
  }
  return true;
}

void FishingRoom::OnUseFreeze(Session& player, const ParamObject& /*params*/) {
  Items items = ItemsOf(player);
  const bool can = items.freezes > 0 && m_Sea.FreezeLeft() == 0;
  ParamObject reply;
  reply.PutBool("can_forze", can)
      .PutInt("seat", SeatOf(&player))
      .PutInt("forzen", can ? --items.freezes : items.freezes);
  if (!can) {
    reply.PutString("message", items.freezes > 0 ? "Biển đang đóng băng rồi." : "Bạn đã hết lượt đóng băng.");
    return player.Send("use_forzen", std::move(reply));
  }
  if (!TryStore(player, items)) {
    reply.PutBool("can_forze", false).PutInt("forzen", items.freezes + 1).PutString("message", kNotStored);
    return player.Send("use_forzen", std::move(reply));
  }
  m_Sea.Freeze(kFreezeSeconds);
  m_FreezeSeat = SeatOf(&player);
  Tell("use_forzen", reply.PutFloat("time_forzen_remain", kFreezeSeconds));
}

void FishingRoom::OnUseLock(Session& player, const ParamObject& /*params*/) {
  Items items = ItemsOf(player);
  const int seat = SeatOf(&player);
  const bool can = items.locks > 0;
  ParamObject reply;
  reply.PutBool("can_lock_target", can).PutInt("seat", seat).PutInt("lock_target", can ? --items.locks : 0);
  if (!can) return player.Send("use_lock_target", reply.PutString("message", "Bạn đã hết lượt khóa cá."));
  if (!TryStore(player, items)) {
    reply.PutBool("can_lock_target", false).PutInt("lock_target", items.locks + 1);
    return player.Send("use_lock_target", reply.PutString("message", kNotStored));
  }
  m_Seats.at(seat).lockEnds = m_Server.Time().Now() + kLockSeconds;
  Tell("use_lock_target", reply.PutFloat("time_lock_target", kLockSeconds).PutFloat("boost_speed", kLockBoost));
}

void FishingRoom::OnBuy(Session& player, const ParamObject& params) {
  const bool isFreeze = params.GetIntIn("id", 0, 1) == 0;
  const auto refuse = [&](std::string_view why) {
    player.Send("buy_component", ParamObject().PutBool("is_success", false).PutString("message", why));
  };
  Items items = ItemsOf(player);
  int& count = isFreeze ? items.freezes : items.locks;
  count += kItemsInPack;
  if (count > kMostItems) return refuse("Túi của bạn đã đầy.");

  // What is told of it is read before the commit, and sent after it.
  int64_t money = 0;
  const auto buy = [&]() -> std::string_view {
    Transaction purchase(m_Server.Db());
    if (!player.Pay(isFreeze ? kFreezePackPrice : kLockPackPrice)) return "Bạn không đủ vàng để mua gói này.";
    Store(player, items);
    money = player.Money();
    purchase.Commit();
    return {};
  };
  std::string_view refusal;
  try {
    refusal = buy();
  } catch (const DatabaseError& error) {
    refusal = NotStored(Name(), error);
  }
  if (!refusal.empty()) return refuse(refusal);

  ParamObject reply;
  reply.PutBool("is_success", true).PutInt("lock_target", items.locks).PutInt("forzen", items.freezes);
  player.Send("buy_component", reply.PutLong("money", money).PutInt("seat", SeatOf(&player)));
}

}  // namespace zv::server
