/*
 * Builds the node tree of the solo panel and gathers the handles of its parts in a SoloView and a
 * QuestionView. BuildSoloQuiz lays out the stage through the Add helpers, then moves both structs
 * into the MIVOSoloGameBehaviour that it adds to the root. The foyer and the question area share
 * the space around kStageX, while the player's box and the ladder are built beside them. A part
 * has to be built before another can hang on it.
 */
#include "core/ui/pieces.h"
#include "games/quiz/flourish.h"
#include "games/quiz/solo/solo_behaviour.h"

namespace zv {
namespace {

constexpr float kStageX = -156;  // the middle of what the ladder leaves free
// With the ladder's width of 296 its left edge falls at 328. The boards around kStageX are 900
// wide and end at 294, which leaves 34 between them.
constexpr float kLadderX = 476;
constexpr float kBottomRowY = -300;
// Given to both the question area and the countdown dial, so a change here moves the two together.
constexpr Vec2 kClockAt{kStageX, 152};
// The diamond purse, the coins' target and the place of the amounts are all measured from this
// point.
constexpr Vec2 kGoldPurseAt{-500, 240};

// It keeps clear of the top centre, where the banner ad goes.
void AddPlayerBox(const Node& root, SoloView& view, StatisticsBoard& statistics) {
  view.btnBack = ui::BackButton(root, {});
  view.avatarSp = ui::Avatar(root, "avatar", {-508, 312}, 72);
  view.nickNameLb =
      ui::Text(root, "nick_name", {-462, 334}, "", ui::kStrong.Pivoted(kLeft).Fit(158).NoSmallerThan(17).Plain());
  // The name starts at -462 with room for 158, so its room ends at -304. The id ends at -182 with
  // room for 116, so its room starts at -298. Only 6 lie between them, and widening either would
  // make them meet.
  view.userIdLb = ui::Text(root, "user_id", {-182, 333}, "", ui::kSmall.Pivoted(kRight).Fit(116).NoSmallerThan(17));
  statistics.AddLevelBar(root, {-322, 296}, 284);
  view.moneyLb = ui::Purse(root, "gold", kGoldPurseAt, ui::Currency::kGold);
  view.diamondLb = ui::Purse(root, "diamonds", kGoldPurseAt + Vec2{232, 0}, ui::Currency::kDiamond);
}

void AddFoyer(const Node& root, SoloView& view, StatisticsBoard& statistics) {
  // The board, the pack and the play button are placed under this node and measured from it, so
  // switching it off hides them together.
  const Node foyer = view.foyer = root.AddChild("foyer", {kStageX, 0});
  statistics.AddBoard(foyer, {0, 44}, {900, 264});
  const Node pack = ui::Image(foyer, "pack", {0, -174}, "quiz/pack").Owner();
  ui::Caption(pack, "GÓI CÂU HỎI", ui::kStrong.Sized(21), {52, 32});
  view.moneyBetLb = ui::Text(pack, "pack_value", {52, -14}, "", ui::kHeading.Sized(46).Colored(ui::kPaleGold).Fit(270));
  view.btnLeft = ui::RoundButton(pack, "previous_pack", {-290, 0}, "ui/back", {}, ui::Tone::kViolet, 72);
  view.btnRight = ui::RoundButton(pack, "next_pack", {290, 0}, "ui/next", {}, ui::Tone::kViolet, 72);
  view.btnPlay = ui::GoldButton(foyer, "play", {0, kBottomRowY}, {340, 76}, "CHƠI NGAY");
}

Handle<Sprite> AddCountdown(const Node& parent) {
  const Node dial = ui::Image(parent, "countdown", kClockAt, "quiz/clock", kClockSize).Owner().SetActive(false);
  ui::Decal(dial, "quiz/hourglass", {52, 52});
  // This ring is what the caller gets, and OnQuestion empties it for each new question.
  Handle<Sprite> ring = ui::Decal(dial, "ui/timer_ring", kClockSize);
  ring->SetFillMode(FillMode::kClockwise).SetColor(ui::kJade);
  return ring;
}

Handle<Label> AddLifelineNotice(const Node& parent) {
  const Node plate = ui::Image(parent, "lifeline_notice", {118, 126}, "ui/button_violet", {304, 40}).Owner();
  plate.SetActive(false).Add<PopIn>();
  // The label sits on the plate's own node, which is why WaitWithNotice can switch the whole plate
  // through the label's owner.
  return ui::Caption(plate, "", ui::kStrong.Sized(19).Fit(272));
}

Handle<Label> AddResultLine(const Node& board, std::string_view name, int line, const Picture& icon,
                            std::string_view caption) {
  // Lines are 66 apart and 58 high, which leaves 8 between them: the four used here stand at 112,
  // 46, -20 and -86.
  const Vec2 at{130, 112 - 66 * static_cast<float>(line)};
  const Node row = ui::Image(board, name, at, "ui/well", {430, 58}).Owner();
  Handle<Label> value = ui::Caption(row, "", ui::kAmount.Sized(28).Pivoted(kRight).Fit(180), {198, 0});
  ui::Decal(row, icon, {38, 38}, {-184, 0});
  ui::Caption(row, caption, ui::kBody.Pivoted(kLeft), {-154, 0});
  return value;
}

void AddResultPopup(const Node& root, SoloView& view) {
  constexpr Vec2 kPrizeAt{-228, 14};
  const Node board = ui::ModalBoard(root, "result", {760, 410}, "KẾT QUẢ").SetY(-24);
  // Stays hidden until ShowFinishMatch switches it on, just before it opens the board.
  view.fxResult = ui::Image(board, "result_rays", kPrizeAt, "ui/rays", {310, 310}).Owner().SetActive(false);
  view.fxResult.Add<SlowTurn>();
  ui::Image(board, "prize", kPrizeAt, "quiz/laurel");
  view.resultQuestLb = AddResultLine(board, "result_questions", 0, "quiz/target", "Trả lời đúng");
  view.resultTimeLb = AddResultLine(board, "result_time", 1, "icon/clock", "Thời gian");
  view.resultGoldLb = AddResultLine(board, "result_gold", 2, "ui/coin", "Vàng");
  view.resultExpLb = AddResultLine(board, "result_exp", 3, "ui/star", "Kinh nghiệm");
  view.popupResult = board.Add<SetEnableBoard>(board, std::vector{view.fxResult});
  // Copies the handle, because the view is moved away later while the buttons keep this function.
  // popupResult must therefore be set first.
  const auto close = [popup = view.popupResult] { popup->CloseBoardOnClick(); };
  ui::GoldButton(board, "continue", {0, -196}, {260, 66}, "TIẾP TỤC", close);
  ui::CloseButton(board, close);
}

}  // namespace

void BuildSoloQuiz(const Node& root) {
  ui::Screen(root, ui::kScreenDepth, "quiz/stage");
  SoloView view;
  QuestionView area;
  // This call and the next each fill a part of area.statistics: the level bar goes on the root,
  // the board into the foyer.
  AddPlayerBox(root, view, area.statistics);
  AddFoyer(root, view, area.statistics);
  // One rectangle serves the ladder and the help column, so the two cover the same place.
  const Rect ladder = Rect::Around({kLadderX, 0}, {296, 688});
  view.ladder = AwardLadder(root, ladder.Centre(), ladder.Size());
  AddQuestionArea(root,
                  {.board = Rect::Around({kStageX, 32}, {900, 196}),
                   .answerHeight = 74,
                   .lifelinesY = kBottomRowY,
                   .lifelines = {kHelpFiftyFifty, kHelpAudience, kHelpCallFriend, kHelpExpert},
                   .clockAt = kClockAt,
                   .helpColumn = ladder,
                   .expertAt = {108, 214}},
                  area);
  // The dial and the notice hang on goQuestion, so they have to follow AddQuestionArea, which
  // fills the area.
  view.filled_next_quest = AddCountdown(area.goQuestion);
  view.lifelineNotice = AddLifelineNotice(area.goQuestion);
  view.btnStopGame = ui::PillButton(root, "stop", {180, kBottomRowY}, {228, 64}, "DỪNG CHƠI", ui::Tone::kRed);
  view.effectPanel = root.AddChild("effects");
  // A node without a picture that marks where the coins fly: (-588, 240). The next one marks where
  // amounts appear: (-500, 186).
  view.posCoin = root.AddChild("coin_target", kGoldPurseAt - Vec2{88, 0});
  view.posAddCoin = root.AddChild("amount_place", kGoldPurseAt - Vec2{0, 54});
  AddResultPopup(root, view);
  // Comes last, since both structs are moved from and must not be used afterwards.
  root.Add<MIVOSoloGameBehaviour>(std::move(area), std::move(view));
}

}  // namespace zv
