/*
 * Follows the tlmn, tldl and sam screens through a match in which the test writes each server
 * message. A case seats the player or lets him watch, deals a known hand, feeds in plays and
 * checks where cards, buttons and notices end up. Messages may come during an animation, after the
 * turn has passed or with values out of range, and the screen has to keep to the newest valid
 * state. The layout cases measure bounds with Sight once the movements have settled.
 */
#include "tests/games/tables/scripted_table.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

using namespace testing;

// Of Tiến Lên: a pair of threes, the four to the king of Cơ, and the ace of Rô.
void Deal(Driver& game, int leader) {
  // A card is its suit times 13 plus its rank, with the ace as 0. So 2 and 15 = 13 + 2 are the
  // threes of Cơ and Rô, 12 is the king of Cơ and 13 the ace of Rô.
  game.Reply("deal_card", fmt::format(R"({{"cards": [15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13],
      "time_wait": 10000, "fight_turn": {}}})",
                                      leader));
  game.Wait(1.5);
}

void DealSam(Driver& game) {
  // The three to the queen of Cơ, ten cards. No turn is named, since finish_sam brings it after
  // the declaration.
  game.Reply("deal_card",
             R"({"cards": [2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "time_wait_fight": 9000, "time_wait_sam": 4000})");
  game.Wait(1.5);
}

// The counts of cards left share a parent with the cards, and their index there is the seat's
// number.
std::string Stack(int seat) { return fmt::format("GamePlayPanel/0/5/{}", seat); }

// The last of 13 cards lies at x 525 and the last of ten at 450, so the hand closes up when three
// are gone. A raised card stands at y -225, which is 40 above the row at -265.
TEST(SheddingTable, RaisedCardsArePlayedAndTheHandClosesUp) {
  Driver game = SitAtTable("tlmn");
  Deal(game, 2);
  EXPECT_EQ(game.Find("13").Position(), Vec2(525, -265));
  EXPECT_EQ(game.Text(Stack(3)), "13");
  EXPECT_FALSE(game.Sees(kSkipButton));

  game.Tap("5");
  game.Tap("6");
  // Tapping the six and the seven of Cơ has raised the eight as well, so cards 5, 6 and 7 go out
  // as one run.
  EXPECT_EQ(game.Find("7").Position().y, -225);
  game.Tap(kPlayButton);
  ExpectSent(game, "game.fight", ParamObject().PutInt("seat", 2).PutIntArray("cards", {5, 6, 7}));
  game.Reply("fight", R"({"can_fight": 1, "player_fight": 2, "cards": [5, 6, 7]})");
  game.Wait(0.3);
  EXPECT_EQ(game.Find("13").Position(), Vec2(450, -265));
  EXPECT_EQ(game.Find("7").Position() - game.Find("6").Position(), Vec2(55, 0));

  game.Reply("fight", R"({"can_fight": 1, "player_fight": 3, "cards": [20, 21, 22]})");
  game.Wait(0.3);
  EXPECT_EQ(game.Find("21").Position().y, 50);
  EXPECT_EQ(game.Text(Stack(3)), "10");
}

TEST(SheddingTable, RefusedMoveBringsBackWhatWasShowingUnlessTheTurnHasGone) {
  Driver game = SitAtTable("tlmn");
  Deal(game, 1);
  // The two of Cơ beats everything in the dealt hand, so the marker comes up beside both buttons.
  game.Reply("fight", R"({"can_fight": 1, "player_fight": 1, "cards": [1]})");
  game.Reply("fight_turn", R"({"fight_turn": 2, "can_skip": 1})");
  game.Tap(kPlayButton);
  // The tap takes the marker away before the server has answered, so a refusal has to bring it
  // back with the buttons.
  EXPECT_FALSE(game.Sees(kMarker));
  game.Reply("fight", R"({"can_fight": 0})");
  game.Wait(0.3);
  EXPECT_TRUE(game.Sees("Đánh bài không hợp lệ!"));
  EXPECT_TRUE(game.Sees(kSkipButton) && game.Sees(kPlayButton) && game.Sees(kMarker));

  game.Tap(kSkipButton);
  game.Reply("skip", R"({"can_skip": 1, "id": 2})");
  // A refusal that arrives after the turn has passed must not bring the buttons back.
  game.Reply("skip", R"({"can_skip": 0})");
  EXPECT_FALSE(game.Sees(kSkipButton));
}

