/*
 * Checks how nodes and components live, die, combine their transforms and meet in physics steps.
 * Destroy takes effect in two stages: handles turn false at once, while the memory is released by
 * the next Step. The lifetime tests therefore look at the scene on both sides of a Step.
 */
#include "engine/motion/tween.h"
#include "engine/physics/trigger.h"
#include "engine/widgets/touch_area.h"
#include "tests/engine/stage_fixture.h"

namespace zv {
namespace {

using testing::ElementsAre;
using Scene = OnStage;

class Diary : public Component {
 public:
  explicit Diary(std::vector<std::string>& entries) : m_Entries(entries) {}

 private:
  void OnCreate() override { m_Entries.emplace_back("created"); }
  void OnEnable() override { m_Entries.emplace_back("enabled"); }
  void OnStart() override { m_Entries.emplace_back("started"); }
  void OnFrame(float /*delta*/) override { m_Entries.emplace_back("frame"); }
  void OnDisable() override { m_Entries.emplace_back("disabled"); }
  void OnDestroy() override { m_Entries.emplace_back("destroyed"); }

  // A reference, so the vector must outlive the component. The test destroys the node and steps
  // the stage before its local vector goes out of scope.
  std::vector<std::string>& m_Entries;
};

TEST_F(Scene, ComponentHearsItsLifeInOrder) {
  std::vector<std::string> entries;
  const Node parent = root.AddChild("parent");
  parent.AddChild("child").Add<Diary>(entries);
  stage.Step(0.01);
  parent.SetActive(false);
  stage.Step(0.01);
  parent.SetActive(true);
  stage.Step(0.01);
  parent.Destroy();
  stage.Step(0.01);
  // The first step gives "started" and "frame", the step while the parent is off gives nothing,
  // and enabling again brings no second "started". The child's component hears all this although
  // only its parent is switched.
  EXPECT_THAT(entries, ElementsAre("created", "enabled", "started", "frame", "disabled", "enabled", "frame", "disabled",
                                   "destroyed"));
}

TEST_F(Scene, HandlesAreFalseAtOnceAndMemoryGoesWithTheFrame) {
  const Node parent = root.AddChild("parent");
  const Handle<Button> button = parent.AddChild("child").Add<Button>(Vec2{50, 50});
  parent.Destroy();
  EXPECT_FALSE(parent || button || root.Child(0));
  // Calls on a destroyed node do nothing and read as zero.
  EXPECT_EQ(parent.SetPosition({1, 1}).Position(), Vec2(0, 0));
  // The component can still be reached through its handle until the frame is stepped; after that
  // the same call throws.
  EXPECT_EQ(button->Size(), Vec2(50, 50));
  stage.Step(0.01);
  EXPECT_EQ(stage.Count().nodes, 1);
  EXPECT_THROW(button->Size(), std::logic_error);
}

Sequence DestroyItself(Node node, std::shared_ptr<int> steps) {
  co_await NextFrame();
  node.Destroy();
  // Still runs, because destroying the node does not cut the body off in the middle; it is just
  // not resumed after the next co_await. Hence one step, not two.
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

TEST_F(Scene, NodeMayDestroyItselfFromItsClickTweenOrSequence) {
  const Node clicked = root.AddChild("clicked");
  clicked.Add<Button>(Vec2{50, 50})->SetOnClick([](const Node& self) { self.Destroy(); });
  Tap({0, 0});
  const Node tweened = root.AddChild("tweened");
  TweenAlpha(tweened, 0, 0.1F).OnFinish([tweened] { tweened.Destroy(); });
  // Would finish at 1 s, but the other tween destroys the node at 0.1 s, so this callback must not
  // run.
  TweenScale(tweened, 2.0F, 1).OnFinish([] { ADD_FAILURE(); });
  const Node sequenced = root.AddChild("sequenced");
  const auto steps = std::make_shared<int>();
  sequenced.Start(DestroyItself(sequenced, steps));
  Wait(2);
  EXPECT_EQ(*steps, 1);
  EXPECT_EQ(stage.Count(), (Stage::Census{.nodes = 1}));
}

TEST_F(Scene, WorldPositionsGoThroughEveryAncestor) {
  const Node child = root.AddChild("parent", {100, 0}).SetRotation(90).SetScale(2).AddChild("child", {10, 0});
  // The child's (10, 0) is scaled to (20, 0), turned to (0, 20) and moved to (100, 20). The way
  // back takes (0, 0) to (-100, 0), turns it to (0, 100) and halves it to (0, 50).
  EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(100, 20)), 1e-3);
  EXPECT_LT(glm::distance(child.SetWorldPosition({0, 0}).Position(), Vec2(0, 50)), 1e-3);
}

class Flight : public Component {
  // 400 in one step carries the bullet past all the colliders, so testing only where it lands
  // would miss them.
  void OnPhysicsStep() override { Owner().SetX(Owner().Position().x + 400); }
};

TEST_F(Scene, FastProbeMeetsSmallCollidersInOrderAndMissesThoseBesideItsWay) {
  root.AddChild("far", {300, 0}).Add<TriggerCollider>("Fish", Vec2{6, 6});
  root.AddChild("near", {100, 0}).Add<TriggerCollider>("Fish", Vec2{6, 6});
  root.AddChild("alongside", {200, 30}).Add<TriggerCollider>("Fish", Vec2{100, 10});
  // Turned by 90 degrees it reaches from y -20 to 80 and crosses the bullet's way at y 0;
  // "alongside", not turned, begins at y 25.
  root.AddChild("across", {250, 30}).SetRotation(90).Add<TriggerCollider>("Fish", Vec2{100, 10});
  std::vector<std::string> met;
  const Node bullet = root.AddChild("bullet");
  bullet.Add<Flight>();
  bullet.Add<TriggerProbe>(2.0F, [&](TriggerCollider& fish) { met.push_back(fish.Owner().Name()); });
  Wait(0.1);
  // Ordered by distance along the way, 100, 250, 300, and not by when the nodes were added.
  EXPECT_THAT(met, ElementsAre("near", "across", "far"));
}

}  // namespace
}  // namespace zv
