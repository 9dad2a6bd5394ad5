/*
 * Drives the poker screen through hands whose server is scripted, and at the end through one
 * against the local server. A typical test deals the player in, gives a turn to some seat, taps
 * buttons and compares the commands sent with what the screen shows. Reading Sent() or Sounds()
 * empties the list, so order matters: sounds of the setup are drained before a test starts
 * counting. Hands use card widgets in pairs, 0 and 1 for seat 0, 2 and 3 for seat 1, and the
 * community cards have widgets of their own further up.
 */
#include <fmt/ranges.h>

#include "core/config/config.h"
#include "core/util/format_money.h"
#include "engine/widgets/sprite.h"
#include "localserver/server.h"
#include "tests/games/betting/scripted_table.h"

namespace zv {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

// The position in this list is the number sent as bet_choice, so the order is fixed: a raise is 4.
// In the table of toggles, kNothing means that no command is expected.
enum Choice { kNothing, kCheck, kCall, kFold, kRaise };
// A widget number, not to be mixed up with sprite "cards/52", which is the back of a card.
constexpr int kFirstCommunityCard = 52;

// Checks, calls and folds are expected with an amount of 0; a call doesn't repeat its price.
auto Bet(Choice choice, int amount = 0) {
  return IsCommand("game.player_bet", ParamObject().PutInt("bet_choice", choice).PutInt("bet_money", amount));
}

// The player holds the two of Rô and the king of Cơ.
Driver DealtIn() {
  Driver game = SitAtTable("poker");
  game.Reply("deal_card", R"({"cards": [14, 12]})");
  // The blinds are already taken from the money given here: 51000 - 500 = 50500 for seat 1 and
  // 52000 - 1000 = 51000 for seat 2.
  game.Reply("player_role", R"({"dealer_id": 0, "small_id": 1, "big_id": 2, "small_bet_money": 500, "bet_time": 6000,
      "small_player_total_money": 50500, "big_bet_money": 1000, "big_player_total_money": 51000})");
  game.Wait(0.9);
  game.Sounds();
  return game;
}

// Seat 0 is the player's own. Option 0 offers a check and 1 a call, both with raises, while 2
// leaves call and fold. The defaults give a free turn with raises from 1000 to 9000.
void GiveTurn(Driver& game, int seat, int option, int64_t call = 0, int64_t min = 1000, int64_t max = 9000) {
  game.Reply("bet_turn", ParamObject()
                             .PutInt("bet_turn", seat)
                             .PutInt("bet_option", option)
                             .PutLong("raise_min", min)
                             .PutLong("raise_max", max)
                             .PutLong("money_for_call", call));
}

// The visible action buttons, from right to left.
std::string Buttons(const Driver& game) {
  std::vector<Node> buttons = game.Find("GamePlayPanel/6/1/1/1").Children();
  std::ranges::sort(buttons, std::greater(), [](const Node& button) { return button.Position().x; });
  std::vector<std::string> names;
  for (const Node& button : buttons) {
    if (button.Shown()) names.push_back(button.Name());
  }
  return fmt::format("{}", fmt::join(names, " "));
}

// A card's first child is its mark. The index among its siblings is also its widget number, which
// is how the face is looked up.
std::vector<std::string> MarkedCards(const Driver& game) {
  std::vector<std::string> faces;
  for (const Node& card : game.Find("GamePlayPanel/0/5").Children()) {
    if (card.Child(0).Shown()) faces.push_back(game.SpriteName(CardPath(card.SiblingIndex())));
  }
  return faces;
}