TEST(SheddingTable, NewRoundForgetsTheSetToBeat) {
  Driver game = SitAtTable("tlmn");
  Deal(game, 1);
  game.Reply("fight", R"({"can_fight": 1, "player_fight": 1, "cards": [29, 42]})");
  game.Reply("new_round");
  EXPECT_FALSE(game.Sees("42"));
  // With no pair left to beat, the tap raises the three of Rô alone, and its partner stays at the
  // height of the row.
  game.Tap("15");
  EXPECT_EQ(game.Find("GamePlayPanel/0/5/6").Position().y, -265);  // its partner, the three of Cơ
}

TEST(SheddingTable, WhatOvertakesTheDealIsNotUndoneByIt) {
  Driver game = SitAtTable("tlmn");
  game.Reply("deal_card",
             R"({"cards": [15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13], "time_wait": 9000, "fight_turn": 2})");
  // The play comes while the cards are still being dealt. Card 13 has to end on the table with its
  // face showing, and the rest of the deal must not carry it back to the hand.
  game.Reply("fight", R"({"can_fight": 1, "player_fight": 2, "cards": [13]})");
  game.Wait(1.5);
  EXPECT_EQ(game.Find("13").Position().y, 0);
  EXPECT_EQ(game.SpriteName("13"), "cards/13");

  game.Reply("new_match");
  // An empty hand is accepted here. The reset falls within the deal, so the stack of seat 1 must
  // not turn up when the deal's time has run out.
  game.Reply("deal_card", R"({"cards": [], "time_wait": 9000, "fight_turn": 1})");
  game.Reply("reset_match");
  game.Wait(1.5);
  EXPECT_FALSE(game.Sees(Stack(1)));
}

TEST(SheddingTable, RunningMatchIsRestoredWithOrWithoutASet) {
  // Seat 3 has rank 1 and so is out, although the reply still gives it 4 cards.
  const std::string hands = R"("fight_turn": 1, "list_player_state": [
      {"seat": 1, "number_remains_cards": 6, "rank": 0}, {"seat": 3, "number_remains_cards": 4, "rank": 1}])";
  // The set comes with the seat that played it, without that seat, or as an empty list with -1.
  // Card 30 shows in the first two.
  for (const char* set : {R"(, "last_fight_turn": 1, "card_on_table": [30])", R"(, "card_on_table": [30])",
                          R"(, "last_fight_turn": -1, "card_on_table": [])"}) {
    Driver game = WatchTable("tlmn", hands + set);
    game.Wait(1.1, 10);
    EXPECT_EQ(game.Sees("30"), std::string_view(set).ends_with("[30]"));
    EXPECT_EQ(game.Text(Stack(1)), "6");
    EXPECT_TRUE(game.Sees("seat_1/timer") && game.Sees("Nhất"));
    EXPECT_FALSE(game.Sees(Stack(3)));
  }
  // In tldl the same rank does not hide the stack. The keys of the set are absent altogether here.
  Driver game = WatchTable("tldl", hands);
  EXPECT_TRUE(game.Sees(Stack(3)));
}

// Cards run from 0 to 51 and seats from 0 to 3, so 52, 4, -1, 7 and 9 are refused, as is a hand of
// two cards.
TEST(SheddingTable, RepliesOutOfRangeAreRejectedWhole) {
  Driver game = SitAtTable("tlmn");
  const std::pair<const char*, const char*> replies[] = {
      {"deal_card", R"({"cards": [1, 2], "time_wait": 9000, "fight_turn": 2})"},
      {"fight", R"({"can_fight": 1, "player_fight": 4, "cards": [1]})"},
      {"fight", R"({"can_fight": 1, "player_fight": 1, "cards": [52]})"},
      {"skip", R"({"can_skip": 1, "id": -1})"},
      {"player_leave", R"({"seat": 7, "reason": 1})"},
      {"finish_match",
       R"({"game_result": [{"seat": 9, "total_money": 1, "money_change": 1, "money_change_in_table": 1}]})"},
  };
  for (const auto& [name, params] : replies) {
    game.Reply(name, params);
    EXPECT_THAT(game.Rejected(), ElementsAre(name));
  }
  // Silence shows that the refused replies set off none of their sounds.
  EXPECT_THAT(game.Sounds(), IsEmpty());
  game.Reply("update_host", R"({"host_id": 99})");
  EXPECT_FALSE(game.Sees("seat_1/host"));
}

