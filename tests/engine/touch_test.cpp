/*
 * Sends taps, drags and wheel turns to overlapping or moving widgets and checks which one answers
 * and where it stops. Buttons report through one shared string, which Tapped empties as it reads
 * it, so an empty result means that this tap reached no button.
 */
#include "engine/widgets/draggable.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "tests/engine/stage_fixture.h"

namespace zv {
namespace {

class Touch : public OnStage {
 protected:
  Handle<Button> AddButton(const Node& parent, std::string_view name) {
    Handle<Button> button = parent.AddChild(name).Add<Button>(Vec2{100, 100});
    button->SetOnClick([this](const Node& node) { clicked = node.Name(); });
    return button;
  }
  std::string Tapped(Vec2 point = {0, 0}) {
    Tap(point);
    return std::exchange(clicked, "");
  }
  // Moves in four parts with a wait after each, so that widgets see a movement over time and not
  // one jump.
  void Drag(Vec2 from, Vec2 to) {
    input.Press(from);
    for (const float part : {0.25F, 0.5F, 0.75F, 1.0F}) {
      input.Move(glm::mix(from, to, part));
      Wait(1.0 / 60);
    }
    input.Release(to);
  }

  std::string clicked;
};

TEST_F(Touch, GoesToTheTopmostByPanelThenDepthThenTreeOrder) {
  const Node board = root.AddChild("board");
  const auto panel = board.Add<Panel>(1);
  AddButton(board, "on a panel")->SetDepth(-5);
  const auto deep = AddButton(root, "deep");
  deep->SetDepth(3);
  AddButton(root, "earlier");
  AddButton(root, "later");

  // The panel comes first: depth -5 on it beats depth 3 outside it.
  EXPECT_EQ(Tapped(), "on a panel");
  panel->SetClip({20, 20});
  // The point is on the button but outside the clip, so the touch falls through to the next one.
  EXPECT_EQ(Tapped({30, 0}), "deep");
  board.SetAlpha(0);
  EXPECT_EQ(Tapped(), "deep");
  deep.Owner().SetActive(false);
  EXPECT_EQ(Tapped(), "later");
  root.AddChild("mask").Add<TouchArea>(kEverywhere);
  EXPECT_EQ(Tapped(), "");
}

TEST_F(Touch, FingerThatSlidesOffAButtonDoesNotClick) {
  AddButton(root, "button");
  Drag({0, 0}, {200, 0});
  EXPECT_EQ(clicked, "");
}

TEST_F(Touch, ListScrollsByDragAndWheelWithoutClickingAndStopsAtItsEnds) {
  const Node list = root.AddChild("list");
  const Node rows = list.AddChild("rows", {0, 100});
  rows.Add<Grid>(GridLayout{.cell = {0, 100}});
  for (int i = 0; i < 20; ++i) AddButton(rows, std::to_string(i)).Owner().Add<ColorRect>(Vec2{100, 100}, Color());
  const auto view = list.Add<ScrollView>(Vec2{100, 300}, rows);
  view->SetPadding(0);
  Wait(0.1);

  Drag({0, -100}, {0, 0});
  EXPECT_EQ(clicked, "");
  EXPECT_EQ(view->Scroll(), 100);
  Wait(2);
  // The list was at 100 on release and glides on by itself.
  EXPECT_GT(view->Scroll(), 200);
  input.Wheel({0, 0}, -100);
  Wait(2);
  // 20 rows of 100 in a view of 300: at the end of the list the last row fills the bottom third,
  // around y -100.
  EXPECT_EQ(Tapped({0, -100}), "19");
  view->SpringTo(-500, 6);
  Wait(2);
  EXPECT_EQ(view->Scroll(), 0);
}

TEST_F(Touch, SliderReachesBothEndsAndADraggedNodeKeepsItsLimits) {
  const auto slider = root.AddChild("slider", {0, 200}).Add<Slider>(Vec2{240, 50}, 200.0F, Handle<Sprite>());
  Tap({50, 200});
  // The 200 long track runs from -100 to 100, so 50 is (50 + 100) / 200 = 0.75.
  EXPECT_EQ(slider->Value(), 0.75F);
  Drag({50, 200}, {400, 0});
  EXPECT_EQ(slider->Value(), 1);

  const auto bowl = root.AddChild("bowl").Add<Draggable>(Vec2{100, 100});
  bowl->SetLimits({{-80, -80}, {80, 80}});
  Vec2 dropped{0, 0};
  bowl->onDragEnd = [&](const Node& target) { dropped = target.Position(); };
  Drag({10, 10}, {300, 50});
  // The node moves by the finger's way, (290, 40), not to the finger itself; x is then held at 80.
  EXPECT_EQ(dropped, Vec2(80, 40));
}

}  // namespace
}  // namespace zv
