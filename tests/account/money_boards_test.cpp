/*
 * Tests the boards that move or count money, along with the date picker. Where the server must
 * take part, as in transfers and gift cards, a local one runs and its accounts are compared with
 * the screen; the recharge, statistics and picker tests feed in data by hand. Reading the sent
 * commands empties the list, which lets a test show that a refused form sent nothing and that the
 * next one sent a single command.
 */
#include <gmock/gmock.h>

#include "account/money/choice_date_controller.h"
#include "account/money/user_statistic_controller.h"
#include "core/config/config.h"
#include "core/scene/scene_object_manager.h"
#include "localserver/server.h"
#include "tests/account/described.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Fills in all three fields each time, so nothing is left over from the form before. The board
// must already be open.
void Transfer(Driver& game, std::string_view receiver, std::string_view amount, std::string_view message) {
  game.Fill("transfer_receiver", receiver);
  game.Fill("transfer_amount", amount);
  game.Fill("transfer_message", message);
  TapThrough(game, {"transfer_ok"});
}

TEST(Transfer, ChecksItsFormInOrderAndThenMovesTheMoney) {
  Driver game = Driver::Local("lobby");
  server::AccountStore& accounts = game.LocalServer().Accounts();
  const int lan = accounts.Create(server::LoginType::kNormal, "lananh", "")->id;
  TapThrough(game, {"open_transfer"});
  // Every row gets past the checks that stopped the rows above it. "10.000" fails for its dot,
  // 9999 is one less than the amount accepted later, and 2147483648 is one more than an int can
  // hold.
  const char* refused[][4] = {
      {"la", "", "", "Tên tài khoản người nhận phải có ít nhất 3 ký tự!"},
      {"lan", "", "", "Bạn chưa nhập số lượng cần chuyển!"},
      {"lan", "x", "", "Bạn chưa nhập nội dung chuyển khoản!"},
      {"lan", "10.000", "quà", "Số lượng chuyển không hợp lệ!"},
      {"lan", "9999", "quà", "Số!"},
      {"lan", "2147483648", "quà", "Số lượng chuyển không hợp lệ!"},
  };
  for (const auto& form : refused) {
    Transfer(game, form[0], form[1], form[2]);
    EXPECT_THAT(game.Texts(), Contains(form[3]));
  }
  EXPECT_THAT(game.Sent(), IsEmpty());

  // The form itself is valid, so the unknown name is found out by the server and a command does go
  // out.
  Transfer(game, "khongai", "10000", "quà");
  EXPECT_THAT(game.Texts(), Contains("Tài khoản người nhận không tồn tại!"));
  // Drops that command, so the list below holds the successful transfer alone.
  game.Sent();
  TapThrough(game, {"transfer_kind", "Kim Cương"});
  Transfer(game, "lananh", "10000", "quà");
  EXPECT_THAT(
      SentLines(game),
      ElementsAre(R"(lobby.transaction_money_user user_name="lananh" type=1 money=10000 message_content="quà")"));
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Giao dịch thành công thành công!", "90.000"}));
  // What the sender lost, down to 90.000 on screen, has reached the receiver's account in the same
  // currency.
  EXPECT_EQ(accounts.Get(lan).diamond, server::kStartDiamond + 10'000);

  // Reopening the board must bring back gold as the kind, whatever was chosen last.
  TapThrough(game, {"close", "open_transfer"});
  EXPECT_EQ(game.Text("transfer_kind"), "Vàng");
}

TEST(Recharge, CardAndSmsPagesShowOnlyBehindTheGate) {
  Driver game = Driver::Scripted("lobby");
  // The lists differ in length on purpose: the second offer has no bonus, and it must show no
  // "+0%" in its place.
  game.Reply("card_cotroller",
             R"({"iap_amount": [20000, 50000, 9], "iap_money": [150000, 400000], "iap_bonus": [15]})");
  TapThrough(game, {"open_recharge"});
  EXPECT_THAT(game.Texts(), IsSupersetOf({"150.000", "20,000đ", "+15%", "400.000"}));
  EXPECT_FALSE(game.Sees("+0%") || game.Sees("tab_card") || game.Sees("tab_store") || game.Sees("card_code"));

  // All three are set before the board is closed and opened again, so that it is built with the
  // card and SMS pages.
  Config.__OPEN_EXCHANGE_CARD__ = Config.__PASS_UPDATE__ = 1;
  Config.__IS_IP_VN__ = true;
  TapThrough(game, {"close", "open_recharge", "card_ok"});
  EXPECT_THAT(game.Texts(),
              IsSupersetOf({"20.000đ", "150,000", "Mã thẻ hoặc seri không hợp lệ xin vui lòng thử lại!"}));
  game.Fill("card_code", "123456789");
  game.Fill("card_serial", "987654321");
  TapThrough(game, {"card_ok"});
  // The code and serial pass now, which brings the check for a missing card value to light.
  EXPECT_THAT(game.Texts(), Contains("Bạn chưa chọn mệnh giá thẻ nạp!"));
  TapThrough(game, {"card_network", "Vietnamobile", "card_value", "50000", "card_ok"});
  EXPECT_THAT(SentLines(game),
              ElementsAre(R"(lobby.recharge_card card_code="123456789" card_serial="987654321" price=50000 telco=6)"));
  EXPECT_FALSE(game.Sees("recharge_board"));

  TapThrough(game, {"open_recharge", "tab_sms", "20000"});
  EXPECT_THAT(game.Texts(), Contains("Nạp 10,000đ nhận được 45,000 Vàng."));
  EXPECT_THAT(SentLines(game), ElementsAre("lobby.recharge_sms amount=20000"));
  // The mask stays up because a scripted server answers only when told to; the reply lifts it.
  EXPECT_TRUE(game.Mask());
  game.Reply("recharge_sms", R"({"message": "Xong"})");
  EXPECT_FALSE(game.Mask());
}

TEST(GiftCard, CostsWhatTheBoardShows) {
  Driver game = Driver::Local("lobby");
  TapThrough(game, {"open_gift_cards"});
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Viettel", "10.000", "150.000"}));
  TapThrough(game, {"gift_ok"});
  // The preselected 10.000 card costs 150.000 gold, 15 for each unit of its value. By the same
  // rate the 200K card costs 3.000.000, more than the 850.000 left.
  EXPECT_EQ(Config.__MONEY__, server::kStartMoney - 150'000);

  TapThrough(game, {"gift_network", "vina", "gift_value", "200K", "gift_ok"});
  // The second exchange is sent as well, so it is the reply that refuses it and has to lift the
  // mask.
  EXPECT_THAT(SentLines(game), ElementsAre("lobby.exchange_gift id=13", "lobby.exchange_gift id=11"));
  EXPECT_THAT(game.Texts(), IsSupersetOf({"3.000.000", "Bạn không đủ Vàng để đổi thẻ này!", "850.000"}));
  EXPECT_FALSE(game.Mask());
}

TEST(Statistics, ShowsARowForEachKnownGameThatHasASlot) {
  Driver game = Driver::Scripted("lobby");
  const auto entry = [](int gameId, int win, int draw, int lose) {
    return ParamObject()
        .PutInt("game_id", gameId)
        .PutInt("level", 7)
        .PutInt("level_percent", 40)
        .PutInt("win", win)
        .PutInt("draw", draw)
        .PutInt("lose", lose);
  };
  ParamObject record;
  record.PutLong("money", 1'250'000).PutInt("user_id", 42).PutString("nick_name", "Hổ Con").PutString("avatar", "");
  record.PutString("user_name", "tester");
  // Five entries give three rows. The first counts 3 + 1 + 2 = 6 games, hence 50%; the draw of -1
  // brings the poker total to 0, which must show as 0% rather than divide by zero.
  record.PutArray("statistic", {entry(GameID::__TLMN__, 3, 1, 2), entry(-5, 1, 0, 0), entry(GameID::__SAM__, 0, 0, 4),
                                entry(GameID::__POKER__, 1, -1, 0), entry(GameID::__BA_CAY__, 9, 0, 0)});
  const auto board = game.Find("statistics_board").Get<UserStatisticController>();
  board->SetInfoUserStatistic(record);
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"1 250 000", "(ID: 42)", "3 / 6 (50%)", "0 / 0 (0%)", "1 / 0 (0%)"}));
  ASSERT_EQ(board->rows.ChildCount(), 3);
  // A row's index is not its slot's index: the second row stands in the third slot.
  EXPECT_EQ(board->rows.Child(1).Position(), board->slots[2]);
  // The bar is scaled to the level's percentage, 40 out of 100.
  EXPECT_FLOAT_EQ(board->rows.Find("bar").Scale().x, 0.4F);
  EXPECT_FALSE(board->normalLoginOnly.Active());

  // Reusing the board must clear the old rows. The record still holds id 42, but under another
  // user name the id label stays empty.
  board->SetInfoUserStatistic(record.PutString("user_name", "other").PutArray("statistic", {}));
  EXPECT_EQ(board->rows.ChildCount(), 0);
  EXPECT_EQ(board->idLabel->Text(), "");
}

TEST(DatePicker, GivesADateOnceAllThreeAreChosen) {
  Driver game = Driver::Scripted("lobby");
  const Node board = ui::ModalBoard(PanelRoot(), "picker", {660, 420}, "").SetAlpha(1);
  const auto picker = board.AddChild("date", {0, 140}).Add<ChoiceDateController>();
  // Only one list may be open: after the tap on the month, the list of days is not there.
  TapThrough(game, {"day", "month"});
  EXPECT_FALSE(game.Sees("day_list"));
  TapThrough(game, {"Tháng 2", "year", "2024"});
  // Month and year alone give no date, not even a partial one.
  EXPECT_EQ(picker->GetTimeSelect(), "");
  TapThrough(game, {"day", "3"});
  // Day and month are written without leading zeros.
  EXPECT_EQ(picker->GetTimeSelect(), "2024-2-3");
  const std::vector<Node> years = board.Find("year_list").Find("grid").Children();
  // The newest year comes first.
  EXPECT_EQ(years.front().Name() + " " + years.back().Name(), "2026 1927");
}

}  // namespace
}  // namespace zv