TEST(Poker, TheBuyInIsAsMuchAsTheBalanceTheTableAndAnIntAllow) {
  Driver game = WatchTable("poker");
  game.Tap("GamePlayPanel/2/2/4");
  // Balance, table limit and expected buy-in, which is the smallest of the first two and the
  // largest int. The last case needs that third limit, since money_join is sent as an int.
  const std::tuple<int64_t, int64_t, int> cases[] = {
      {5000, 2000, 2000}, {1500, 2000, 1500}, {6'000'000'000, 5'000'000'000, 2'147'483'647}};
  for (const auto& [balance, most, buyIn] : cases) {
    // Empties the list, so that the command from tapping the seat isn't taken for the answer.
    game.Sent();
    game.Reply("choose_seat",
               ParamObject().PutInt("can_seat", 1).PutLong("total_money", balance).PutLong("money_join_max", most));
    EXPECT_THAT(game.Sent(), ElementsAre(IsCommand("game.player_seat",
                                                   ParamObject().PutInt("seat", 4).PutInt("money_join", buyIn))));
  }
}

TEST(Poker, TheDealShowsBlindsAndBetsAndARoundGathersThem) {
  Driver game = DealtIn();
  EXPECT_EQ(game.SpriteName(CardPath(1)), "cards/12");
  EXPECT_EQ(game.SpriteName(CardPath(2)), "cards/52");
  EXPECT_THAT(game.Texts(), IsSupersetOf({"9.000", "500", "1K", "50.500"}));
  EXPECT_EQ(game.SpriteName("GamePlayPanel/seat_2/5/4/0"), "table/badge_bigblind");
  EXPECT_TRUE(game.Sees("GamePlayPanel/2/2/8"));

  GiveTurn(game, 1, 1, 500);
  // The turn lasts 6000 ms, so 4.5 seconds pass the half-time sound at 3 but not the end.
  game.Wait(4.5);
  EXPECT_THAT(game.Sounds(), ElementsAre("on_turn", "half_time"));
  EXPECT_TRUE(game.Sees("auto_fold"));
  game.Reply("player_bet", R"({"player_bet": 1, "bet_choice": 4, "bet_money": 50500, "player_total_bet_money": 51000,
      "player_total_money": 0, "player_bet_money": 0})");
  EXPECT_THAT(game.Sounds(), ElementsAre(AnyOf("allin_girl", "allin_boy")));
  EXPECT_FALSE(game.Sees("auto_fold") || game.Sees("timer"));

  game.Reply("new_round", R"({"bet_round": 1, "total_bet": 52000, "cards": [5, 6, 7]})");
  // A single card joins the three already open, in the fourth widget; the fifth stays hidden.
  game.Reply("open_card", R"({"cards": [8]})");
  game.Wait(1.2);
  EXPECT_EQ(game.Text("total_pot"), "52K");
  EXPECT_FALSE(game.Sees("pot_1"));
  EXPECT_EQ(game.SpriteName(CardPath(kFirstCommunityCard + 2)), "cards/7");
  EXPECT_EQ(game.SpriteName(CardPath(kFirstCommunityCard + 3)), "cards/8");
  EXPECT_FALSE(game.Sees(CardPath(kFirstCommunityCard + 4)));
}

TEST(Poker, AHandWhoseDealerHasNoSeatIsStillDealt) {
  Driver game = SitAtTable("poker");
  game.Reply("deal_card", R"({"cards": [14, 12]})");
  game.Reply("player_role", R"({"dealer_id": -2147483648, "small_id": 1, "big_id": 2, "small_bet_money": 500,
      "bet_time": 6000, "small_player_total_money": 1, "big_bet_money": 1000, "big_player_total_money": 1})");
  game.Wait(0.4);
  EXPECT_EQ(game.SpriteName(CardPath(1)), "cards/12");
  // With no seat to go to, the dealer's marker stays at the origin, and the deal goes on
  // regardless.
  EXPECT_EQ(game.Find("GamePlayPanel/2/2/8").Position(), Vec2(0, 0));
}

TEST(Poker, EachButtonSendsItsBet) {
  Driver game = DealtIn();
  GiveTurn(game, 0, 0);
  game.Tap("check");
  GiveTurn(game, 0, 1, 1500, 3000);
  game.Tap("CALL 1.5K");
  // When the lowest raise equals the highest there is nothing to choose: the button reads ALL IN
  // and sends the raise at once.
  GiveTurn(game, 0, 1, 1500, 9000, 9000);
  game.Tap("ALL IN");
  EXPECT_TRUE(game.Sees("auto_call"));
  EXPECT_THAT(game.Sent(), ElementsAre(Bet(kCheck), Bet(kCall), Bet(kRaise, 9000)));

  // No float is exactly this all-in.
  GiveTurn(game, 0, 0, 0, 1000, 123'456'787);
  game.Tap("raise");
  // The nearest float to 123456787 is 123456784, so the end of the slider has to give the bound
  // itself, not a value worked out in floats.
  SlideTo(game, 1);
  game.Tap("raise");
  GiveTurn(game, 0, 0);
  game.Tap("raise");
  // The board opens in the middle of the new bounds, not where the last raise left it.
  EXPECT_EQ(game.Text("raise_amount"), "5K");
  // Folding closes the open board too, and the amount on it is never sent.
  game.Tap("fold");
  EXPECT_THAT(game.Sent(), ElementsAre(Bet(kRaise, 123'456'787), Bet(kFold)));
  EXPECT_EQ(Buttons(game), "");
  EXPECT_FALSE(game.Sees("raise_board") || game.Sees("auto_call"));
}

