/*
 * Buys gold packs on a driven client and checks what reaches the server, what is credited and what
 * survives a restart. A scripted client gets the replies that the test hands it, so a purchase can
 * be left unanswered, while a local one has a server that answers. The data folder carries the
 * pending purchase from one client to the next.
 */
#include <gmock/gmock.h>

#include "account/store/iap_manager.h"
#include "core/config/config.h"
#include "localserver/server.h"
#include "platform/platform.h"
#include "tests/account/described.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int64_t kFirstPack = 200'000;

TEST(Store, OnlyAConfirmedPurchaseIsSentAndCredited) {
  Driver game = Driver::Local("lobby");
  TapThrough(game, {"open_store", "gold1", "trial_cancel", "gold1", "trial_fail"});
  EXPECT_THAT(game.Sent(), IsEmpty());
  TapThrough(game, {"gold1", "trial_confirm"});
  EXPECT_THAT(SentLines(game), ElementsAre(StartsWith(R"(lobby.purchase_iap platform=0 receipt="trial:gold1:)")));
  TapThrough(game, {"close", "open_recharge", "gold1", "trial_confirm"});
  EXPECT_EQ(Config.__MONEY__, server::kStartMoney + 2 * kFirstPack);
  EXPECT_THAT(game.Texts(), Contains("1.400.000"));
}

TEST(Store, PurchaseStaysPendingUntilTheServerHasAnswered) {
  const scratch::Folder folder;
  {
    Driver unanswered = Driver::Scripted("lobby", {.dataDir = folder.Path()});
    TapThrough(unanswered, {"open_store", "gold1", "trial_confirm"});
    unanswered.Drop();
    unanswered.Open("login");
    // Called to empty the record of sent messages, so that the check below sees what the new lobby
    // sends by itself.
    unanswered.Sent();
    unanswered.Open("lobby");
    EXPECT_THAT(unanswered.SentNames(), Contains("lobby.purchase_iap"));
  }
  {
    const Driver restarted = Driver::Local("lobby", {.dataDir = folder.Path()});
    // One pack, not two: opening the lobby sends the stored purchase again, and this server sees
    // it for the first time.
    EXPECT_EQ(Config.__MONEY__, server::kStartMoney + kFirstPack);
  }
  Driver again({.dataDir = folder.Path()});
  again.Open("lobby");
  EXPECT_THAT(again.SentNames(), Not(Contains("lobby.purchase_iap")));
}

TEST(Store, WithoutAStorePricesAreTheServersAndNothingCanBeBought) {
  Driver game = Driver::Scripted(
      "lobby", {.adjustPlatform = [](Platform& platform) { platform.store = std::make_unique<InAppStore>(); }});
  const IAPManager& store = *IAPManager::Instance;
  EXPECT_EQ(store.GetPriceString("gold1"), "");
  game.Reply("card_cotroller", R"({"iap_amount": [20000, 50000], "iap_money": [1, 2], "iap_bonus": []})");
  // Ids do not simply index the amounts: 1 gives the second, 2 is past the end of the two and
  // gives an empty text, yet 7 gives the first.
  EXPECT_EQ(store.GetPriceStringById(1), "50000đ");
  EXPECT_EQ(store.GetPriceStringById(2), "");
  EXPECT_EQ(store.GetPriceStringById(7), "20000đ");

  TapThrough(game, {"open_store", "gold2"});
  EXPECT_THAT(game.Texts(), Contains("Vật phẩm không khả dụng"));
  EXPECT_THAT(game.Sent(), IsEmpty());
}

}  // namespace
}  // namespace zv
