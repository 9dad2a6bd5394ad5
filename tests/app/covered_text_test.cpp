/*
 * Checks which pictures and fills are reported as hiding a text. Each case builds a small scene
 * round one label, the finder runs on an offscreen renderer, and the pictures it names must match
 * the case's list exactly. The cases come in pairs or groups that differ in one property, such as
 * place, order, opacity or depth, so that a failure points to the rule that broke.
 */
#include "tools/drive/covered_text.h"

#include <functional>

#include "engine/draw/renderer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/stage_fixture.h"

namespace zv {
namespace {

using namespace testing;

// A picture that is opaque but for its rounded corners.
constexpr const char* kSolid = "ui/round_rect";

// Larger than the label both ways, so a picture of this size at the middle of the screen covers
// all of it.
constexpr Vec2 kOver{300, 120};

Node AddLabel(const Node& parent) {
  Node label = parent.AddChild("label");
  label.Add<Label>("Kim Cương", TextStyle{}.Sized(40));
  return label;
}

struct Case {
  const char* name;
  // Puts the label "Kim Cương" at the middle of the screen with AddLabel, and more around it.
  std::function<void(const Node& root)> build;
  std::vector<std::string> covers;  // the pictures reported, "" for a fill
};

// GoogleTest finds this by its name and prints a failing case with it instead of dumping its
// bytes.
void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class CoveredTextCase : public OnStage, public WithParamInterface<Case> {
 protected:
  static constexpr glm::ivec2 kPixels{1280, 720};

  CoveredTextCase() { stage.SetPixelSize(kPixels); }

  // Built before the constructor's body sets the stage's size, so both take theirs from kPixels to
  // agree.
  OffscreenRenderer offscreen{kPixels};
};

TEST_P(CoveredTextCase, OnlyWhatHidesTheTextIsReported) {
  GetParam().build(root);

  std::vector<std::string> covers;
  for (const CoveredText& found : FindCoveredText(offscreen.Get())) {
    EXPECT_EQ(found.text, "Kim Cương");
    EXPECT_GE(found.hidden, kCoveredShare);
    covers.push_back(found.picture);
  }
  // Also catches a finder that reports nothing, for which the loop above checks nothing.
  EXPECT_EQ(covers, GetParam().covers);
}

// The builders run inside the test, when the stage exists, not when this table is set up.
const Case kCases[] = {
    {"PictureOverIt",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("over").Add<Sprite>(kSolid, kOver);
     },
     {kSolid}},
    {"FillOverIt",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("over").Add<ColorRect>(kOver, Color());
     },
     {""}},
    {"PictureTurnedAQuarter",
     [](const Node& root) {
       AddLabel(root);
       // The sides are swapped, so that after the turn it covers 300 by 120 again.
       root.AddChild("over").SetRotation(90).Add<Sprite>(kSolid, Vec2{kOver.y, kOver.x});
     },
     {kSolid}},
    {"PictureTurnedAQuarterBesideIt",
     [](const Node& root) {
       AddLabel(root);
       // Turned, it is 120 wide and spans 100 to 220, clear of the label. Taken as unturned it
       // would span 10 to 310 and seem to cover the label's right part.
       root.AddChild("over", {kOver.x / 2 + 10, 0}).SetRotation(90).Add<Sprite>(kSolid, kOver);
     },
     {}},
    {"OnlyTheFirstOfTwo",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("first").Add<Sprite>(kSolid, kOver);
       // Hides the text as well, but a text is reported once, with the lower of the two pictures.
       root.AddChild("second").Add<Sprite>("ui/round_red", kOver);
     },
     {kSolid}},
    {"PictureAboveIt",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("over", {0, kOver.y}).Add<Sprite>(kSolid, kOver);
     },
     {}},
    {"PictureThatGrazesIt",
     [](const Node& root) {
       AddLabel(root);
       // Its centre is at -235 and its right edge at -85, so it touches just the label's left end,
       // less than the share that counts.
       root.AddChild("over", {-kOver.x / 2 - 85, 0}).Add<Sprite>(kSolid, kOver);
     },
     {}},
    {"PictureBehindIt",
     [](const Node& root) {
       root.AddChild("under").Add<Sprite>(kSolid, kOver);
       AddLabel(root);
     },
     {}},
    {"HalfTransparentPicture",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("over").SetAlpha(0.5F).Add<Sprite>(kSolid, kOver);
     },
     {}},
    {"OwnPlateRaisedOverIt",
     [](const Node& root) {
       const Node plate = root.AddChild("plate");
       // The depth lifts the plate over the label, but a picture on a node above the label in the
       // tree is not held against it.
       plate.Add<Sprite>(kSolid, kOver)->SetDepth(1);
       AddLabel(plate.AddChild("inner")).Get<Label>()->SetDepth(0);
     },
     {}},
    {"BoardOverADimmedScreen",
     [](const Node& root) {
       AddLabel(root);
       const Node board = root.AddChild("board");
       // A dark fill this strong over the whole screen puts what is below out of use, so the board
       // on top of it may hide texts there.
       board.Add<ColorRect>(kEverywhere, Color::Hex(0x0A020C, 0.72F));
       board.AddChild("frame").Add<Sprite>(kSolid, kOver);
     },
     {}},
    // Whatever else reaches over the whole screen is a picture like any other: what lies on it is still checked.
    {"PictureOverAFullScreenEffect",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("ice").SetAlpha(0.5F).Add<Sprite>(kSolid, kEverywhere);
       root.AddChild("over").Add<Sprite>(kSolid, kOver);
     },
     {kSolid}},
    {"PictureOverALightWash",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("wash").Add<ColorRect>(kEverywhere, Color().WithAlpha(0.4F));
       root.AddChild("over").Add<Sprite>(kSolid, kOver);
     },
     {kSolid}},
    {"PictureOverAFaintShade",
     [](const Node& root) {
       AddLabel(root);
       // The node's alpha counts too: 0.5 * 0.4 leaves 0.2, too faint to set the screen below
       // aside.
       root.AddChild("shade").Add<ColorRect>(kEverywhere, Color::Hex(0x0A020C, 0.5F)).Owner().SetAlpha(0.4F);
       root.AddChild("over").Add<Sprite>(kSolid, kOver);
     },
     {kSolid}},
    {"FlashOverIt",
     [](const Node& root) {
       AddLabel(root);
       root.AddChild("flash").Add<ColorRect>(kEverywhere, Color().WithAlpha(0.9F));
     },
     {""}},
    {"BlackoutOverIt",
     [](const Node& root) {
       AddLabel(root);
       // Dark like the dimming above, but opaque: it hides the text itself and so is reported.
       root.AddChild("blackout").Add<ColorRect>(kEverywhere, Color::Hex(0x000000));
     },
     {""}},
    {"LabelOverIt",
     [](const Node& root) {
       AddLabel(root);
       // Larger than the text below it, yet letters do not count as a cover.
       root.AddChild("over").Add<Label>("WWWWW", TextStyle{}.Sized(120));
     },
     {}},
    {"LabelThatIsNotShown",
     [](const Node& root) {
       AddLabel(root).SetAlpha(0);
       root.AddChild("over").Add<Sprite>(kSolid, kOver);
     },
     {}},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, CoveredTextCase, ValuesIn(kCases), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zv