TEST(Poker, AToggleActsInAdvanceOrLeavesTheChoice) {
  constexpr std::string_view kFree = "raise raise_min check fold";
  constexpr std::string_view kCosts = "raise raise_min call fold";
  // Toggles tapped during seat 1's turn, then the player's own turn, the command expected and the
  // buttons left. A toggle that doesn't fit leaves the choice open: auto_call pays 1000 but not
  // 1500, and auto_check won't pay at all. Tapping a second toggle replaces the first, so
  // auto_check followed by auto_fold folds even when checking is free; tapping the same one twice
  // switches it off.
  const struct {
    std::vector<std::string_view> taps;
    int option;
    int call;
    Choice sent;
    std::string_view buttons;
  } cases[] = {
      {{}, 0, 0, kNothing, kFree},
      {{}, 2, 9000, kNothing, "call fold"},
      {{}, 3, 0, kNothing, ""},
      {{"auto_call_any"}, 0, 0, kCheck, ""},
      {{"auto_call_any"}, 2, 9000, kCall, ""},
      {{"auto_call"}, 0, 0, kNothing, kFree},
      {{"auto_call"}, 1, 1000, kCall, ""},
      {{"auto_call"}, 1, 1500, kNothing, kCosts},
      {{"auto_call"}, 3, 1000, kNothing, "call fold"},
      {{"auto_check"}, 0, 0, kCheck, ""},
      {{"auto_check"}, 1, 1000, kNothing, kCosts},
      {{"auto_check", "auto_fold"}, 0, 0, kFold, ""},
      {{"auto_fold", "auto_fold"}, 1, 1000, kNothing, kCosts},
  };
  Driver game = DealtIn();
  for (const auto& turn : cases) {
    SCOPED_TRACE(&turn - cases);
    // Starts each case in a new round, so that a toggle or a fold from the case before doesn't
    // reach into it.
    game.Reply("new_round", R"({"bet_round": 0, "total_bet": 0})");
    GiveTurn(game, 1, 0);
    for (const std::string_view toggle : turn.taps) game.Tap(toggle);
    GiveTurn(game, 0, turn.option, turn.call);
    EXPECT_EQ(Buttons(game), turn.buttons);
    // The toggles return after a check or a call, as the hand goes on; after a fold there is
    // nothing left to decide.
    EXPECT_EQ(game.Sees("auto_fold"), turn.sent == kCheck || turn.sent == kCall);
    if (turn.sent == kNothing) {
      EXPECT_THAT(game.Sent(), IsEmpty());
    } else {
      EXPECT_THAT(game.Sent(), ElementsAre(Bet(turn.sent)));
    }
  }
}

TEST(Poker, TheHintMarksTheCardsThatCount) {
  Driver game = DealtIn();
  // Here the count's key is spelt "signicant", while finish_match has "significant"; each must
  // stay as its command carries it. Just one card counts, and it is the king, though the two is
  // listed first.
  game.Reply("card_hint", R"({"highest_card": [14, 12], "hand_type": 0, "number_signicant_cards": 1})");
  game.Wait(0.9);
  EXPECT_FALSE(game.Sees("High Card"));
  game.Wait(0.2);
  EXPECT_TRUE(game.Sees("High Card"));
  EXPECT_THAT(MarkedCards(game), ElementsAre("cards/12"));

  game.Reply("open_card", R"({"cards": [1, 30, 45]})");
  // A count of 99 goes far beyond the two cards listed, and simply marks both.
  game.Reply("card_hint", R"({"highest_card": [14, 1], "hand_type": 1, "number_signicant_cards": 99})");
  game.Wait(1.1);
  EXPECT_THAT(MarkedCards(game), ElementsAre("cards/14", "cards/1"));
}

TEST(Poker, AFoldWinIsPaidAfterTheBetsAreGathered) {
  Driver game = DealtIn();
  game.Reply("finish_by_fold", R"({"seat": 0, "money_finish": 2500, "update_money": 10500, "update_total_money": 91500,
      "total_bet": 2500})");
  // The balance is updated as soon as the reply arrives, while the screen pays out only after the
  // bets have reached the pot.
  EXPECT_EQ(Config.__MONEY__, 91500);
  game.Wait(1.7);
  EXPECT_EQ(game.Text("total_pot"), "2.5K");
  EXPECT_FALSE(game.Sees("winner"));
  game.Wait(0.4);
  EXPECT_THAT(game.Texts(),
              IsSupersetOf({Config.__NICK_NAME__ + " thắng: 2.500", std::string("+2 500"), std::string("10.500")}));
  EXPECT_THAT(game.Sounds(), ElementsAre("to", "to", "AnBaiRac"));
}

