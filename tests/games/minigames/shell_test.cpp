/*
 * Checks what the minigames share: the menu ring, the stacking and closing of panels, toasts,
 * jackpot labels and logs. Scripted replies stand in for the server except where a refused join
 * needs a real one. Panels overlap and close with a delay, so the tests look at depth, at what can
 * be tapped and at drawn bounds, and take care to act while an earlier step is still under way.
 */
#include <fmt/core.h>

#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/scene/scene_object_manager.h"
#include "core/ui/pieces.h"
#include "core/ui/toast.h"
#include "games/minigames/shell/jackpot_labels.h"
#include "tests/games/minigames/jackpot_fixtures.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

using namespace testing;

// The node must exist and its panel must have a depth, since both are used without a check.
int DepthOf(const Driver& game, std::string_view panel) { return *game.Find(panel).Get<Panel>()->Depth(); }

// The button toggles the ring, so the ring must be closed before the call. The wait lets it
// unfold, as its entries cannot be tapped earlier.
void Choose(Driver& game, std::string_view button) {
  game.Tap("minigames_toggle");
  game.Wait(0.25);
  game.Tap(button);
}

TEST(MiniGameMenu, OpensAGameOnceAndSaysWhatIsStillToCome) {
  Driver game = Driver::Scripted("minigames");
  EXPECT_FALSE(game.CanTap("open_slot"));
  Choose(game, "coming_soon");
  game.Wait(0.25);
  EXPECT_THAT(game.Texts(), Contains("Comming soon!"));

  // The ring is still open after the entry for coming games, so this needs no second toggle.
  // Opening a game closes it.
  game.Tap("open_slot");
  EXPECT_TRUE(game.Mask());
  game.Wait(0.25);
  EXPECT_THAT(game.SentNames(), ElementsAre("lobby.play_slotmachine", "slotmachine.slotmachine_get_table_info"));
  EXPECT_TRUE(Config.__TURN_ON_SLOTMACHINE__);
  EXPECT_FALSE(game.Mask());
  EXPECT_FALSE(game.CanTap("open_slot"));

  Choose(game, "open_slot");
  // The slot is already open, so choosing it again must neither join a second time nor leave the
  // mask up.
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_FALSE(game.Mask());
}

TEST(MiniGameMenu, RefusedJoinLeavesTheGameClosedAndTheMenuUsable) {
  Driver game = Driver::Local("minigames");
  // The reply names a room that the local server does not have, so the join that follows it is
  // refused.
  game.Reply("play_minipoker", R"({"room_name": "nowhere"})");
  game.Wait(0.2);
  EXPECT_FALSE(Config.__TURN_ON_MINI_POKER__);
  EXPECT_FALSE(game.Mask());
  Choose(game, "open_minipoker");
  game.WaitFor("lever");
}

TEST(MiniGameMenu, RingStaysOnScreenWhereverItsButtonIsCarried) {
  Driver game = Driver::Scripted("minigames");
  game.Tap("minigames_toggle");
  for (const Vec2 place : {Vec2{-630, -350}, Vec2{0, 0}, Vec2{630, 100}}) {
    // Each drag starts where the last one left the button. The ring was opened once and has to
    // stay open and within reach throughout.
    game.Drag(game.Find("minigames_toggle").WorldPosition(), place);
    game.Wait(0.25);
    for (const char* button : {"open_taixiu", "open_slot", "open_baucua", "open_eggslot", "minigames_toggle"}) {
      EXPECT_TRUE(game.CanTap(button)) << button << " at " << place.x;
    }
  }
}

TEST(MiniGameMenu, ButtonKeepsToTheTopBarOfATallWindowUntilCarriedAnywhereInIt) {
  Driver game = Driver::Scripted("minigames", {.size = {1024, 768}});
  const auto height = [&game](std::string_view node) { return game.Find(node).WorldPosition().y; };
  EXPECT_NEAR(height("minigames_toggle"), height("back"), 2);
  // The button sits above the design area, in the extra height that a window of this shape has.
  EXPECT_GT(height("minigames_toggle"), kDesignSize.y / 2.0F);

  game.Drag(game.Find("minigames_toggle").WorldPosition(), {0, -440});
  game.Wait(0.1);
  // The button stays exactly where it was dropped and does not return to the bar.
  EXPECT_EQ(height("minigames_toggle"), -440);
  EXPECT_TRUE(game.CanTap("minigames_toggle"));
}

