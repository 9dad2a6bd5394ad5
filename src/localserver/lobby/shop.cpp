#include "localserver/lobby/shop.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "localserver/lobby/mailbox.h"
#include "localserver/not_stored.h"
#include "localserver/secrets.h"

namespace zv::server {
namespace {

// By product, from "gold1". The gold includes the bonus.
constexpr std::array kPackPrices{22'000, 45'000, 109'000, 219'000, 449'000};
constexpr std::array kPackGold{200'000, 440'000, 1'200'000, 2'600'000, 6'000'000};
constexpr std::array kPackBonus{0, 10, 20, 30, 50};

// Gift cards count from 1, through every value of one network and then the next.
constexpr std::array kCardNetworks{"Mobifone", "Vinaphone", "Viettel"};
constexpr std::array kCardValues{10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
constexpr int kCardCount = kCardNetworks.size() * kCardValues.size();
constexpr int64_t kGoldPerDong = 15;

constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS receipts (
    fingerprint TEXT PRIMARY KEY,
    account     INTEGER NOT NULL REFERENCES accounts(id)
  ))sql";

int CardValue(int id) { return kCardValues[(id - 1) % kCardValues.size()]; }
int64_t CardFee(int id) { return CardValue(id) * kGoldPerDong; }

// The stand-in store writes "trial:<product>:<sale>".
std::optional<int> GoldFor(std::string_view receipt) {
  for (size_t pack = 0; pack < kPackGold.size(); ++pack) {
    if (receipt.starts_with(fmt::format("trial:gold{}:", pack + 1))) return kPackGold[pack];
  }
  return std::nullopt;
}

// Returns the reason for refusing, if there is one.
std::optional<std::string_view> CreditReceipt(Server& server, Session& player, const std::string& receipt) {
  const std::optional<int> gold = GoldFor(receipt);
  if (!gold) return "Hóa đơn không hợp lệ!";
  try {
    Transaction transaction(server.Db());
    if (server.Db().Run("INSERT OR IGNORE INTO receipts VALUES (?, ?)", Fingerprint(receipt), player.UserId()) == 0) {
      return "Vàng của hóa đơn này đã được cộng trước đó.";
    }
    player.Earn(*gold);
    transaction.Commit();
  } catch (const DatabaseError& error) {
    return NotStored("lobby.purchase_iap", error);
  } catch (const std::range_error&) {
    return kBalanceFull;
  }
  return std::nullopt;
}

std::string_view SellCard(Server& server, Session& player, int id) {
  if (id < 1 || id > kCardCount) return "Loại thẻ này không tồn tại!";
  try {
    Transaction transaction(server.Db());
    if (!player.Pay(CardFee(id))) return "Bạn không đủ Vàng để đổi thẻ này!";
    StoreLetter(server, player.UserId(),
                {fmt::format("Thẻ {} {}K", kCardNetworks[(id - 1) / kCardValues.size()], CardValue(id) / 1000),
                 fmt::format("Mã thẻ: THU-NGHIEM-{}\nĐây là thẻ thử nghiệm, không nạp được vào điện thoại.",
                             server.Rng().Int(100'000, 999'999))});
    transaction.Commit();
  } catch (const DatabaseError& error) {
    return NotStored("lobby.exchange_gift", error);
  }
  SendUnreadCount(server, player);
  return "Đổi thẻ thành công! Mã thẻ đã được gửi vào hộp thư của bạn.";
}

}  // namespace

void SendPriceLists(Session& player) {
  ParamArray cards;
  for (int id = 1; id <= kCardCount; ++id) cards.push_back(ParamObject().PutInt("id", id).PutLong("fee", CardFee(id)));
  player.Send("get_gift_info", ParamObject().PutArray("info", std::move(cards)));
  player.Send("card_cotroller", ParamObject()
                                    .PutIntArray("iap_amount", {kPackPrices.begin(), kPackPrices.end()})
                                    .PutIntArray("iap_money", {kPackGold.begin(), kPackGold.end()})
                                    .PutIntArray("iap_bonus", {kPackBonus.begin(), kPackBonus.end()}));
}

void InstallShop(Server& server) {
  server.Db().AddSchema(kSchema);
  server.On("lobby.purchase_iap", [&server](Session& player, const ParamObject& params) {
    const std::optional<std::string_view> problem = CreditReceipt(server, player, params.GetString("receipt"));
    player.Send("purchase_iap", ParamObject()
                                    .PutBool("is_success", !problem)
                                    .PutLong("money", player.Money())
                                    .PutString("message", problem.value_or("Nạp Vàng thành công!")));
  });
  server.On("lobby.exchange_gift", [&server](Session& player, const ParamObject& params) {
    const std::string_view message = SellCard(server, player, params.GetInt("id"));
    player.Send("exchange_gift", ParamObject().PutString("message", message).PutLong("money", player.Money()));
  });
  server.On("lobby.recharge_sms", [](Session& player, const ParamObject& /*params*/) {
    player.Send("recharge_sms", ParamObject().PutString("message", "Máy chủ thử nghiệm không nhận nạp qua SMS."));
  });
  // The client waits for no reply to this one.
  server.On("lobby.recharge_card", [&server](Session& player, const ParamObject& /*params*/) {
    PostLetter(server, player.UserId(),
               {"Nạp thẻ không thành công", "Máy chủ thử nghiệm không nhận thẻ cào. Thẻ của bạn chưa bị sử dụng."});
  });
}

}  // namespace zv::server
