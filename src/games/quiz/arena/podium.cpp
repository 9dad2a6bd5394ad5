/*
 * Builds a hidden panel with a board and three steps, and later fills the steps from a list of
 * winners. The constructor stores one Step for each entry of kStepTops, and Show pairs steps and
 * winners by index, so the list must come in order of rank. Hide only switches the panel off; the
 * nodes stay for the next Show.
 */
#include "games/quiz/arena/podium.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "games/quiz/flourish.h"

namespace zv {
namespace {

constexpr Vec2 kBoardSize{840, 590};
// The middle of each step's top, in the winners' order.
constexpr Vec2 kStepTops[] = {{0, -30}, {-250, -68}, {250, -96}};
constexpr float kFloor = -272;
constexpr float kStepWidth = 240;
constexpr SeatLook kLook{.diameter = 112, .width = 210, .textSize = 24};

}  // namespace

Podium::Podium(const Node& parent) : goFinishPanel(parent.AddChild("podium").SetActive(false)) {
  // Over the emotions that the stands still play, and under the chat.
  goFinishPanel.Add<Panel>(ui::kBoardDepth);
  goFinishPanel.Add<ColorRect>(kEverywhere, ui::kScrim);
  const Node board = ui::Board(goFinishPanel, "podium_board", {0, -24}, kBoardSize, "VINH DANH");
  board.Add<PopIn>();
  ui::Image(board, "rays", {0, 96}, "ui/rays", {380, 380}).Owner().Add<SlowTurn>();
  ui::Image(board, "confetti", {0, 150}, "quiz/confetti");
  for (const Vec2 top : kStepTops) {
    const size_t place = playersVictory.size() + 1;
    // Each step reaches from its top down to the common floor: -30 + 272 makes the first 242 high,
    // the others are 204 and 176.
    const Vec2 size{kStepWidth, top.y - kFloor};
    const Node step = board.AddChild(fmt::format("step_{}", place), top);
    ui::Decal(step, fmt::format("quiz/step_{}", place), size, {0, -size.y / 2});
    ui::Decal(step, fmt::format("icon/medal_{}", place), {58, 58}, {0, -36});
    // Separate from the step, so that an unclaimed step keeps its picture and medal while its seat
    // and figures are hidden.
    const Node winner = step.AddChild(fmt::format("winner_{}", place));
    // The four labels have one type and go in by position, so a swapped pair would compile and
    // show each figure in the wrong place.
    playersVictory.push_back({winner, AddArenaSeat(winner, "seat", {0, 118}, kLook),
                              ui::Text(winner, "gold_won", {0, -82}, "", ui::kDisplay.Sized(32).Fit(210)),
                              ui::Text(winner, "exp_won", {0, -116}, "", ui::kStrong.Colored(ui::kJade).Fit(210)),
                              ui::Text(winner, "right_answers", {-52, -148}, "", ui::kBody.Sized(20).Fit(100)),
                              ui::Text(winner, "time", {52, -148}, "", ui::kBody.Sized(20).Fit(100))});
  }
  // Needs the loop above to have run. The crown hangs on the first winner's node and is hidden
  // along with it.
  ui::Image(playersVictory.front().winner, "crown", {0, 198}, "icon/crown", {68, 68});
}

void Podium::Show(const std::vector<Winner>& winners) const {
  goFinishPanel.SetActive(true);
  // Runs over the steps, not the winners: with two winners the third step is cleared, and a fourth
  // winner would be ignored.
  for (size_t i = 0; i < playersVictory.size(); ++i) {
    const Step& step = playersVictory[i];
    if (!step.winner.SetActive(i < winners.size()).Active()) continue;
    const Winner& winner = winners[i];
    step.seat->Init(winner.player);
    step.txtMoneyWinPlayerVictory->SetText("+" + FormatMoney::formatAddChar(winner.gold, ","));
    step.txtExpPlayerVictory->SetText(fmt::format("+{} EXP", FormatMoney::formatAddChar(winner.exp, ",")));
    step.txtAnswerCorrecVictory->SetText(fmt::format("{} Câu", winner.rightAnswers));
    step.txtTimePlayerVictory->SetText(FormatSeconds(winner.seconds));
  }
}

}  // namespace zv
