/*
 * Shows a road of any length with eleven cards. Each frame the cards are moved to the places
 * around the middle of the view, and a card's level is worked out from its place. Redrawing is
 * limited to a two-second refresh, which a new list, a drag or a moved card starts again. Show
 * sets the number of unlocked levels first, since the road's length, the scroll target and the
 * locks all depend on it.
 */
#include "games/puzzle/level_list.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

constexpr float kSpacing = 300;
constexpr int kCards = 11;
// Wider than any screen, and narrower than the row of cards.
constexpr Vec2 kWindow{(kCards - 1) * kSpacing, 420};
constexpr int kLockedLevelsInReach = 2;
constexpr float kRoadWidth = 8;
constexpr float kSpringStrength = 6;
constexpr float kRefreshSeconds = 2;
constexpr int kCardColours = 3;
constexpr int kStars = 3;

// The view without its bar, and with word of every drag.
class RoadView : public ScrollView {
 public:
  RoadView(Node content, ui::Action onDrag)
      : ScrollView(kWindow, std::move(content), Axis::kHorizontal), m_OnDrag(std::move(onDrag)) {}

  bool Draws() const override { return false; }
  // The view scrolls first, then the list hears of it and restarts its refresh.
  void OnDrag(Vec2 point) override {
    ScrollView::OnDrag(point);
    m_OnDrag();
  }

 private:
  ui::Action m_OnDrag;
};

Node AddCard(const Node& road, int index) {
  Node card = road.AddChild(std::to_string(index + 1), {kSpacing * static_cast<float>(index), 0});
  const Handle<Sprite> face = ui::Image(card, "open", {0, 0}, "puzzle/level_0");
  // The component sits on the open face, not on the card, and DrawCard looks for it there.
  BatChuLevel& level = *face.Owner().SetActive(false).Add<BatChuLevel>();
  level.card = face;
  level.txt_level = ui::Text(face.Owner(), "number", {0, 32}, "", ui::kHeading.Sized(76).Colored(ui::kOnGold).Fit(112));
  for (int i = 0; i < kStars; ++i) {
    const Vec2 at(64 * (i - 1), -112);
    ui::Decal(face.Owner(), "ui/star_empty", {54, 54}, at);
    level.stars.push_back(ui::Image(face.Owner(), "star", at, "ui/star", {54, 54}).Owner());
  }
  // It must be added after the open face, because DrawCard tells the two apart by their order.
  const Node locked = ui::Image(card, "locked", {0, 0}, "puzzle/level_locked").Owner();
  ui::Caption(locked, "Chưa mở", ui::kStrong.Sized(26).Colored(ui::kMuted), {0, -112});
  // The card itself takes the tap, so a locked one reports it too.
  ui::Tappable(card, face->Size());
  return card;
}

}  // namespace

void BatChuLevel::SetLevelInfo(int level, int sumStar) const {
  // Three pictures take turns: level 7 gets picture 1, level 9 picture 0.
  card->SetPicture(fmt::format("puzzle/level_{}", level % kCardColours));
  txt_level->SetText(std::to_string(level));
  for (int i = 0; i < std::ssize(stars); ++i) stars[i].SetActive(i < sumStar);
}

void LevelList::Show(std::vector<int> levelStars) {
  SetStars(std::move(levelStars));
  levelUnlock = static_cast<int>(level_progress.size());
  // With 5 levels unlocked the road is 3000 + 300 * 6 = 4800 long. That leaves 1800 to scroll,
  // enough to bring level 7 to the middle, two past the last open one.
  road->SetSize({kWindow.x + kSpacing * static_cast<float>(levelUnlock - 1 + kLockedLevelsInReach), kRoadWidth});
  MoveScrollLevel(levelUnlock);
  SetUpdateScrollLevel();
}

void LevelList::MoveScrollLevel(int level) {
  // An empty list unlocks nothing and gives 0 here, so the scroll stays where it is.
  if (level <= 0) return;
  // Level 1 is in the middle at scroll 0 and each further level is 300 to the left, so level 5
  // needs -1200.
  scrollView->SpringTo(kSpacing - kSpacing * static_cast<float>(level), kSpringStrength);
  // These names last only until the refresh has worked each card's level out from its place.
  for (int i = 0; i < kCards; ++i) DrawCard(listLevel[i], i == kCards - 1 ? level : level + i + 1);
}

void LevelList::UpdateScrollLevel() const {
  // A card at x = 1200 is at place 4 and so shows level 5.
  for (const Node& card : listLevel) DrawCard(card, static_cast<int>(card.Position().x / kSpacing) + 1);
}

void LevelList::SetUpdateScrollLevel() { timeUpdateScrollLevel = kRefreshSeconds; }

void LevelList::OnFrame(float /*delta*/) {
  // Cards move before they are redrawn, so a moved card gets its new number in the same frame.
  RecycleCards();
  if (timeUpdateScrollLevel <= 0) return;
  timeUpdateScrollLevel -= Stage::Current().UnscaledDelta();
  UpdateScrollLevel();
}

// Card i only ever stands at the places i, i + kCards and so on. No card stands before level 1 or beyond the road.
void LevelList::RecycleCards() {
  const int lastPlace = static_cast<int>((road->Size().x - kWindow.x / 2) / kSpacing);
  // The scroll is negative to the right of level 1, so -1200 gives place 4.
  const int middle = static_cast<int>(std::lround(-scrollView->Scroll() / kSpacing));
  // Five places are kept on either side of the middle. On a long road, middle 20 covers places 15
  // to 25, and place 15 falls to card 4.
  const int first = std::max(std::min(middle - kCards / 2, lastPlace - kCards), 0);
  for (int place = first; place < first + kCards; ++place) {
    const Node& card = listLevel[place % kCards];
    const float x = kSpacing * static_cast<float>(place);
    // Without this test the refresh would restart every frame and never run out.
    if (card.Position().x == x) continue;
    card.SetX(x);
    SetUpdateScrollLevel();
  }
}

void LevelList::DrawCard(const Node& card, int level) const {
  const Node open = card.SetName(std::to_string(level)).Child(0).SetActive(level <= levelUnlock);
  card.Child(1).SetActive(!open.Active());
  // The list's length is checked apart from the lock, because SetStars can change the list without
  // changing levelUnlock. A level beyond its end shows no stars.
  const int stars = level <= std::ssize(level_progress) ? level_progress[level - 1] : 0;
  if (open.Active()) open.Get<BatChuLevel>()->SetLevelInfo(level, stars);
}

Handle<LevelList> AddLevelList(const Node& parent, Vec2 at, const std::function<void(const Node& card)>& onTap) {
  const Node window = parent.AddChild("level_list", at);
  const Node road = window.AddChild("levels");
  Handle<LevelList> list = window.Add<LevelList>();
  list->road = road.Add<ColorRect>(Vec2{kWindow.x, kRoadWidth}, ui::kGold.WithAlpha(0.45F));
  // The left pivot lets the road grow to the right only. Starting half a window to the left puts
  // level 1 in the middle.
  list->road->SetPivot(kLeft).SetOffset({-kWindow.x / 2, 0});
  for (int i = 0; i < kCards; ++i) list->listLevel.emplace_back(AddCard(road, i)).Get<Button>()->SetOnClick(onTap);
  list->scrollView = window.Add<RoadView>(road, [list] { list->SetUpdateScrollLevel(); });
  list->scrollView->SetPadding(0);
  return list;
}

}  // namespace zv
