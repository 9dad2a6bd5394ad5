/*
 * Builds the board that closes a level and replays its show each time a result arrives. The
 * builder leaves the ticks, stars and confetti hidden, and SetInfo turns on what the result has
 * earned. The stars and the confetti then run as two sequences side by side on the board's node.
 * Every replay first stops the sequences and tweens of the one before, since both would move the
 * same nodes.
 */
#include "games/puzzle/bat_chu_result_board.h"

#include "core/audio/audio_manager.h"
#include "core/ui/board_fade.h"
#include "core/util/format_money.h"
#include "games/puzzle/bat_chu_pice.h"

namespace zv {
namespace {

constexpr Vec2 kStarDropsFrom{0, 280};
constexpr float kStarDropScale = 5;
constexpr float kStarSeconds = 0.4F;
constexpr int kConfetti = 36;
constexpr float kCelebrationSeconds = 2.4F;

void AddStars(const Node& board, BatChuResultBoard& result) {
  ui::Decal(board, "ui/rays", {380, 300}, {0, 112})->SetColor(ui::kWhite.WithAlpha(0.4F));
  for (const int side : {-1, 0, 1}) {
    const Vec2 size(side == 0 ? 132 : 104);
    const Node place =
        ui::Image(board, "star_place", Vec2(132 * side, side == 0 ? 142 : 120), "ui/star_empty", size).Owner();
    // The full star is a child of its empty place, so position (0, 0) is where it lands, whichever
    // of the three it is.
    const Handle<Sprite> star = ui::Image(place, "star", {0, 0}, "ui/star", size);
    star->SetDepth(1);
    result.stars.push_back(star.Owner().SetActive(false));
  }
}

void AddTicks(const Node& board, BatChuResultBoard& result) {
  constexpr Vec2 kSize{60, 60};
  ui::Text(board, "pieces", {0, 40}, "Mảnh ghép đã giải", ui::kSmall.Sized(20));
  for (int i = 0; i < kPieceCount; ++i) {
    // Six places 76 apart run from -190 to 190, which centres the row on the board.
    const Handle<Sprite> place = ui::Image(board, "tick_place", Vec2(76 * i - 190, -14), "puzzle/piece", kSize);
    place->SetColor(ui::kMuted.WithAlpha(0.25F));
    const Handle<Sprite> tick = ui::Image(place.Owner(), "tick", {0, 0}, "puzzle/piece", kSize);
    tick->SetColor(ui::kJade);
    ui::Decal(tick.Owner(), "ui/check", {28, 28}, {0, -1});
    result.tickPices.push_back(tick.Owner().SetActive(false));
  }
}

Node AddConfetti(const Node& board) {
  constexpr Color kColours[] = {ui::kGold, ui::kJade, ui::kRed, ui::kCream};
  const Node confetti = board.AddChild("confetti", {0, 120});
  for (int i = 0; i < kConfetti; ++i) {
    // Shape, size and colour repeat every 3, 5 and 4 bits, so the whole mix does not repeat within
    // the 36.
    ui::Image(confetti, "bit", {0, 0}, i % 3 == 0 ? "ui/sparkle" : "puzzle/piece", Vec2(22 + i % 5 * 5))
        ->SetColor(kColours[i % std::size(kColours)]);
  }
  return confetti.SetActive(false);
}

}  // namespace

void BatChuResultBoard::SetInfo(const PuzzleResult& result) {
  PlaySound("mivo_finish_match");
  Owner().StopSequences();
  Owner().Start(Celebrate());
  txtDiamond->SetText("+" + Dotted(result.diamondWin));
  // The shorter list sets the limit, so neither is read past its end.
  for (size_t i = 0; i < std::min(tickPices.size(), result.pieces.size()); ++i) {
    tickPices[i].SetActive(result.pieces[i] > 0);
  }
  // Each star goes back to its start, raised and five times its size. A drop still under way would
  // pull it off again, hence the removal of its tweens.
  for (const Node& star : stars)
    RemoveTweens(star.SetActive(false).SetPosition(kStarDropsFrom).SetScale(kStarDropScale));
  // A result with more stars than the board has places fills them all and no more.
  Owner().Start(ShowResult(std::min(static_cast<int>(stars.size()), result.stars)));
}

Sequence BatChuResultBoard::ShowResult(int sumStar) {
  for (int i = 0; i < sumStar; ++i) {
    TweenPosition(stars[i], {0, 0}, kStarSeconds);
    TweenScale(stars[i], 1.0F, kStarSeconds);
    stars[i].SetActive(true);
    // The wait lasts as long as the drop, so the stars land one after another: three take 1.2
    // seconds.
    co_await Seconds(kStarSeconds);
  }
}

// The bits burst out in a spiral, slow down, fall and fade.
Sequence BatChuResultBoard::Celebrate() {
  constexpr float kGoldenAngle = 137.5F;
  RemoveTweens(fxResult.SetActive(true));
  co_await TweenValue(fxResult, kCelebrationSeconds, [confetti = fxResult](float time) {
    // The bits stay opaque for the first three quarters of the time and fade out in the last.
    confetti.SetAlpha(Clamp01(4 * (1 - time)));
    for (float i = 0; const Node& bit : confetti.Children()) {
      // Each bit turns 137.5 degrees on from the last and goes 7 further, from 120 for the first
      // to 365 for bit 35, before the stretch that makes the burst wider than tall.
      const Vec2 reach = Direction(kGoldenAngle * i) * Vec2{1.6F, 0.8F} * (120 + 7 * i);
      // The outward move is over at half time, while the fall grows with the square of the time,
      // to 300 at the end.
      bit.SetPosition(reach * ApplyEase(Ease::kOutCubic, Clamp01(2 * time)) - Vec2{0, 300 * time * time});
      // Bits before number 18 spin one way and those after it the other. The step to the next bit
      // is taken here, after the last use of the number.
      bit.SetRotation((i++ - kConfetti / 2.0F) * 30 * time);
    }
  });
  HideFx();
}

Handle<BatChuResultBoard> AddResultBoard(const Node& root, ui::Action onNextLevel) {
  const Node board = ui::ModalBoard(root, "result", {600, 530}, "HOÀN THÀNH");
  const Handle<SetEnableBoard> popup = board.Add<SetEnableBoard>(board);
  ui::CloseButton(board, [popup] { popup->CloseBoardOnClick(); });
  Handle<BatChuResultBoard> result = board.Add<BatChuResultBoard>();
  AddStars(board, *result);
  AddTicks(board, *result);

  const Node prize = ui::Image(board, "prize", {0, -100}, "ui/capsule", {280, 66}).Owner();
  ui::Decal(prize, "icon/diamond", {50, 50}, {-98, 0});
  result->txtDiamond = ui::Text(prize, "amount", {24, 0}, "", ui::kDisplay.Fit(190));
  const Node next = ui::GoldButton(board, "next_level", {0, -196}, {360, 70}, "", std::move(onNextLevel)).Owner();
  result->txtNextLevel = next.GetInChildren<Label>();
  result->fxResult = AddConfetti(board);
  return result;
}

}  // namespace zv
