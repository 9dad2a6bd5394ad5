/*
 * Builds rigs and a filter component on a bare Stage and moves time by hand, so nothing waits on a
 * real clock. Wait steps the stage current in each test; checks just before and just after a
 * deadline pin down when a change happens.
 */
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "engine/widgets/touch_area.h"
#include "platform/files/atomic_file.h"
#include "platform/http/instant_client.h"
#include "tests/platform/scratch.h"
#include "tools/rigs/filter_avatar.h"
#include "tools/rigs/motion_rigs.h"

namespace zv::rigs {
namespace {

void Wait(Stage& stage, double seconds) {
  // A part of a frame counts as a whole one, since the loop runs while the count is below the
  // product.
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) stage.Step(1.0 / kFramesPerSecond);
}

TEST(Rigs, FadeWaitsTenSecondsAndTheBowlShowsForOnePlay) {
  Stage stage(1);
  const Node fade = stage.Root().AddChild("fade");
  BuildFadeRig(fade);
  Wait(stage, 9.9);
  EXPECT_EQ(fade.At("subject").Alpha(), 1);
  Wait(stage, 1.2);
  EXPECT_EQ(fade.At("subject").Alpha(), 0);

  const Node bowl = stage.Root().AddChild("bowl");
  BuildBowlRig(bowl);
  // Moved off the origin first, so that finding it at (0, 0) later proves that playing resets the
  // position.
  const Node subject = bowl.At("subject").SetPosition({50, 50});
  bowl.At("play").Get<Button>()->OnClick();
  Wait(stage, 1.4);
  EXPECT_TRUE(subject.Active());
  EXPECT_EQ(subject.Position(), Vec2(0, 0));
  Wait(stage, 0.2);
  EXPECT_FALSE(subject.Active());
}

TEST(Rigs, AvatarFilterAppendsOnlyThoseWithAPictureOfTheirOwn) {
  const scratch::Folder folder;
  const auto kept = folder.Path() / "Assets/Resources/avatar_new_new.txt";
  WriteFileAtomically(folder.Path() / "Resources/avatar.txt", "11\r\ngone\nstock.gif\n\n44");
  WriteFileAtomically(kept, "7\n");
  // Only gone lacks a picture here, so stock.gif has to be dropped by its name and not by a failed
  // request.
  const auto http = MakeInstantClient([](const std::string& url) {
    return url.starts_with("https://graph.test/gone/") ? std::nullopt : std::optional<std::string>("picture");
  });

  Stage stage(1);
  const auto filter =
      stage.Root().Add<FilterAvatar>(*http, FilterAvatar::Places{"https://graph.test/", folder.Path(), folder.Path()});
  Wait(stage, 0.1);
  EXPECT_TRUE(filter->Done());
  EXPECT_EQ(ReadFile(kept), "7\n11\n44\n");
}

}  // namespace
}  // namespace zv::rigs
