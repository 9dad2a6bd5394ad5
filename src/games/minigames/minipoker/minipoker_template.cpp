// Mini Poker's cabinet. Places match the fittings that are painted on "minipoker/cabinet".

#include <fmt/core.h>

#include "core/ui/board_fade.h"
#include "core/ui/toast_place.h"
#include "engine/widgets/frame_animation.h"
#include "games/minigames/minipoker/minipoker_view.h"
#include "games/minigames/shell/board.h"
#include "games/minigames/shell/cabinet.h"
#include "games/minigames/shell/jackpot_log.h"

namespace zv {
namespace {

constexpr Vec2 kCabinetSize{840, 480};
constexpr Vec2 kCabinetAt{0, -50};
// The body stands left of the lever.
constexpr float kMiddleX = -46;
constexpr float kHeadY = 172;
constexpr float kCardsY = 38;
constexpr float kResultY = -94;
constexpr float kDeckY = -184;
// The strip under the cards, where a hand and its win show, and a toast lies.
constexpr Vec2 kResultAt{kMiddleX, kResultY};
constexpr Vec2 kToastRoom{600, 48};
constexpr Vec2 kCardSize{112, 154};
constexpr float kCardPitch = 130;
constexpr int kBlurFrames = 4;
// Four frames at 24 a second repeat the blur six times a second.
constexpr float kBlurFramesPerSecond = 24;

// From a pair of jacks up.
constexpr std::string_view kHandNotes[] = {
    "Một đôi J, Q, K hoặc A", "Hai đôi khác nhau",      "Ba lá cùng số",
    "Năm lá liên tiếp",       "Năm lá cùng chất",       "Một bộ ba và một đôi",
    "Bốn lá cùng số",         "Năm lá liền, cùng chất", "10 đến A cùng chất: nổ hũ"};

Picture HandPicture(int hand) { return fmt::format("minipoker/hand_{}", hand); }

// Position 2 is the middle card: positions 0, 2 and 4 give an x of -260, 0 and 260, relative to
// the parent node.
Vec2 CardPlace(int position) { return {kCardPitch * static_cast<float>(position - 2), 0}; }

void AddButtons(const Node& buttons) {
  for (int i = 0; i < kMiniPokerBets; ++i) {
    // The first two buttons stand at x -190 and -66. Their names count from 1, though the index
    // counts from 0.
    const Node bet = cabinet::BetButton(buttons, fmt::format("bet_{}", i + 1), Vec2(-190 + 124 * i, kDeckY), {110, 56});
    // The dash stays until OnTableInfo writes the amount, which it does through the label on the
    // button's own node.
    ui::Caption(bet, "–", cabinet::kBetText);
  }
  ui::Caption(buttons, "MỨC CƯỢC", ui::kStrong.Sized(20), {-318, kDeckY});
  cabinet::CloseButton(buttons, "close_minipoker", {268, kHeadY});

  constexpr Vec2 kAutoSize{140, 56};
  const Node autoSpin =
      ui::Image(buttons, "auto_spin", {222, kDeckY}, ui::Toned("button", ui::Tone::kViolet), kAutoSize).Owner();
  ui::Caption(autoSpin, "TỰ QUAY", ui::kHeading.Sized(20).Colored(ui::kWhite));
  ui::Tappable(autoSpin, kAutoSize);
  // A red face of the same size lies over the violet one to offer the stop. It starts inactive, as
  // Init also starts with autoSpin false.
  const Node on = ui::Image(autoSpin, "on", {0, 0}, ui::Toned("button", ui::Tone::kRed), kAutoSize).Owner();
  ui::Caption(on.SetActive(false), "DỪNG", ui::kHeading.Sized(20).Colored(ui::kWhite));
}

void AddLever(const Node& mount) {
  const Node lever = ui::Image(mount, "lever", {0, 84}, "minipoker/lever").Owner();
  ui::Text(lever, "hint", {0, 52}, "KÉO", ui::kHeading.Sized(22).Colored(ui::kWhite).Outlined(2, ui::kOnGold));
  ui::Tappable(lever, {90, 190});
  ui::Image(mount, "socket", {-8, -20}, "minipoker/socket");
}

// Cards and covers sit in two parents with matching order, since ShowFaces and CoverCards address
// them by child index.
void AddCards(const Node& cards, const Node& covers) {
  std::vector<Picture> blur;
  for (int i = 0; i < kBlurFrames; ++i) blur.emplace_back(fmt::format("minipoker/cover_{}", i));
  for (int i = 0; i < kMiniPokerCards; ++i) {
    const Node card = ui::Image(cards, "card", CardPlace(i), "cards/52", kCardSize).Owner();
    // The mark is 8 larger each way, 120 by 162, so it reaches 4 beyond each edge of the card.
    ui::Image(card, "mark", {0, 0}, "ui/highlight", kCardSize + 8.0F).Owner().SetActive(false);
    // Turning the list by one for each card makes the covers start at frames 1, 2, 3, 0 and 1, so
    // neighbours blur out of step.
    std::rotate(blur.begin(), blur.begin() + 1, blur.end());
    const Node cover = ui::Image(covers, "cover", CardPlace(i), blur[0], kCardSize + 2.0F).Owner();
    cover.SetActive(false).Add<FrameAnimation>(blur, kBlurFramesPerSecond);
  }
}

void AddResult(const Node& result) {
  // Transparent from the start; ShowResult fades the strip in.
  result.SetAlpha(0);
  ui::Text(result, "amount", {170, 0}, "", ui::kDisplay.Fit(270));
  // The hands' pictures are made in advance and kept inactive; ShowResultImg turns one on, and
  // ClearResult turns them off over the same range.
  for (int hand = PAIR_J; hand <= ROYAL_FLUSH; ++hand) {
    ui::Image(result, "hand", {-150, 0}, HandPicture(hand)).Owner().SetActive(false);
  }
  ui::Image(result, "jackpot_win", {0, 282}, "minigames/jackpot_win").Owner().SetActive(false);
}

Node AddGuide(const Node& board, const Node& openButton) {
  Node sheet = AddSheet(board, "guide", {0, 0}, kCabinetSize, "CÁC BỘ BÀI THẮNG");
  const Node page = sheet.AddChild("page", {0, 124});
  page.Add<Panel>();
  // The best hand comes first. kHandNotes runs the other way, from PAIR_J, so its order has to
  // follow the hand values.
  for (int hand = ROYAL_FLUSH; hand >= PAIR_J; --hand) {
    const Node tile = ui::Image(page, "hand", {0, 0}, "ui/row", {256, 126}).Owner();
    ui::Decal(tile, HandPicture(hand), HandPicture(hand).Size() * 0.8F, {0, 20});
    ui::Caption(tile, kHandNotes[hand - PAIR_J], ui::kBody.Sized(19), {0, -28});
  }
  // Nine hands in three columns make three rows, 792 by 402, which fits the 840 by 480 sheet.
  page.Add<Grid>(GridLayout{.cell = {264, 134}, .columns = 3, .centred = true});
  ui::CloseButton(sheet).Owner().SetName("close_guide");
  cabinet::Bind(openButton, [sheet] { FadeBoard(sheet, true, true); });
  return sheet;
}

}  // namespace

void BuildMiniPoker(const Node& root) {
  const Node board = AddMiniGameBoard(root, MiniGame::kMiniPoker, kCabinetSize, kCabinetAt);
  ui::Decal(board, "minipoker/cabinet");
  const Handle<Sprite> crest = ui::Decal(board, "minipoker/crest", {0, 0}, {kMiddleX, 244});

  AddButtons(board.AddChild("buttons"));
  cabinet::JackpotDisplay(board.AddChild("jackpot", {kMiddleX, kHeadY - 2}), 320);
  AddLever(board.AddChild("mount", {374, 0}));
  const Node cards = board.AddChild("cards", {kMiddleX, kCardsY});
  // The covers take the cards' position, so equal offsets in both parents line up.
  AddCards(cards, board.AddChild("covers", cards.Position()));
  AddResult(board.AddChild("result", kResultAt));
  board.Add<ToastSpotMark>(kResultAt, kToastRoom);
  const Node openGuide = cabinet::IconButton(board, "open_guide", {-298, kHeadY}, "ui/help");
  cabinet::IconButton(board, "open_log", {-360, kHeadY}, "icon/trophy");
  const Node log = AddJackpotLog(board, {0, 0}, kCabinetSize);
  const std::vector<Node> sheets{log, AddGuide(board, openGuide)};
  cabinet::GiveWayTo(crest, sheets);
  // The view finds its parts from root, so it can be built only after AddResult has made the
  // jackpot picture.
  cabinet::GiveWayTo(MiniPokerView{root}.jackpotPicture.Get<Sprite>(), sheets);
}

}  // namespace zv