TEST(SheddingTable, EndingsAreWordedByEachGame) {
  const std::string tenCards = R"("card_remains": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9])";
  const std::string wholeHand = R"("card_remains": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12])";
  // Two twos, the three of Bích, four fours, and pairs of fives, sixes and sevens. The wording
  // counts 4 cards as 1 Tứ Quý and 6 cards as 3 Đôi Thông.
  const std::string fines = R"("list_two_card": [1, 14], "remain_three_cub": true,
      "list_four_of_kind": [3, 16, 29, 42], "list_three_pair": [4, 17, 5, 18, 6, 19])";
  // Both penalties hold a seat, with -1 for nobody, and the row under test is seat 2. Ten cards
  // left outweigh paying for all, which in turn outweighs ending on a two: compare sam(0, 2),
  // sam(0, 2, 2) and sam(0, 1, 2). The text ends in a comma because game_result follows it.
  const auto sam = [](int type, int paysForAll, int endedOnTwo = -1) {
    return fmt::format(R"("match_type": {}, "penalty_notify_one": {}, "penalty_fight_two": {},)", type, paysForAll,
                       endedOnTwo);
  };
  const auto special = [](int type) { return fmt::format(R"("finish_type": {}, "set_special": [40],)", type); };
  const struct {
    const char *screen, *reply;
    std::string keys, entry;
    // Zero is not read alike everywhere: a plain ending in tldl words it as a win, a special hand
    // in tlmn as a loss.
    int change;
    // The row on the board, the label at the seat, the sound, and the one banner that may be
    // active. An empty banner means none.
    const char *row, *label, *sound, *banner = "";
  } cases[] = {
      {"tlmn", "finish_match", "", R"("rank": 1, "note": " Hay")", 5, "Nhất. Hay", "Nhất", "Thang"},
      {"tlmn", "finish_match", "", R"("rank": -1, )" + fines, -5,
       "Bét, thối 2 Heo, thối 3 Bích, thối 1 Tứ Quý, thối 3 Đôi Thông.", "Bét", "Mom"},
      {"tlmn", "finish_special", special(6), tenCards, 5, "Thắng lớn Tứ Quý 2.", "Tứ Quý 2", "ToiTrang", "tuquy"},
      {"tlmn", "finish_special", special(1), tenCards, 0, "Thua Trắng.", "Sảnh Rồng", "Mom", "sanhrong"},
      {"tldl", "finish_match", "", fines, 0, "Thắng.", "Thắng", "Thang"},
      {"tldl", "finish_match", "", wholeHand, -5, "Thua Cóng.", "Thua Cóng", "Mom"},
      {"tldl", "finish_special", special(8), tenCards, -5, "Còn 10 lá.", "Thua Trắng", "lose"},
      {"sam", "finish_match", sam(0, 2), tenCards, -5, "Thua Cóng.", "Thua Cóng", "Mom"},
      {"sam", "finish_match", sam(0, 2, 2), R"("card_remains": [4])", -5, "Đền Làng.", "Đền Làng", "Mom"},
      {"sam", "finish_match", sam(0, 1, 2), R"("card_remains": [])", -5, "Thối 2 cuối.", "Thối 2 cuối", "Mom"},
      {"sam", "finish_match", sam(0, -1), fines, -5, " còn 0 lá, thối 2 Heo, thối 1 Tứ Quý, thối 3 Đôi Thông.", "Thua",
       "lose"},
      {"sam", "finish_match", sam(1, -1), tenCards, 0, "Thua Sâm.", "Thắng Sâm", "Mom"},
      {"sam", "finish_by_penalty_sam", "", tenCards, -5, "Phạt Sâm.", "Phạt Sâm", "Mom"},
      {"sam", "finish_special", special(4), tenCards, 5, "Thắng lớn 3 Sám.", "3 Sám", "ToiTrang", "3sam"},
      {"sam", "finish_special", special(5), tenCards, 5, "Thắng lớn Đồng Hoa.", "Đồng Hoa", "ToiTrang", "donghoa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Driver game = SitAtTable(c.screen);
    game.Reply(c.reply, fmt::format(R"({{{} "game_result": [{{"seat": 2, "total_money": 1234, "money_change": {},
        "money_change_in_table": 1, {}}}]}})",
                                    c.keys, c.change, c.entry));
    EXPECT_THAT(game.Sounds(), ElementsAre(c.sound));
    // Label and balance are up at 3.3 seconds while the board is still hidden. Its row is there by
    // 3.8, and by 7.4 the board has closed.
    game.Wait(3.3, 10);
    EXPECT_THAT(game.Texts(), IsSupersetOf({c.label, "1.234"}));
    EXPECT_FALSE(game.Sees("GamePlayPanel/4/0"));
    for (const Node& banner : game.Find("GamePlayPanel/5").Children()) {
      EXPECT_EQ(banner.Active(), banner.Name() == c.banner) << banner.Name();
    }
    game.Wait(0.5, 10);
    EXPECT_THAT(game.Texts(), Contains(c.row));
    game.Wait(3.6, 10);
    EXPECT_FALSE(game.Sees("GamePlayPanel/4/0"));
  }
}

