// The road of levels. A few cards stand for any number of levels: one that leaves the screen comes back on the other
// side.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"

namespace zv {

// The face of a level that is open.
struct BatChuLevel : Component {
  void SetLevelInfo(int level, int sumStar) const;

  Handle<Sprite> card;
  Handle<Label> txt_level;
  std::vector<Node> stars;
};

// A card's name is its level's number; its child 0 is the open face and its child 1 the locked one.
class LevelList : public Component {
 public:
  // Takes the stars of the unlocked levels, and scrolls to the last of them.
  void Show(std::vector<int> levelStars);
  // Changes the stars alone.
  void SetStars(std::vector<int> levelStars) { level_progress = std::move(levelStars); }
  int LevelUnlock() const { return levelUnlock; }

  void MoveScrollLevel(int level);
  void UpdateScrollLevel() const;
  void SetUpdateScrollLevel();

  Handle<ScrollView> scrollView;
  Handle<Widget> road;  // its length is how far the list scrolls
  std::vector<Node> listLevel;

 private:
  void OnFrame(float delta) override;
  void RecycleCards();
  void DrawCard(const Node& card, int level) const;

  std::vector<int> level_progress;
  int levelUnlock = 1;
  float timeUpdateScrollLevel = 0;
};

Handle<LevelList> AddLevelList(const Node& parent, Vec2 at, const std::function<void(const Node& card)>& onTap);

}  // namespace zv
