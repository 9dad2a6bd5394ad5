// The skill bar: three skills between the bottom guns, and the shop and the emotions on the right edge.

#include <algorithm>

#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"
#include "engine/widgets/screen_fit.h"
#include "games/fishing/fishing_behaviour.h"
#include "games/fishing/fishing_templates.h"

namespace zv {
namespace {

constexpr Vec2 kSkillsAt{0, -298};
constexpr float kSkillSpacing = 104;
constexpr float kSkillSize = 72;
constexpr Vec2 kMenuAt{592, 0};
// The emotions stand in two columns on a board beside the menu.
constexpr int kEmotionColumns = 2;
// Measured from centre to centre: with faces of 72, this leaves gaps of 20.
constexpr float kEmotionSpacing = 92;
constexpr float kEmotionSize = 72;
constexpr Vec2 kEmotionBoardAt{-222, 0};
constexpr Vec2 kEmotionBoardSize{320, 350};
// Moves the grid of emotions down to make room for the board's title.
constexpr float kBelowTitle = 12;
constexpr TextStyle kName = ui::kStrong.Sized(17).Outlined(2.5F, ui::kInk);

// A handler of the bar around `node`, which is added last.
ui::Action OnBar(const Node& node, void (SkillManager::*handler)() const) {
  // The manager is looked up at the click and not while the bar is built, when it does not exist
  // yet.
  return [node, handler] { (*node.GetInParents<SkillManager>().*handler)(); };
}

// The caption hangs 11 units below the picture's lower edge, at -36 - 11 = -47. The area that
// takes the tap is 8 units larger than the picture in each direction.
Node AddNamedButton(const Node& parent, std::string_view name, Vec2 at, const Picture& face, std::string_view caption,
                    ui::Action onClick) {
  const Vec2 size{kSkillSize, kSkillSize};
  Node node = ui::Image(parent, name, at, face, size).Owner();
  ui::Text(node, "caption", {0, -kSkillSize / 2 - 11}, caption, kName);
  ui::Tappable(node, size + 8.0F, std::move(onClick));
  return node;
}

Handle<Sprite> AddTimeLeft(const Node& skill) {
  Handle<Sprite> ring = ui::Image(skill, "time", {0, 0}, "fishing/time_left", {kSkillSize, kSkillSize});
  // The ring starts empty, so no time is shown until a skill runs.
  ring->SetFillMode(FillMode::kAnticlockwise).SetFill(0);
  return ring;
}

Handle<Label> AddCount(const Node& skill) {
  const Node badge = ui::Image(skill, "count", {29, 27}, ui::Toned("button", ui::Tone::kRed), {38, 28}).Owner();
  return ui::Caption(badge, "0", ui::kHeading.Sized(18).Fit(30));
}

void AddSkills(const Node& bar, SkillBarView& view) {
  const Node row = bar.AddChild("skills", kSkillsAt);
  row.Add<ScreenEdge>(Vec2{0, -1});
  // The handlers of freeze and lock are passed directly, as they need no manager object. The one
  // for automatic fire is a member function and goes through OnBar.
  const Node freeze =
      AddNamedButton(row, "freeze", {-kSkillSpacing, 0}, "fishing/freeze", "Đóng băng", SkillManager::ForzenOnClick);
  view.timeForzen = AddTimeLeft(freeze);
  view.labelForzen = AddCount(freeze);
  const Node lock = AddNamedButton(row, "lock", {0, 0}, "fishing/lock", "Khóa cá", SkillManager::LockTargetOnClick);
  view.timeLocktarget = AddTimeLeft(lock);
  view.labelLock = AddCount(lock);
  // The button has no picture of its own. Its face is one of the two images below, which the view
  // hands to the manager.
  const Node autoFire =
      AddNamedButton(row, "auto", {kSkillSpacing, 0}, {}, "Tự bắn", OnBar(bar, &SkillManager::AutoShotOnClick));
  view.onAuto = ui::Image(autoFire, "auto_on", {0, 0}, "fishing/auto_on").Owner();
  view.offAuto = ui::Image(autoFire, "auto_off", {0, 0}, "fishing/auto_off").Owner();
}

Node AddEmotionBoard(const Node& bar, const Node& menu) {
  Node board = ui::Board(menu, "emotion_board", kEmotionBoardAt, kEmotionBoardSize, "CẢM XÚC").SetActive(false);
  board.Add<Panel>(ui::kEffectDepth + 2);
  // Division rounded up, so that a last row that is not full still counts: 7 emotions in 2 columns
  // would give (7 + 1) / 2 = 4 rows.
  constexpr int kRows = (kFishingEmotions + kEmotionColumns - 1) / kEmotionColumns;
  for (int number = 1; number <= kFishingEmotions; ++number) {
    const int row = (number - 1) / kEmotionColumns;
    // A short last row stands in the middle.
    const int inRow = std::min(kEmotionColumns, kFishingEmotions - row * kEmotionColumns);
    // Columns are counted from the row's middle: a full row gives -0.5 and 0.5, so x is -46 and
    // 46, and a single face gets 0.
    const float column = static_cast<float>((number - 1) % kEmotionColumns) - static_cast<float>(inRow - 1) / 2;
    // Rows are centred in the same way, with the first on top: of 4 rows, row 0 stands at 92 * 1.5
    // - 12 = 126 and row 3 at -150.
    const Vec2 at{kEmotionSpacing * column, kEmotionSpacing * (static_cast<float>(kRows - 1) / 2 - row) - kBelowTitle};
    const Picture face = SceneMain::Instance().fishingGameScriptable.GetEmoChatFish(number);
    // The node's name is the emotion's number, and the click below hands this node to the manager.
    // Keep the name when changing the layout.
    const Node icon = ui::Image(board, std::to_string(number), at, face, Vec2(kEmotionSize)).Owner();
    ui::Tappable(icon, Vec2(kEmotionSize + 4))->SetOnClick([](const Node& go) {
      go.GetInParents<SkillManager>()->IconChatOnClick(go);
    });
  }
  // The same handler as the menu's chat button, so it has to serve for opening and closing alike.
  ui::CloseButton(board, OnBar(bar, &SkillManager::ButtonChatOnClick));
  return board;
}

// What one card of the shop shows, and what its button does. `price` is only text on the button
// and is not passed to `buy`, so a new price has to be changed in both places.
struct Offer {
  std::string_view button;
  const char* picture;
  std::string_view title;
  std::string_view use;
  std::string_view price;
  ui::Action buy;
};

void AddOffer(const Node& shop, float x, const Offer& offer) {
  const Node card = ui::Image(shop, "offer", {x, -14}, "ui/well", {264, 316}).Owner();
  ui::Decal(card, "ui/rays", {190, 190}, {0, 80});
  ui::Decal(card, offer.picture, {112, 112}, {0, 80});
  ui::Caption(card, offer.title, ui::kDisplay.Sized(26), {0, -4});
  ui::Caption(card, offer.use, ui::kSmall.Wrap(236), {0, -50});
  const Node buy = ui::GoldButton(card, offer.button, {0, -114}, {216, 58}, offer.price, offer.buy).Owner();
  ui::Decal(buy, "ui/coin", {32, 32}, {-80, 0});
  // Child 0 is the button's caption, which was there before the coin was added. It moves right to
  // make room for the coin at its left.
  buy.Child(0).SetX(14);
}

Node AddShopBoard(const Node& bar) {
  Node board = ui::Board(bar, "shop_board", {0, 10}, {600, 396}, "CỬA HÀNG").SetActive(false);
  board.Add<Panel>(ui::kEffectDepth + 2);
  // The cards are 264 wide and stand 140 to either side, which leaves 16 between them and 28 to
  // the board's edges.
  AddOffer(board, -140,
           {"buy_freeze", "fishing/freeze", "5 Đóng băng", "Cả đàn cá đứng yên trong chốc lát", "Mua 10.000",
            FishingGameBehaviour::Buy5ForzenOnClick});
  AddOffer(board, 140,
           {"buy_lock", "fishing/lock", "5 Khóa cá", "Súng tự bám theo con cá bạn chọn", "Mua 5.000",
            FishingGameBehaviour::Buy5LocktargetOnClick});
  ui::CloseButton(board, OnBar(bar, &SkillManager::ButtonShopOnClick));
  return board;
}

}  // namespace

// Builds all parts first and adds the manager last, because the filled view is moved into it.
// Handlers made on the way hold only the bar's node and find the manager from there.
Handle<SkillManager> AddSkillBar(const Node& parent) {
  const Node bar = parent.AddChild("skill_bar");
  SkillBarView view;
  AddSkills(bar, view);
  const Node menu = bar.AddChild("menu", kMenuAt);
  menu.Add<ScreenEdge>(Vec2{1, 0});
  AddNamedButton(menu, "shop", {0, 56}, "fishing/shop", "Cửa hàng", OnBar(bar, &SkillManager::ButtonShopOnClick));
  AddNamedButton(menu, "chat", {0, -48}, "fishing/chat", "Cảm xúc", OnBar(bar, &SkillManager::ButtonChatOnClick));
  // The emotion board is a child of the menu and keeps its place beside it when the menu follows
  // the right edge. The shop board hangs on the bar itself and stays in the middle.
  view.boardChat = AddEmotionBoard(bar, menu);
  view.boardShop = AddShopBoard(bar);
  return bar.Add<SkillManager>(std::move(view));
}

}  // namespace zv
