// The fishing table's two items, the freeze and the lock: using them, buying them, and keeping them between visits.

#include "localserver/fishing/fishing_room.h"
#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

// Of each kind, for a player who has no row yet.
constexpr int kWelcomeItems = 3;
constexpr int kItemsInPack = 5;
// Checked when buying: a player with 994 can still buy a pack and reach 999, one with 995 cannot.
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
  // The member pointer picks which of the two counts a refusal reports.
  On("banca.use_forzen", &FishingRoom::OnUseFreeze, ItemRefusal("use_forzen", "can_forze", "forzen", &Items::freezes));
  On("banca.use_lock_target", &FishingRoom::OnUseLock,
     ItemRefusal("use_lock_target", "can_lock_target", "lock_target", &Items::locks));
  On("banca.buy_component", &FishingRoom::OnBuy, Refuse("buy_component", {.flag = "is_success"}));
}

FishingRoom::Items FishingRoom::ItemsOf(int userId) const {
  const auto row = m_Server.Db().QueryOne("SELECT freezes, locks FROM fishing_items WHERE user_id = ?", userId);
  // The welcome items are not stored by being read; a row first appears when an item is used or a
  // pack is bought.
  return row ? Items{row->Int(0), row->Int(1)} : Items{kWelcomeItems, kWelcomeItems};
}

// A refusal may be due to the database itself, so when it cannot be read the count comes from the
// seat's copy, which the handlers here change only after a commit.
FishingRoom::Items FishingRoom::StoredItems(int userId) const try {
  return ItemsOf(userId);
} catch (const DatabaseError&) {
  const std::optional<int> seat = SeatOfUser(userId);
  return seat ? m_Seats.at(*seat).items : Items{};
}

void FishingRoom::Store(const Session& player, Items items) const {
  // Replaces the whole row, so both counts must come from an ItemsOf read in the same transaction,
  // or the one not being changed would be overwritten with an old value.
  m_Server.Db().Run("REPLACE INTO fishing_items VALUES (?, ?, ?)", player.UserId(), items.freezes, items.locks);
}

// The client took the item off at the tap, and shows the count that comes back.
RefusalForm FishingRoom::ItemRefusal(std::string reply, std::string flag, std::string count,
                                     int Items::*counted) const {
  return {std::move(reply), [this, flag = std::move(flag), count = std::move(count), counted](std::string_view reason,
                                                                                              const Account& stored) {
            return ParamObject()
                .PutBool(flag, false)
                .PutInt(count, StoredItems(stored.id).*counted)
                .PutString("message", reason);
          }};
}

void FishingRoom::OnUseFreeze(Session& player, const ParamObject& /*params*/) {
  const int seat = SeatOf(&player);
  Transaction use(m_Server.Db());
  Items items = ItemsOf(player.UserId());
  // One freeze holds the whole sea, so a second is refused while it runs, and costs nothing.
  const bool can = items.freezes > 0 && m_Sea.FreezeLeft() == 0;
  ParamObject reply;
  // The decrement also changes the items that Store writes below: with 3 freezes the reply says 2
  // and 2 is stored. A refusal reports the count untouched.
  reply.PutBool("can_forze", can).PutInt("seat", seat).PutInt("forzen", can ? --items.freezes : items.freezes);
  if (!can) {
    reply.PutString("message", items.freezes > 0 ? "Biển đang đóng băng rồi." : "Bạn đã hết lượt đóng băng.");
    player.Send("use_forzen", std::move(reply));
    // Nothing was written, but the commit is still needed: work that waits for a transaction is
    // dropped if that is undone.
    return use.Commit();
  }
  Store(player, items);
  // Goes to everyone who has the table, since the fish stop for all; a refusal goes to the player
  // alone.
  Tell("use_forzen", reply.PutFloat("time_forzen_remain", kFreezeSeconds));
  use.Commit();
  // The room's memory changes only after the commit, so if storing throws, the sea is not frozen
  // and the seat keeps its old count.
  m_Seats.at(seat).items = items;
  m_Sea.Freeze(kFreezeSeconds);
  m_FreezeSeat = seat;
}

void FishingRoom::OnUseLock(Session& player, const ParamObject& /*params*/) {
  const int seat = SeatOf(&player);
  Transaction use(m_Server.Db());
  Items items = ItemsOf(player.UserId());
  const bool can = items.locks > 0;
  ParamObject reply;
  reply.PutBool("can_lock_target", can).PutInt("seat", seat).PutInt("lock_target", can ? --items.locks : 0);
  if (!can) {
    player.Send("use_lock_target", reply.PutString("message", "Bạn đã hết lượt khóa cá."));
    return use.Commit();
  }
  Store(player, items);
  Tell("use_lock_target", reply.PutFloat("time_lock_target", kLockSeconds).PutFloat("boost_speed", kLockBoost));
  use.Commit();
  m_Seats.at(seat).items = items;
  // Unlike a freeze, a lock may be used while another runs. It restarts the time rather than
  // adding to it: used at 100 and again at 105, it ends at 120, not 130.
  m_Seats.at(seat).lockEnds = m_Server.Time().Now() + kLockSeconds;
}

void FishingRoom::OnBuy(Session& player, const ParamObject& params) {
  const bool isFreeze = params.GetIntIn("id", 0, 1) == 0;
  const int seat = SeatOf(&player);
  const auto refuse = [&](std::string_view why) {
    player.Send("buy_component", ParamObject().PutBool("is_success", false).PutString("message", why));
  };
  Transaction purchase(m_Server.Db());
  Items items = ItemsOf(player.UserId());
  // A reference into items, so adding the pack here changes what Store writes. When the purchase
  // is refused, the raised count is simply dropped with the local copy.
  int& count = isFreeze ? items.freezes : items.locks;
  count += kItemsInPack;
  if (count > kMostItems) {
    refuse("Túi của bạn đã đầy.");
    return purchase.Commit();
  }
  // Paid inside the same transaction as the Store below, so if storing the items throws, the gold
  // is not taken either.
  if (!player.Pay(isFreeze ? kFreezePackPrice : kLockPackPrice)) {
    refuse("Bạn không đủ vàng để mua gói này.");
    return purchase.Commit();
  }
  Store(player, items);
  ParamObject reply;
  reply.PutBool("is_success", true).PutInt("lock_target", items.locks).PutInt("forzen", items.freezes);
  player.Send("buy_component", reply.PutLong("money", player.Money()).PutInt("seat", seat));
  purchase.Commit();
  m_Seats.at(seat).items = items;
}

}  // namespace zv::server
