/*
 * Makes one random move: it lays out the stage, keeps the visible touch areas, looks for a point
 * where the chosen area is the topmost, and taps or drags there. If an input field then has the
 * focus, it also types a text and submits it half the time. The choices made here come from the
 * caller's Random.
 */
#include "tools/drive/monkey.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/input_field.h"

namespace zv {
namespace {

constexpr int kMostTries = 40;
constexpr const char* kTexts[] = {"", "10000", "Hổ Con 99", "[FF0000][b", "99999999999999999999999", "-5", "🐯 \xFF"};

Vec2 Inside(const Rect& rect, Random& random) {
  const float x = random.Float(rect.min.x, rect.max.x);
  return {x, random.Float(rect.min.y, rect.max.y)};
}

}  // namespace

std::string ActAtRandom(Driver& game, Random& random) {
  std::vector<Placed> areas;
  LayOut(Stage::Current().Root(), areas);
  std::erase_if(
      areas, [](const Placed& item) { return !dynamic_cast<TouchArea*>(item.widget) || item.VisibleBounds().Empty(); });

  for (int tries = 0; tries < kMostTries && !areas.empty(); ++tries) {
    // The topmost are the likeliest to be uncovered.
    const int count = static_cast<int>(areas.size());
    // The first 20 tries choose evenly. The later ones first draw a lower bound, which favours the
    // end of the list: with 10 areas and a bound of 6, the index is from 6 to 9.
    const int index = random.Int(tries < kMostTries / 2 ? 0 : random.Int(0, count), count);
    const Vec2 point = Inside(areas[index].VisibleBounds(), random);
    if (HitTest(areas, point) != index) continue;

    const auto& area = static_cast<const TouchArea&>(*areas[index].widget);
    // Copied before the action, which may destroy the control.
    std::string name = area.Owner().Name();
    if (area.TakesDrag() && random.Int(0, 2) == 0) {
      game.Drag(point, Inside(Rect::Around(point, kDesignSize / 2.0F), random));
    } else {
      game.Press(point);
      game.Release(point);
    }
    if (Stage::Current().GetInput().Focused()) {
      const char* text = kTexts[random.Int(0, std::size(kTexts))];
      game.Type(text, random.Int(0, 2) == 0);
    }
    return name;
  }
  // Nothing could be touched, or no try found an uncovered point.
  return "";
}

}  // namespace zv
