/*
 * Builds the puzzle's whole screen in code: header, level selection, two question boards and the
 * result board. The behaviour is added to the root first, because each builder stores the nodes it
 * makes in it and wires the buttons to its methods. Both question boards come from one function
 * and differ in side, colour, names and callbacks. The callbacks hold a plain reference to the
 * behaviour, so they must not outlive the root that carries it.
 */
#include "core/effects/fish_object_pool.h"
#include "core/ui/toast_place.h"
#include "engine/widgets/screen_fit.h"
#include "games/puzzle/bat_chu_game_behaviour.h"

namespace zv {
namespace {

constexpr Vec2 kQuestionSize{612, 584};
// With boards 612 wide, centres 316 from the middle leave a gap of 20 between the two.
constexpr Vec2 kQuestionAt{316, -56};  // the main one's; the piece's mirrors it
constexpr Vec2 kPictureAt{-72, 114};
constexpr float kTitleX = 140;  // outwards, clear of the ticker
// The picture spans -282 to 138 and this column 152 to 288, so they stay 14 apart on a board that
// reaches 306.
constexpr float kSideX = 220;
constexpr float kSideWidth = 136;
constexpr float kCellsY = -92;
constexpr float kLettersY = -214;
// Beside the title, between the top bar and the cards, so that it stays on screen however far the road scrolls.
constexpr Vec2 kOwlAt{-400, 196};

void AddHeader(const Node& root, BatChuGameBehaviour& game) {
  constexpr float kHeight = 92;
  // Half the bar's height is taken off the design's upper edge, so the bar lies flush with the
  // top.
  const Node bar = root.AddChild("header", {0, (kDesignSize.y - kHeight) / 2});
  bar.Add<ColorRect>(Vec2{kEverywhere.x, kHeight}, ui::kInk.WithAlpha(0.55F));
  bar.Add<ScreenEdge>(Vec2{0, 1});
  ui::BackButton(bar, [&game] { game.BackLobbyOnClick(); }).Owner().SetY(0);
  game.avatarSp = ui::Avatar(bar, "my_avatar", {-506, 0}, 72);
  game.nickNameLb =
      ui::Text(bar, "my_nick", {-458, 14}, "", ui::kStrong.Sized(24).Pivoted(kLeft).Fit(280).NoSmallerThan(17).Plain());
  game.userIdLb = ui::Text(bar, "my_id", {-458, -16}, "", ui::kSmall.Pivoted(kLeft));
  game.moneyLb = ui::Purse(bar, "gold", {276, 0}, ui::Currency::kGold);
  game.diamondLb = ui::Purse(bar, "diamonds", {510, 0}, ui::Currency::kDiamond);
  game.posCoin = bar.AddChild("coins_land", {422, 0});
  game.posAddCoin = bar.AddChild("amount_shows", {520, -56});
}

// A worked example of the game: a house (NHÀ) and a book (SÁCH) together spell NHÀ SÁCH, a
// bookshop.
void AddExample(const Node& view) {
  const Node plate = ui::Image(view, "example", {0, -282}, "ui/plate", {860, 84}).Owner();
  ui::Caption(plate, "Gọi tên từng hình rồi ghép lại:", ui::kBody.Sized(24).Pivoted(kRight), {-56, 0});
  ui::Decal(plate, "puzzle/example_house", {56, 56}, {0, 0});
  ui::Decal(plate, "ui/plus", {28, 28}, {54, 0});
  ui::Decal(plate, "icon/book", {56, 56}, {108, 0});
  ui::Caption(plate, "=  NHÀ SÁCH", ui::kDisplay.Sized(34).Pivoted(kLeft), {158, 0});
}

void AddLevelSelection(const Node& root, BatChuGameBehaviour& game) {
  // The whole selection hangs under this one node, so switching the node switches the title, the
  // road and the example together.
  const Node view = game.goLevelSelect = root.AddChild("level_selection");
  view.Add<ToastPageMark>(ToastPage::kPuzzleLevels);
  ui::Text(view, "title", {0, 206}, "ĐOÁN CHỮ", ui::kBanner.Sized(60));
  ui::Image(view, "start", kOwlAt, "puzzle/start");
  game.levels = AddLevelList(view, {0, -36}, [&game](const Node& card) { game.LevelOnClick(card); });
  AddExample(view);
}

Node AddHelpButton(const Node& board, const std::string& name, WordBoard& question, ui::Action onClick) {
  constexpr Vec2 kSize{kSideWidth, 140};
  Node button = ui::Image(board, name, {kSideX, 40}, "ui/tile_violet", kSize).Owner();
  ui::Decal(button, "puzzle/bulb", {50, 50}, {0, 36});
  ui::Caption(button, "Bớt chữ sai", ui::kStrong.Sized(20), {0, -6});
  ui::Decal(button, "ui/capsule", {116, 36}, {0, -43});
  ui::Decal(button, "ui/coin", {26, 26}, {-39, -43});
  // The price starts empty and is kept in the question this button belongs to, so each board shows
  // its own.
  question.txtMoneyHelp = ui::Text(button, "price", {14, -43}, "", ui::kStrong.Fit(74));
  ui::Tappable(button, kSize, std::move(onClick));
  return button;
}

// The board's child 0 is the title and its child 1 the reward. The other names start with the board's.
Handle<WordBoard> AddQuestion(const Node& root, const std::string& name, Vec2 at, ui::Tone tone, ui::Action onHelp) {
  const Node board = ui::Board(root, name + "_question", at, kQuestionSize);
  Handle<WordBoard> view = board.Add<WordBoard>();
  // The title takes the sign of the board's x: the main board at 316 has it at 140, the piece's at
  // -316 has it at -140.
  const Vec2 top{std::copysign(kTitleX, at.x), kQuestionSize.y / 2};
  ui::Decal(board, ui::Toned("button", tone), {250, 50}, top);
  view->title = ui::Text(board, "title", top, "", ui::kHeading.Sized(24).Colored(ui::kWhite).Fit(200));
  ui::Decal(board, "ui/well", {kSideWidth, 136}, {kSideX, 190});
  ui::Decal(board, "icon/diamond", {50, 50}, {kSideX, 222});
  view->reward = ui::Text(board, "reward", {kSideX, 162}, "", ui::kStrong.Sized(20).Wrap(kSideWidth - 8, 62));

  // A blank picture holds the place at first. Keeping the aspect matters because a question's
  // picture may not have the proportions of 420 x 280.
  view->img_url = ui::Image(board, name + "_picture", kPictureAt, "puzzle/blank", kPictureSize);
  view->img_url->SetKeepAspect(true);
  // The frame is 12 larger each way, which leaves a border of 6 around the picture.
  ui::Image(board, "frame", kPictureAt, "puzzle/frame", kPictureSize + 12.0F);
  view->btnHelp = AddHelpButton(board, name + "_help", *view, std::move(onHelp));
  view->grid = board.AddChild(name + "_cells", {0, kCellsY});
  view->gridListChar = board.AddChild(name + "_letters", {0, kLettersY});
  // The description lies at the same spot as the letters, so the two would overlap if both were
  // visible.
  const Node note = ui::Image(board, name + "_description", {0, kLettersY}, "ui/well", {568, 116}).Owner();
  view->txt_description = ui::Caption(note, "", ui::kBody.Sized(24).Wrap(528, 104));
  return view;
}

void AddQuestions(const Node& root, BatChuGameBehaviour& game) {
  // Multiplying by (-1, 1) mirrors the place to the left and keeps the height.
  game.componentQuestion = AddQuestion(root, "piece", kQuestionAt * Vec2{-1, 1}, ui::Tone::kViolet,
                                       [&game] { game.HelpComponentOnClick(); });
  game.mainQuestion = AddQuestion(root, "main", kQuestionAt, ui::Tone::kRed, [&game] { game.HelpMainOnClick(); });
  // A touch on either board clears the hints of all the covers.
  game.componentQuestion->onTouched = game.mainQuestion->onTouched = [&game] { game.HideAllHintPice(); };
  // The two boards send the same kind of answer under different commands, _c for the piece and _m
  // for the main word.
  game.componentQuestion->onSpelt = [&game](const std::string& word) {
    game.SendAnswer("bat_chu.bat_chu_answer_c", word);
  };
  game.mainQuestion->onSpelt = [&game](const std::string& word) { game.SendAnswer("bat_chu.bat_chu_answer_m", word); };

  // The covers are children of the picture, so their places count from its centre and they move
  // with it.
  const Node covers = game.mainQuestion->img_url.Owner().AddChild("covers");
  for (int i = 0; i < kPieceCount; ++i) {
    // Covers are added in order, so a cover's index in the list equals the number in its name.
    const Node cover = game.pices.emplace_back(AddPieceCover(covers, i)).Owner();
    // AddPieceCover made the cover tappable without an action; the action is set here.
    cover.Get<Button>()->SetQuiet(true).SetOnClick([&game](const Node& clicked) { game.SelectPiceOnClick(clicked); });
  }
}

}  // namespace

void BuildBatChuGamePanel(const Node& root) {
  ui::Screen(root, ui::kScreenDepth, "puzzle/backdrop");
  // This must come before the builders below, which fill its fields.
  BatChuGameBehaviour& game = *root.Add<BatChuGameBehaviour>();
  AddHeader(root, game);
  AddLevelSelection(root, game);
  AddQuestions(root, game);
  game.batChuResultBoard = AddResultBoard(root, [&game] { game.NextLevelOnClick(); });
  FishObjectPool::Instance().InitMIVOEffect(root.AddChild("effects"));
}

}  // namespace zv