TEST(MiniGameBoard, DraggedOrTouchedGameComesToTheFrontAndSoDoesANewOne) {
  Driver game = Driver::Scripted("slot");
  game.Open("minipoker");
  EXPECT_TRUE(game.CanTap("lever"));
  game.Drag({0, 0}, {-500, 0});
  EXPECT_EQ(game.Find("minipoker").Position().x, -500);
  // The panel in front has depth 215. Behind it the slot machine lies at 210 and mini poker at
  // 200, so a touch changes the depth of both.
  EXPECT_EQ(DepthOf(game, "MiniPokerPanel"), 215);
  EXPECT_EQ(DepthOf(game, "SlotmachinePanel"), 210);

  game.Tap("slotmachine");
  EXPECT_EQ(DepthOf(game, "SlotmachinePanel"), 215);
  EXPECT_EQ(DepthOf(game, "MiniPokerPanel"), 200);
  EXPECT_FALSE(game.CanTap("lever"));

  game.Open("eggslot");
  EXPECT_TRUE(game.CanTap("close_eggslot"));
  game.Tap("slotmachine");
  // The slot machine now covers the newer game, so the close button underneath can no longer be
  // tapped.
  EXPECT_FALSE(game.CanTap("close_eggslot"));
}

// The longest refusal that the servers send, on money that is not enough.
constexpr std::string_view kRefusal = "Bạn không đủ tiền để chơi mức cược này, hãy nạp thêm vàng nhé!";

// True if the inner rectangle lies wholly inside the outer one, with shared edges allowed.
bool Holds(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

// Measures the first child of the dialog and not the dialog's own node.
Rect ToastBounds(const Driver& game, const Sight& sight) { return sight.Bounds(game.Find("DialogToast").Child(0)); }

// So that it hides neither the balance that it speaks of, nor the player's name nor any button of the screen below.
TEST(MiniGameToast, LiesInTheGamesWindowClearOfTheLobbysTopBar) {
  for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{2340, 1080}, glm::ivec2{1024, 768}}) {
    for (const auto& [screen, board] :
         {std::pair{"slot", "slotmachine"}, std::pair{"eggslot", "easteregg"}, std::pair{"minipoker", "minipoker"},
          std::pair{"baucua", "baucua"}, std::pair{"taixiu", "taixiu"}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", screen, size.x, size.y));
      Driver game = Driver::Scripted(screen, {.size = size});
      game.Wait(0.5);
      ShowToast(kRefusal);
      game.Wait(0.3);
      const Sight sight;
      const Rect toast = ToastBounds(game, sight);
      // A toast that is not drawn would pass the check against the top bar, as an empty rectangle
      // overlaps nothing.
      ASSERT_FALSE(toast.Empty());
      EXPECT_TRUE(Holds(sight.Bounds(sight.Find(board)), toast));
      EXPECT_TRUE(toast.Intersection(sight.Bounds(sight.Find("top_bar"))).Empty());
    }
  }
}

TEST(MiniGameToast, GoesToTheWindowInFrontAndStaysOnScreenWhenItIsDraggedToTheEdge) {
  Driver game = Driver::Scripted("slot");
  game.Open("taixiu");
  game.Wait(0.5);
  ShowToast(kRefusal);
  game.Wait(0.3);
  {
    const Sight sight;
    const Rect toast = ToastBounds(game, sight);
    EXPECT_TRUE(Holds(sight.Bounds(sight.Find("taixiu")), toast));
    EXPECT_TRUE(toast.Intersection(sight.Bounds(sight.Find("jackpot"))).Empty()) << "where the slot machine's goes";
  }

  // By the slot machine's deck, which Tài Xỉu leaves uncovered, until its head is past the top of the screen.
  game.Drag({-440, -320}, {-440, -100});
  // Makes sure that the drag took hold of the slot machine and brought it to the front. Otherwise
  // the toast would still belong to the other window.
  ASSERT_EQ(DepthOf(game, "SlotmachinePanel"), 215);
  game.Wait(0.1);
  const Sight sight;
  const Rect toast = ToastBounds(game, sight);
  const Rect screen = Rect::Around({0, 0}, kDesignSize);
  // The window now reaches past the top of the screen, so the toast must fit into the part of it
  // that can still be seen.
  EXPECT_TRUE(Holds(sight.Bounds(sight.Find("slotmachine")).Intersection(screen), toast));
}

TEST(MiniGameClosing, TakesOnlyThePanelThatWasClosed) {
  for (const auto& [screen, extension] : {std::pair<std::string, std::string>{"slot", "slotmachine"},
                                          {"eggslot", "easteregg"},
                                          {"minipoker", "minipoker"}}) {
    Driver game = AtTable(screen, extension);
    game.Tap("close_" + screen);
    // A spin tapped right after closing must send nothing, which leaves the request to leave the
    // room as the one command.
    game.Tap(screen == "minipoker" ? "lever" : "spin");
    game.Wait(0.3);
    EXPECT_THAT(game.SentNames(), ElementsAre(extension + "." + extension + "_leave_room"));
    game.Reply(extension + "_leave_room");
    // The game is opened again 0.3 seconds after it was closed. The end of the first closing must
    // not take the new panel with it, so the close button is tried a second later.
    game.Open(screen);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("close_" + screen)) << screen;

    game.Sent();
    SceneMain::Instance().ExitAllMinigames();
    game.Wait(0.45);
    // The panel is still there after 0.45 seconds and gone after 0.55. Leaving this way sends no
    // command of its own.
    EXPECT_TRUE(game.Find(extension));
    game.Wait(0.1);
    EXPECT_FALSE(game.Find(extension));
    EXPECT_THAT(game.Sent(), IsEmpty());
  }
}