TEST(SheddingTable, AnInstantWinAtTheDealTakesBackTheLeadersButtons) {
  // Sâm is left out, as its leader gets no play button until the declaration is over.
  for (const char* screen : {"tlmn", "tldl"}) {
    SCOPED_TRACE(screen);
    Driver game = SitAtTable(screen);
    Deal(game, 2);
    ASSERT_TRUE(game.Sees(kPlayButton));
    // The result list is empty, so the buttons have to go by the message itself and not through a
    // row for the leader.
    game.Reply("finish_special", R"({"finish_type": 1, "set_special": [], "game_result": []})");
    EXPECT_FALSE(game.Sees(kPlayButton) || game.Sees(kSkipButton));
  }
}

TEST(SheddingTable, WholeHandsLaidOpenAtTheSidesLeaveTheHeaderAndTheOwnPlateInSight) {
  Driver game = SitAtTable("tlmn");
  game.Reply("finish_match", R"({"game_result": [
      {"seat": 1, "rank": -2, "total_money": 1, "money_change": -5, "money_change_in_table": -5,
       "card_remains": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]},
      {"seat": 3, "rank": -2, "total_money": 1, "money_change": -5, "money_change_in_table": -5,
       "card_remains": [13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25]}]})");
  game.Wait(0.5);
  const Sight sight;
  for (const char* neighbour : {"GamePlayPanel/0/2", "GamePlayPanel/0/3", "seat_2"}) {
    const Rect kept = sight.Bounds(sight.Find(neighbour));
    // An empty rectangle meets nothing, so without this the checks below would pass for a part
    // that is not there.
    ASSERT_FALSE(kept.Empty()) << neighbour;
    for (int card = 0; card < 26; ++card) {
      EXPECT_TRUE(sight.Bounds(sight.Find(std::to_string(card))).Intersection(kept).Empty()) << neighbour << card;
    }
  }
}

// Seats 0 to 3, taken by others but for 2 when the player sits: seat 2 is then at the bottom, 0 at the top, 1 on the
// left and 3 on the right. A watcher has seat 0 at the bottom.
Driver FillTable(std::string_view screen, bool seated) {
  Driver game = seated ? SitAtTable(screen) : WatchTable(screen);
  // WatchTable has filled seats 1 and 3. A seated player leaves seat 0 to fill, a watcher 0 and 2.
  // The long name and the sum of twelve digits make for wide plates.
  for (int seat = 0; seat < (seated ? 1 : 3); seat += 2) {
    game.Reply("new_player", fmt::format(R"({{"player_seat": {}, "name": "Bốn Phương Tám Hướng", "player_avatar": "",
        "player_money": 123456789012, "user_id": "p{}", "host_id": 1}})",
                                         seat, seat));
  }
  return game;
}

