/*
 * Runs sequences, tweens, shakes, paths and clips on a stage and compares the nodes with values
 * worked out for chosen moments. A test starts its motions, then has Wait step the stage frame by
 * frame. Whatever has changed before the first Wait was done by the starting call itself.
 */
#include "engine/motion/animator.h"
#include "engine/motion/shake.h"
#include "engine/motion/waypoint_path.h"
#include "engine/widgets/frame_animation.h"
#include "tests/engine/stage_fixture.h"

namespace zv {
namespace {

using Motion = OnStage;

Sequence Step(Node node, int times, float seconds) {
  for (int i = 0; i < times; ++i) {
    node.SetX(node.Position().x + 1);
    co_await Seconds(seconds);
  }
}

Sequence StepThenVanish(Node node) {
  // 20 steps of 0.105 s take 2.1 s. At 10 fps a frame lasts 0.1 s, so if each pause were rounded
  // up to whole frames the run would take 4 s.
  co_await Step(node, 20, 0.105F);
  node.SetAlpha(0);
}

TEST_F(Motion, SequenceStartsAtOnceAwaitsAnotherAndDoesNotDrift) {
  for (const int fps : {60, 10}) {
    const Node node = root.AddChild("node");
    node.Start(StepThenVanish(node));
    EXPECT_EQ(node.Position().x, 1);
    Wait(2, fps);
    EXPECT_EQ(node.Alpha(), 1) << fps;
    Wait(0.1, fps);
    EXPECT_EQ(node.Alpha(), 0) << fps;
  }
}

Sequence StopItself(Node node, std::shared_ptr<RunningSequence> self) {
  // The body runs as soon as it is started, before the caller has stored the result in *self.
  // Without this pause Stop would reach a RunningSequence that is still empty.
  co_await NextFrame();
  self->Stop();
  co_await Step(node, 5, 0.1F);
}

TEST_F(Motion, SequenceEndsWhenStoppedOrWhenItsNodeIsDisabledEvenBriefly) {
  const Node disabled = root.AddChild("disabled");
  disabled.Start(Step(disabled, 5, 0.1F));
  disabled.SetActive(false).SetActive(true);
  const Node listed = root.AddChild("listed");
  SequenceList list;
  // Root runs this sequence although it moves another node, so the list is what ends it, not the
  // state of "listed".
  list.Add(root.Start(Step(listed, 5, 0.1F)));
  list.StopAll();
  const auto self = std::make_shared<RunningSequence>();
  *self = root.Start(StopItself(root, self));
  Wait(1);
  EXPECT_EQ(disabled.Position().x, 1);
  EXPECT_EQ(listed.Position().x, 1);
  EXPECT_EQ(root.Position().x, 0);
  EXPECT_EQ(stage.Count().sequences, 0);
}

TEST_F(Motion, TimeScaleHoldsAllButUnscaledMotion) {
  const Node node = root.AddChild("node");
  stage.SetTimeScale(0);
  TweenAlpha(node, 0, 0.1F);
  TweenScale(node, 2.0F, 0.1F).Unscaled();
  node.Start(Step(node, 5, 0.1F));
  Wait(1);
  EXPECT_EQ(node.Alpha(), 1);
  EXPECT_EQ(node.Scale().x, 2);
  // The first step is made inside Start and needs no time; the second waits for scaled time, which
  // stands still.
  EXPECT_EQ(node.Position().x, 1);
}

TEST_F(Motion, TweenStartedLastWritesLast) {
  const Node node = root.AddChild("node");
  TweenAlpha(node, 0, 0.2F);
  Wait(0.1);
  TweenAlpha(node, 1, 0.2F);
  Wait(0.1);
  // The first tween has brought alpha to 0.5, where the second begins; halfway to 1 is 0.75. The
  // first ends at 0 in this same frame, so the second has to write after it.
  EXPECT_NEAR(node.Alpha(), 0.75, 1e-3);
  Wait(0.1);
  EXPECT_EQ(node.Alpha(), 1);
}

TEST_F(Motion, TweensWaitReverseSwingAndCanBeRemoved) {
  const auto slide = [&] { return TweenPosition(root.AddChild("node"), {100, 0}, 1); };
  slide().Delay(1);
  slide().Reverse();
  slide().PingPong();
  slide().Loop();
  slide().OnFinish([] { ADD_FAILURE(); }).Remove();
  slide().Delay(0.75F).Eased(Ease::kOutQuad);
  Wait(1.25);
  // At 1.25 s: 0.25 s after its delay; back at the start; a quarter of the way back; a quarter
  // into the second round; removed before it moved; halfway after its delay, where the easing
  // gives 1 - 0.5 * 0.5 = 0.75.
  const float expected[] = {25, 0, 75, 25, 0, 75};
  for (int i = 0; i < root.ChildCount(); ++i) EXPECT_NEAR(root.Child(i).Position().x, expected[i], 0.01) << i;
}

TEST_F(Motion, ShakesAndPunchesLeaveTheNodeAsItWas) {
  const Node node = root.AddChild("node").SetRotation(30).SetScale(2);
  ShakeScale(node, {.strength = 0.3F});
  PunchRotation(node, 45, 1, 10, 1);
  Wait(0.1);
  EXPECT_NEAR(node.Rotation(), 75, 0.1);
  EXPECT_NE(node.Scale(), Vec2(2, 2));
  Wait(1);
  // Compared exactly: even a small remainder of the added motion would fail here.
  EXPECT_EQ(node.Rotation(), 30);
  EXPECT_EQ(node.Scale(), Vec2(2, 2));
}

TEST_F(Motion, PathIsTravelledAtAnEvenSpeedThroughItsWaypoints) {
  const Vec2 waypoints[] = {{0, 0}, {100, 0}, {100, 300}};
  const Node node = root.AddChild("node");
  TweenPath(node, waypoints, PathType::kLinear, 1);
  Wait(0.5);
  // The path is 100 + 300 = 400 long, so half the time covers 200: the whole first leg and 100 of
  // the second. Equal time for each leg would put the node at (100, 0).
  EXPECT_LT(glm::distance(node.Position(), Vec2(100, 100)), 0.1);
  EXPECT_THAT(SamplePath(waypoints, PathType::kCatmullRom), testing::IsSupersetOf(waypoints));
}

TEST_F(Motion, ClipsAndFramesPlayToTheirEndAndRewind) {
  const Node bowl = root.AddChild("bowl");
  const auto animator = bowl.Add<Animator>();
  animator->AddClip("lift", {{bowl, Property::kY, {{0, 0}, {1, 80, Ease::kLinear}}}});
  animator->AddClip("rest", {{bowl, Property::kY, {{0, 0}}}});
  animator->PlayWhen("reset", "rest");
  const auto sprite = bowl.Add<Sprite>();
  bowl.Add<FrameAnimation>(std::vector<Picture>{"dice/0", "dice/1", "dice/2"}, 4.0F, false)->Play();
  animator->Play("lift");
  Wait(0.3);
  EXPECT_NEAR(bowl.Position().y, 24, 0.01);
  // At 4 pictures a second each lasts 0.25 s, so 0.3 s falls in the second. At 2.3 s a looping
  // animation would be back at "dice/0".
  EXPECT_EQ(sprite->GetPicture().Name(), "dice/1");
  Wait(2);
  EXPECT_EQ(bowl.Position().y, 80);
  EXPECT_EQ(sprite->GetPicture().Name(), "dice/2");
  animator->SetBool("reset", true);
  // No frame is stepped after SetBool: the "rest" clip has to write its first key at once.
  EXPECT_EQ(bowl.Position().y, 0);
}

}  // namespace
}  // namespace zv
