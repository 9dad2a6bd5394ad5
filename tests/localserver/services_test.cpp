#include <gtest/gtest.h>

#include "tests/localserver/fake_player.h"

namespace zv::server {
namespace {

TEST(Services, BadTransferIsRefusedAndChangesNothing) {
  Server server;
  FakePlayer lan(server, "lananh");
  FakePlayer mai(server, "maihoa");
  const auto transfer = [&lan](const char* receiver, int type, int amount) {
    lan.SendToZone("lobby.transaction_money_user", ParamObject()
                                                       .PutString("user_name", receiver)
                                                       .PutInt("type", type)
                                                       .PutInt("money", amount)
                                                       .PutString("message_content", "quà"));
    const ParamObject reply = lan.Take("transaction_money_user");
    EXPECT_EQ(reply.GetBool("is_success"), reply.GetString("reason").empty());
    return reply.GetBool("is_success");
  };
  EXPECT_FALSE(transfer("maihoa", 0, -20'000));
  EXPECT_FALSE(transfer("maihoa", 0, kStartMoney + 1));
  EXPECT_FALSE(transfer("maihoa", 1, kStartDiamond + 1));
  EXPECT_FALSE(transfer("maihoa", 2, 20'000));
  EXPECT_FALSE(transfer("nobody", 0, 20'000));
  EXPECT_FALSE(transfer("lananh", 0, 20'000));
  EXPECT_TRUE(transfer("maihoa", 0, kStartMoney));
  EXPECT_EQ(lan.Money(), 0);
  EXPECT_EQ(mai.Money(), 2 * kStartMoney);
  EXPECT_EQ(mai.Take("get_gift_code").GetLong("money"), mai.Money());
  EXPECT_EQ(lan.Diamond(), kStartDiamond);
  EXPECT_EQ(mai.Diamond(), kStartDiamond);
}

TEST(Services, NothingIsPaidTwiceOrUnearned) {
  Server server;
  FakePlayer lan(server, "lananh");
  FakePlayer mai(server, "maihoa");
  const auto ask = [](FakePlayer& player, const std::string& command, const ParamObject& params = {}) {
    player.SendToZone("lobby." + command, params);
    const ParamObject reply = player.Take(command);
    return reply.GetBoolOr("success", false) || reply.GetBoolOr("is_success", false);
  };
  const ParamObject receipt = ParamObject().PutString("receipt", "trial:gold1:1");
  EXPECT_TRUE(ask(lan, "purchase_iap", receipt));
  EXPECT_FALSE(ask(lan, "purchase_iap", receipt));
  EXPECT_FALSE(ask(mai, "purchase_iap", receipt));
  EXPECT_FALSE(ask(mai, "purchase_iap", ParamObject().PutString("receipt", "trial:gold6:2")));

  EXPECT_FALSE(ask(mai, "get_gift_by_ads"));
  EXPECT_TRUE(ask(lan, "request_ads"));
  EXPECT_TRUE(ask(lan, "get_gift_by_ads"));
  EXPECT_FALSE(ask(lan, "request_ads"));
  EXPECT_FALSE(ask(lan, "get_gift_by_ads"));
  for (const int card : {0, 19}) ask(mai, "exchange_gift", ParamObject().PutInt("id", card));

  EXPECT_EQ(lan.Money(), kStartMoney + 200'000 + 1'500);
  EXPECT_EQ(mai.Money(), kStartMoney);
}

}  // namespace
}  // namespace zv::server