// Every part of every seat but the tags of the tag's own, which share a place; the stacks; and the cards that the
// others laid open at the end.
void ExpectClearOfTheTable(const Sight& sight, int owner, const std::string& tag) {
  const Rect shown = sight.Bounds(sight.Find(tag));
  std::vector<std::string> kept;
  for (int seat = 0; seat < 4; ++seat) {
    const std::string name = fmt::format("seat_{}", seat);
    for (const char* part : {"/0", "/1", "/2", "/5/1", "/5/2/0", "/5/2/1"}) kept.push_back(name + part);
    if (seat != owner) {
      for (const char* part : {"/5/0", "/5/3/0", "/5/3/1"}) kept.push_back(name + part);
    }
    kept.push_back(Stack(seat));
  }
  for (int card = 13; card < 43; ++card) kept.push_back(std::to_string(card));
  for (const std::string& other : kept) {
    const Node node = sight.Find(other);
    // Which parts show differs with the ending, and a hidden one cannot be covered.
    if (!sight.IsVisible(node)) continue;
    EXPECT_TRUE(sight.Bounds(node).Intersection(shown).Empty()) << tag << " lies on " << other;
  }
}

TEST(SheddingTable, StatusLinesAndNoticesLeaveEverySeatAndCardInSight) {
  constexpr Rect kScreen{{-640, -360}, {640, 360}};
  // The three others lay open ten cards each.
  const std::string opened = R"({"seat": 0, "total_money": 1, "money_change": -5000000000,
      "money_change_in_table": -5000000000, "card_remains": [13, 14, 15, 16, 17, 18, 19, 20, 21, 22]},
      {"seat": 1, "total_money": 1, "money_change": -5000000000, "money_change_in_table": -5000000000,
       "card_remains": [23, 24, 25, 26, 27, 28, 29, 30, 31, 32]},
      {"seat": 2, "total_money": 1, "money_change": 15000000000, "money_change_in_table": 15000000000,
       "card_remains": []},
      {"seat": 3, "total_money": 1, "money_change": -5000000000, "money_change_in_table": -5000000000,
       "card_remains": [33, 34, 35, 36, 37, 38, 39, 40, 41, 42]})";
  struct Case {
    const char* screen;
    const char* tag;
    bool seated;
  };
  // A special hand leaves the status lines up; a Sâm lost to a penalty during the declaration leaves its notices.
  for (const Case c : {Case{"tlmn", "/5/0", true}, Case{"tlmn", "/5/0", false}, Case{"sam", "/5/3/0", true},
                       Case{"sam", "/5/3/1", true}}) {
    SCOPED_TRACE(fmt::format("{} {}", c.tag, c.seated ? "seated" : "watching"));
    Driver game = FillTable(c.screen, c.seated);
    if (std::string_view(c.screen) == "sam") {
      DealSam(game);
      for (int seat = 0; seat < 4; ++seat) {
        // The sixth character tells the two notices apart: "/5/3/0" needs notify 1 and "/5/3/1"
        // needs 0.
        game.Reply("sam", fmt::format(R"({{"seat": {}, "notify": {}}})", seat, c.tag[5] == '0' ? 1 : 0));
      }
      game.Reply("finish_by_penalty_sam", "{\"game_result\": [" + opened + "]}");
    } else {
      Deal(game, 0);
      for (int seat = 0; seat < 4; ++seat) game.Reply("skip", fmt::format(R"({{"can_skip": 1, "id": {}}})", seat));
      game.Reply("finish_special", R"({"finish_type": 8, "set_special": [], "game_result": [)" + opened + "]}");
    }
    // Long enough for the cards to be laid open, yet ahead of the result board, which is still
    // hidden at 3.3 seconds in the endings above.
    game.Wait(1.5);
    const Sight sight;
    for (int seat = 0; seat < 4; ++seat) {
      const std::string tag = fmt::format("seat_{}{}", seat, c.tag);
      ASSERT_TRUE(game.Sees(tag)) << tag;
      const Rect shown = sight.Bounds(sight.Find(tag));
      // Cutting the tag to the screen changes nothing when it lies wholly inside.
      EXPECT_EQ(shown.Intersection(kScreen), shown) << tag;
      ExpectClearOfTheTable(sight, seat, tag);
    }
  }
}

