/*
 * Sells gold for store receipts and phone cards for gold, and sends the client the price lists for
 * both. A receipt is recorded by fingerprint in the transaction that credits it, so it pays once;
 * a card is paid for and its code put into the player's mail in one transaction as well. The lists
 * are made from the same tables and formulas that the sales use. Recharging by SMS or by card is
 * turned down with a fixed text, the latter by letter.
 */
#include "localserver/lobby/shop.h"

#include <fmt/core.h>

#include <array>

#include "localserver/lobby/mailbox.h"
#include "localserver/not_stored.h"
#include "localserver/secrets.h"

namespace zv::server {
namespace {

// By product, from "gold1". The gold includes the bonus.
constexpr std::array kPackPrices{22'000, 45'000, 109'000, 219'000, 449'000};
// The three pack arrays are matched by index, so they need the same length and order. This one is
// what a receipt pays out.
constexpr std::array kPackGold{200'000, 440'000, 1'200'000, 2'600'000, 6'000'000};
// In percent, for display only, as kPackGold already has it: 400,000 and 10 percent more make the
// second pack's 440,000.
constexpr std::array kPackBonus{0, 10, 20, 30, 50};

// Gift cards count from 1, through every value of one network and then the next.
constexpr std::array kCardNetworks{"Mobifone", "Vinaphone", "Viettel"};
constexpr std::array kCardValues{10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
// Three networks with six values each make ids 1 to 18.
constexpr int kCardCount = kCardNetworks.size() * kCardValues.size();
constexpr int64_t kGoldPerDong = 15;

// The primary key covers all accounts, so a receipt credited to one player cannot be used by
// another.
constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS receipts (
    fingerprint TEXT PRIMARY KEY,
    account     INTEGER NOT NULL REFERENCES accounts(id)
  ))sql";

// Needs an id from 1 to kCardCount, which SellCard checks. Id 8 has index 7: 7 % 6 = 1 gives the
// value 20,000, 7 / 6 = 1 gives the second network, and the fee is 300,000 gold.
int CardValue(int id) { return kCardValues[(id - 1) % kCardValues.size()]; }
int64_t CardFee(int id) { return CardValue(id) * kGoldPerDong; }

// The stand-in store writes "trial:<product>:<sale>".
std::optional<int> GoldFor(std::string_view receipt) {
  for (size_t pack = 0; pack < kPackGold.size(); ++pack) {
    // "trial:gold2:5" matches at pack 1 and gives 440,000. The colon at the end keeps "gold1" from
    // matching a longer number such as "gold10".
    if (receipt.starts_with(fmt::format("trial:gold{}:", pack + 1))) return kPackGold[pack];
  }
  return std::nullopt;
}

// A refusal decided inside the transaction commits what little it read: a reply goes out only with a commit.
void CreditReceipt(Server& server, Session& player, const std::string& receipt) {
  const auto answer = [&player](bool success, std::string_view message) {
    player.Send(
        "purchase_iap",
        ParamObject().PutBool("is_success", success).PutLong("money", player.Money()).PutString("message", message));
  };
  const std::optional<int> gold = GoldFor(receipt);
  if (!gold) return answer(false, "Hóa đơn không hợp lệ!");
  Transaction transaction(server.Db());
  // The insert is itself the test: no row changed means that the fingerprint was there already.
  // Recorded together with the payment, a receipt is never marked as used without its gold.
  if (server.Db().Run("INSERT OR IGNORE INTO receipts VALUES (?, ?)", Fingerprint(receipt), player.UserId()) == 0) {
    answer(false, "Vàng của hóa đơn này đã được cộng trước đó.");
  } else {
    player.Earn(*gold);
    answer(true, "Nạp Vàng thành công!");
  }
  transaction.Commit();
}

void SellCard(Server& server, Session& player, int id) {
  const auto answer = [&player](std::string_view message) {
    player.Send("exchange_gift", ParamObject().PutString("message", message).PutLong("money", player.Money()));
  };
  // Has to come first, since the fee and the network are worked out from the id without further
  // checks.
  if (id < 1 || id > kCardCount) return answer("Loại thẻ này không tồn tại!");
  Transaction transaction(server.Db());
  if (player.Pay(CardFee(id))) {
    // Stored, not posted, because it belongs to this transaction. The letter is the only place
    // where the code is given, so the payment must not be stored without it. It carries no gift,
    // so opening it only marks it as read.
    StoreLetter(server, player.UserId(),
                {fmt::format("Thẻ {} {}K", kCardNetworks[(id - 1) / kCardValues.size()], CardValue(id) / 1000),
                 fmt::format("Mã thẻ: THU-NGHIEM-{}\nĐây là thẻ thử nghiệm, không nạp được vào điện thoại.",
                             server.Rng().Int(100'000, 999'999))});
    // Counted after the letter is stored, so the badge includes it.
    SendUnreadCount(server, player);
    answer("Đổi thẻ thành công! Mã thẻ đã được gửi vào hộp thư của bạn.");
  } else {
    answer("Bạn không đủ Vàng để đổi thẻ này!");
  }
  transaction.Commit();
}

}  // namespace

void SendPriceLists(Session& player) {
  ParamArray cards;
  // CardFee is also what SellCard charges, so the list and the sale cannot differ.
  for (int id = 1; id <= kCardCount; ++id) cards.push_back(ParamObject().PutInt("id", id).PutLong("fee", CardFee(id)));
  player.Send("get_gift_info", ParamObject().PutArray("info", std::move(cards)));
  player.Send("card_cotroller", ParamObject()
                                    .PutIntArray("iap_amount", {kPackPrices.begin(), kPackPrices.end()})
                                    .PutIntArray("iap_money", {kPackGold.begin(), kPackGold.end()})
                                    .PutIntArray("iap_bonus", {kPackBonus.begin(), kPackBonus.end()}));
}

void InstallShop(Server& server) {
  server.Db().AddSchema(kSchema);
  server.On(
      "lobby.purchase_iap",
      [&server](Session& player, const ParamObject& params) {
        CreditReceipt(server, player, params.GetString("receipt"));
      },
      Refuse("purchase_iap", {.flag = "is_success", .money = "money"}));
  server.On(
      "lobby.exchange_gift",
      [&server](Session& player, const ParamObject& params) { SellCard(server, player, params.GetInt("id")); },
      Refuse("exchange_gift", {.money = "money"}));
  server.On("lobby.recharge_sms", [](Session& player, const ParamObject& /*params*/) {
    player.Send("recharge_sms", ParamObject().PutString("message", "Máy chủ thử nghiệm không nhận nạp qua SMS."));
  });
  // The client waits for no reply to this one.
  server.On("lobby.recharge_card", [&server](Session& player, const ParamObject& /*params*/) {
    // The letter is the whole answer, so it is posted, which also updates the player's badge.
    PostLetter(server, player.UserId(),
               {"Nạp thẻ không thành công", "Máy chủ thử nghiệm không nhận thẻ cào. Thẻ của bạn chưa bị sử dụng."});
  });
}

}  // namespace zv::server
