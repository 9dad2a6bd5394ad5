/*
 * Draws small scenes off screen and checks the pixels, along with the work that went into them:
 * frames drawn, labels rasterised, textures kept and pictures decoded. The scene tests share a
 * fixture that fixes the window size and reads back single pixels. The last test needs no stage.
 */
#include "engine/draw/image.h"
#include "engine/draw/preload.h"
#include "engine/draw/renderer.h"
#include "engine/motion/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/stage_fixture.h"

namespace zv {
namespace {

class Drawing : public OnStage {
 protected:
  static constexpr glm::ivec2 kPixels{780, 360};

  Drawing() { stage.SetPixelSize(kPixels); }

  // Units start at the centre with y upwards, pixels at the top left with y downwards. At half a
  // pixel per unit, {40, 40} becomes pixel {410, 160}. One channel is enough, as the checks only
  // ask how bright a pixel is.
  int BrightnessAt(Vec2 units) {
    const glm::ivec2 pixel = units * Vec2{1, -1} * stage.PixelsPerUnit() + Vec2(kPixels) / 2.0F;
    return renderer.Capture().At(pixel.x, pixel.y).g;
  }

  OffscreenRenderer offscreen{kPixels};
  Renderer& renderer = offscreen.Get();
};

// The tighter side sets the scale. At 780 × 360 the height gives 0.5 pixels per unit and the extra
// width shows more; at 1024 × 768 the width gives 0.8, so 960 units of height are visible.
TEST_F(Drawing, DesignAreaFitsAndAWiderWindowShowsMore) {
  EXPECT_EQ(stage.VisibleArea().Size(), Vec2(1560, 720));
  stage.SetPixelSize({1024, 768});
  EXPECT_EQ(stage.VisibleArea().Size(), Vec2(1280, 960));
  EXPECT_EQ(stage.PixelToUnits({0, 0}), Vec2(-640, 480));
}

TEST_F(Drawing, AlphaMultipliesAndPanelsClip) {
  const Node board = root.AddChild("board").SetAlpha(0.5F);
  board.Add<Panel>()->SetClip({100, 100});
  board.AddChild("sheet").SetAlpha(0.5F).Add<ColorRect>(kEverywhere, Color());
  // Half of a half leaves a quarter of 255, about 64. The clip is centred and reaches 50 units to
  // each side, so x = 60 falls outside.
  EXPECT_NEAR(BrightnessAt({40, 40}), 64, 2);
  EXPECT_EQ(BrightnessAt({60, 0}), 0);
}

// The sprite spans -200 to 200, so a quarter filled from an edge ends at -100, between the two
// probes. The round fills start at the top, and a quarter of them is the upper right or upper left
// part.
TEST_F(Drawing, FillsShowTheRightPart) {
  const auto sprite = root.Add<Sprite>("ui/round_rect", Vec2{400, 400});
  struct Case {
    FillMode mode;
    Vec2 shown, hidden;
  };
  for (const Case& fill :
       {Case{FillMode::kLeftToRight, {-120, 0}, {-80, 0}}, Case{FillMode::kBottomToTop, {0, -120}, {0, -80}},
        Case{FillMode::kClockwise, {60, 60}, {60, -60}}, Case{FillMode::kAnticlockwise, {-60, 60}, {60, 60}}}) {
    sprite->SetFillMode(fill.mode).SetFill(0.25F);
    EXPECT_GT(BrightnessAt(fill.shown), 250);
    EXPECT_EQ(BrightnessAt(fill.hidden), 0);
  }
}

TEST_F(Drawing, OnlyWhatShowsCausesAFrameOrARasterisation) {
  const auto label = root.AddChild("label").Add<Label>("Xin chào");
  const Node closed = root.AddChild("closed").SetAlpha(0);
  closed.Add<Sprite>("ui/coin");
  // The tween runs all the time, but on a node that cannot be seen, so it must not cause a frame.
  TweenRotation(closed, 360, 1).Loop();
  EXPECT_TRUE(renderer.DrawIfChanged());
  Wait(0.1);
  label->SetText("Xin chào");
  EXPECT_FALSE(renderer.DrawIfChanged());
  label.Owner().SetX(10).SetAlpha(0.5F);
  EXPECT_TRUE(renderer.DrawIfChanged());
  // Moving and fading the label reuses its texture, and the hidden coin was never rasterised.
  EXPECT_EQ(renderer.Textures().Rasterisations(), 1);

  label.Owner().Destroy();
  Wait(60, 1);
  renderer.DrawIfChanged();
  EXPECT_EQ(renderer.Textures().Count(), 0);
}

// The PNG cut at 40 bytes still has a whole header, so the damage only appears further on. The
// last image is valid but too wide. Bad bytes give an empty picture, while an unknown name throws.
TEST_F(Drawing, BadImagesAreRefusedAndAMissingPictureIsNamed) {
  const std::string png = EncodePng(Image(8, 4));
  EXPECT_EQ(Picture::FromBytes("good", png).Size(), Vec2(8, 4));
  for (const std::string& bytes : {std::string(), std::string("GIF89a"), std::string("\xFF\xD8\xFF"), png.substr(0, 40),
                                   EncodePng(Image(3000, 1))}) {
    EXPECT_FALSE(Picture::FromBytes("bad", bytes));
  }
  EXPECT_THAT([] { return Picture("ui/unicorn"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("ui/unicorn")));
}

// The logo is 1040 × 680 pixels at two a unit.
TEST(Preloading, GivesThePictureAtTheSizeItIsDrawnAndDecodesAgainWhenThatIsLarger) {
  struct Case {
    float preloadedPixelsPerUnit;
    float shrink;
    int width;
  };
  // Preloading at 0.5 pixels per unit keeps 0.5 / 2 = 0.25 of the size, 260 pixels wide. A draw at
  // 0.125 needs less and gets 130, while one at 0.5 needs 520 and must decode the file again.
  // Nothing is enlarged beyond the original 1040.
  for (const Case& draw :
       {Case{0.5F, 0.25F, 260}, Case{0.5F, 0.125F, 130}, Case{0.5F, 0.5F, 520}, Case{4, 1, 1040}, Case{4, 2, 1040}}) {
    PreloadPicture("ui/logo", draw.preloadedPixelsPerUnit);
    const Image image = Picture("ui/logo").GetSource().Decode(draw.shrink);
    EXPECT_EQ(image.width, draw.width) << draw.preloadedPixelsPerUnit << " " << draw.shrink;
    EXPECT_EQ(image.height, draw.width * 680 / 1040);
  }
}

}  // namespace
}  // namespace zv