TEST(SheddingTable, CannotBeatMarkerLeavesTheLeftCountInSight) {
  Driver game = FillTable("tlmn", true);
  Deal(game, 0);
  // The two of Cơ, which nothing in the hand beats.
  game.Reply("fight", R"({"can_fight": 1, "player_fight": 0, "cards": [1]})");
  game.Reply("fight_turn", R"({"fight_turn": 2, "can_skip": 1})");
  ASSERT_TRUE(game.Sees(kMarker));
  const Sight sight;
  const Rect marker = sight.Bounds(sight.Find(kMarker));
  for (const std::string& kept : {Stack(1), std::string(kSkipButton)}) {
    EXPECT_TRUE(sight.Bounds(sight.Find(kept)).Intersection(marker).Empty()) << kept;
  }
}

TEST(SamTable, DeclarationComesBeforeTheFirstTurn) {
  Driver game = SitAtTable("sam");
  DealSam(game);
  EXPECT_EQ(game.Find("11").Position(), Vec2(450, -265));
  EXPECT_TRUE(game.Sees("GamePlayPanel/0/10"));
  // Until finish_sam names the leader there are a clock and the choice to declare, but no play
  // button.
  EXPECT_FALSE(game.Sees(kPlayButton));
  game.Tap("GamePlayPanel/0/6/4");
  ExpectSent(game, "game.sam", ParamObject().PutInt("notify", 1));
  EXPECT_FALSE(game.Sees("GamePlayPanel/0/6/3"));

  game.Reply("sam", R"({"seat": 2, "notify": 1})");
  game.Reply("finish_sam", R"({"fight_turn": 2, "player_sam_id": 2})");
  game.Wait(1.5);
  EXPECT_TRUE(game.Sees(kPlayButton) && game.Sees("Báo Sâm"));
  // The declaration's clock is gone, and a leader has nothing to skip.
  EXPECT_FALSE(game.Sees("GamePlayPanel/0/10") || game.Sees(kSkipButton));

  game.Reply("fight_turn", R"({"fight_turn": 3, "can_skip": 1})");
  game.Reply("fight", R"({"can_fight": 1, "player_fight": 3, "cards": [20], "notify_one_card": true})");
  game.Reply("fight_all_card", R"({"seat": 3, "rank": 1})");
  game.Wait(1);
  EXPECT_TRUE(game.Sees("Báo 1 lá"));
  EXPECT_FALSE(game.Sees(kPlayButton) || game.Sees("Báo Sâm"));
  // The message is still waiting in the queue a second later, though the play before it has been
  // shown.
  EXPECT_THAT(game.Queue(), Contains("fight_all_card"));
}

TEST(SamTable, NoticesDoNotOutliveAMatchThatEndsDuringTheDeclaration) {
  Driver game = SitAtTable("sam");
  DealSam(game);
  game.Reply("sam", R"({"seat": 1, "notify": 1})");
  // Ends the match before finish_sam, so the ending itself has to put away the buttons and the
  // clock. The notice stays up until new_match.
  game.Reply("finish_special", R"({"finish_type": 3, "set_special": [], "game_result": []})");
  game.Wait(1.5, 10);
  EXPECT_TRUE(game.Sees("seat_1/5/3/0"));
  // The declaration's buttons and its clock.
  for (const char* kept : {"GamePlayPanel/0/6/3", "GamePlayPanel/0/6/4", "GamePlayPanel/0/10"}) {
    EXPECT_FALSE(game.Sees(kept)) << kept;
  }
  game.Reply("new_match");
  game.Wait(0.3);
  EXPECT_FALSE(game.Sees("seat_1/5/3/0"));
}

}  // namespace
}  // namespace zv