TEST(JackpotLabels, CountToThePushedAmounts) {
  Driver game = Driver::Scripted("minigames");
  game.Reply("minipoker_update_jackpot", R"({"arr_jackpot": [{"jackpot": 2100}, {"jackpot": 0}, {"jackpot": 5}]})");
  game.Wait(1);
  EXPECT_EQ(game.Text("minipoker_jackpots/0"), "1.100");
  game.Reply("minipoker_update_jackpot", R"({"arr_jackpot": [{"jackpot": 4200}]})");
  game.Frame();
  // A new target keeps the progress of the count: 1.100 of 2.100 is 11/21, and the same share of
  // 4.200 is 2.200.
  EXPECT_EQ(game.Text("minipoker_jackpots/0"), "2.200");
  game.Wait(2);
  EXPECT_EQ(game.Text("minipoker_jackpots/0"), "4.200");
  // The second push had a single entry, so the third level keeps its 5, and the slot's labels are
  // not touched by mini poker's amounts.
  EXPECT_EQ(game.Text("minipoker_jackpots/2"), "5");
  EXPECT_EQ(game.Text("slot_jackpots/0"), "0");
}

TEST(JackpotLabels, InventedAmountCreepsUpToItsCeiling) {
  Driver game = Driver::Scripted("login");
  const Handle<Label> label = ui::Text(PanelRoot(), "invented", {0, 0}, "", ui::kAmount);
  const auto fake = label.Owner().Add<JackpotFakeController>(label);
  const int start = fake->Amount();
  EXPECT_THAT(start, AllOf(Ge(50'000'000), Lt(70'000'000)));
  EXPECT_THAT(label->Text(), EndsWith("M"));
  game.Wait(0.9);
  // The first step comes between 0.9 and 1.05 seconds after the start and adds less than 5000.
  EXPECT_EQ(fake->Amount(), start);
  game.Wait(0.15);
  EXPECT_THAT(fake->Amount() - start, AllOf(Gt(0), Lt(5000)));

  // Steps come at least once a second, and 25,000 of them pass any ceiling.
  game.Wait(50'000, 1);
  const int end = fake->Amount();
  // The ceiling lies 20 to 50 million above the start, and the last step may pass it by less than
  // 5000, hence the odd upper limit. After that the amount stands still.
  EXPECT_THAT(end - start, AllOf(Ge(20'000'000), Lt(50'005'000)));
  game.Wait(10, 1);
  EXPECT_EQ(fake->Amount(), end);
}

TEST(MiniGameLogs, SayWhenOnTheTwentyFourHourClock) {
  // In this notation the sign is reversed, so -7 means seven hours ahead of UTC. The C library
  // takes the change over in tzset, and it stays in force for the rest of the process.
  setenv("TZ", "ICT-7", 1);
  tzset();
  constexpr std::string_view kJackpot = R"({"jackpots": [
      {"bet": 100, "gen_date": 1798535200000, "money": 5000, "fb_name": "Hổ"}]})";
  struct Log {
    std::string_view screen, button, reply, params, date;
  };
  // The time stamp is in milliseconds and falls at 09:06:40 UTC, which is 16:06:40 here. An
  // afternoon hour is needed, since a twelve-hour clock would show 04. The two slots write the
  // date with slashes, mini poker and Tài Xỉu with hyphens.
  const Log logs[] = {
      {"slot", "open_log", "slotmachine_jackpot_log", kJackpot, "2026/12/29 16:06:40"},
      {"eggslot", "open_log", "easter_egg_jackpot_log", kJackpot, "2026/12/29 16:06:40"},
      {"minipoker", "open_log", "minipoker_jackpot_log", kJackpot, "2026-12-29 16:06:40"},
      {"taixiu", "taixiu_log", "get_log_taixiu", R"({"log_taixiu": [{"session": 7, "gen_date": 1798535200000,
          "bet_type": 1, "dice1": 1, "dice2": 2, "dice3": 3, "result_type": 0, "bet_money": 5000,
          "return_money": 0, "win_money": 0, "name": "Hổ", "id": 1}]})",
       "2026-12-29 16:06:40"},
  };
  for (const Log& log : logs) {
    Driver game = Driver::Scripted(log.screen);
    game.Tap(log.button);
    game.Reply(log.reply, log.params);
    game.Wait(0.3);
    EXPECT_THAT(game.Texts(), Contains(std::string(log.date))) << log.screen;
  }
}

}  // namespace
}  // namespace zv