TEST(Poker, WinnersAreShownInTurnAndTheNextDealIsFaceDown) {
  Driver game = DealtIn();
  game.Reply("open_card", R"({"cards": [0, 30, 45]})");
  game.Reply("finish_match", R"({"game_result": [
      {"seat": 1, "show_card": 1, "cards": [13, 2], "money_win": 5000000000, "update_money": 1, "update_total_money": 1,
       "hand_type": 1, "highest_card": [13, 0, 45], "number_significant_cards": 2},
      {"seat": 2, "show_card": 0, "money_win": 0},
      {"seat": 0, "show_card": 1, "cards": [14, 12], "money_win": 700, "update_money": 8700, "update_total_money": 89700,
       "hand_type": 0, "highest_card": [0, 12], "number_significant_cards": 1}]})");
  game.Wait(1.3);
  EXPECT_EQ(game.SpriteName(CardPath(2)), "cards/13");
  // Seat 2 doesn't show its hand, so its cards stay face down.
  EXPECT_EQ(game.SpriteName(CardPath(4)), "cards/52");
  EXPECT_FALSE(game.Sees("winner"));
  game.Wait(4);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Bạn 1 thắng: 5B  (bộ One Pair)"}));
  // Two cards count, so of 13, 0 and 45 the last is left unmarked. The winner's other card, in
  // widget 3, is darkened.
  EXPECT_THAT(MarkedCards(game), UnorderedElementsAre("cards/13", "cards/0"));
  EXPECT_LT(game.Find(CardPath(3)).Get<Sprite>()->GetColor().r, 1);
  game.Wait(0.2);
  // The second winner has taken over, and the marks of the first are gone.
  EXPECT_THAT(MarkedCards(game), ElementsAre("cards/0"));
  EXPECT_EQ(Config.__MONEY__, 89700);

  game.Reply("new_match");
  EXPECT_EQ(game.SpriteName(CardPath(2)), "cards/52");
  EXPECT_FALSE(game.Sees("winner"));
}

TEST(Poker, ARunningHandIsRestoredForAWatcher) {
  Driver game = WatchTable("poker", R"({"bet_round": 2, "community_cards": [1, 2, 3, 4], "total_bet": 8000,
      "fight_turn": 1, "list_player_state": [{"seat": 1, "play_state": 0, "bet_money": 3000},
      {"seat": 2, "play_state": 1, "bet_money": 0}]})");
  game.Wait(0.9);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"8K", "3K"}));
  EXPECT_EQ(game.SpriteName(CardPath(kFirstCommunityCard + 3)), "cards/4");
  EXPECT_TRUE(game.Sees("GamePlayPanel/seat_1/timer") && game.Sees(CardPath(2)));
  // Seat 2 has play_state 1: it has no cards and is dimmer than seat 1, whose turn it is.
  EXPECT_FALSE(game.Sees(CardPath(4)));
  EXPECT_LT(game.Find("seat_2").Alpha(), game.Find("seat_1").Alpha());
}

TEST(Poker, SeatsAndCardsThatDoNotFitAreRejected) {
  Driver game = SitAtTable("poker");
  // In turn: one card where a hand has two, two cards for the first community round, a card number
  // of 53, a turn for seat 7, and a hand to be shown that has no cards.
  game.Reply("deal_card", R"({"cards": [14]})");
  game.Reply("new_round", R"({"bet_round": 1, "total_bet": 1, "cards": [5, 6]})");
  game.Reply("open_card", R"({"cards": [5, 6, 53]})");
  GiveTurn(game, 7, 0);
  game.Reply("finish_match", R"({"game_result": [{"seat": 1, "show_card": 1, "cards": [], "money_win": 0}]})");
  EXPECT_THAT(game.Rejected(), ElementsAre("deal_card", "new_round", "open_card", "bet_turn", "finish_match"));
  EXPECT_THAT(game.Sounds(), IsEmpty());
}

TEST(Poker, AHandIsPlayedByTapsAgainstTheLocalServer) {
  constexpr int64_t kBuyIn = 200'000;
  Driver game = Driver::Local("poker");
  game.Wait(0.2);
  game.Tap("GamePlayPanel/2/2/0");
  game.WaitFor("start");
  game.Tap("start");
  game.WaitFor("raise_min");
  game.Tap("raise_min");
  game.Tap("back");
  // Checks or calls until a winner appears, without ever folding. Both ends of the wait are
  // needed, as the hand may finish without another turn for the player.
  while (true) {
    game.WaitUntil([&] { return game.Sees("fold") || game.Sees("winner"); });
    if (game.Sees("winner")) break;
    game.Tap(game.Sees("check") ? "check" : "call");
  }
  EXPECT_THAT(game.Texts(), Contains(testing::HasSubstr(" thắng: ")));

  game.Wait(0.3);
  const int64_t balance = game.LocalServer().Sessions().front()->Money();
  EXPECT_NE(balance, server::kStartMoney);
  // The seat shows the money at the table: the buy-in plus whatever the hand changed. A balance
  // 700 above the start would read 200.700.
  EXPECT_EQ(game.Text("GamePlayPanel/seat_0/money"), Dotted(kBuyIn + balance - server::kStartMoney));
  ExpectToLeaveWith(game, balance);
}

}  // namespace
}  // namespace zv
