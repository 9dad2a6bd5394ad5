/*
 * Plays animated faces and offers a picker to send them. A tap on a picker face sends that node's
 * name as an emotion message and plays nothing itself; ShowEmotion later finds the animation by
 * the same name. All animations are built in advance and kept inactive, and one is switched on for
 * 2.5 seconds. While it plays, the button does not open the picker.
 */
#include "core/ui/emotions.h"

#include <fmt/core.h>

#include "core/ui/chat.h"
#include "core/ui/pieces.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr float kShowSeconds = 2.5F;
// AddEmotionWidget adds the animations first, then the button, then the picker; changing that
// order breaks this index.
constexpr int kButtonChild = 1;
constexpr Vec2 kPickerSize{372, 204};
constexpr int kPickerColumns = 4;
constexpr float kPickerCell = 84;

// How a face sways, and where its two props travel, in face sizes.
struct Acting {
  Property sway;
  // The swing goes `amount` to either side of `rest`, and `period` is the seconds of a full swing
  // there and back.
  float rest, amount, period;
  Vec2 propFrom, propTo;
};

// A row's position is its identity: it gives the name "emo_N" that is sent and the images face_N
// and prop_N. Inserting or reordering rows changes what a sent name shows.
constexpr Acting kActings[] = {
    {Property::kRotation, 0, 14, 0.36F, {0.45F, 0.1F}, {0.8F, 0.35F}},     // laughing
    {Property::kScale, 1, 0.1F, 0.5F, {0.4F, 0.3F}, {0.65F, 0.9F}},        // in love
    {Property::kX, 0, 4, 0.12F, {0.42F, 0.42F}, {0.55F, 0.6F}},            // furious
    {Property::kY, 0, 4, 0.3F, {0.4F, 0}, {0.62F, -0.6F}},                 // weeping
    {Property::kRotation, 0, 8, 1.1F, {0.5F, 0.25F}, {0.62F, 0.55F}},      // cool
    {Property::kScaleY, 1.05F, 0.1F, 0.22F, {0.55F, 0.6F}, {0.6F, 0.4F}},  // terrified
    {Property::kScaleX, 1.03F, 0.05F, 1.2F, {0.3F, 0.4F}, {0.6F, 0.85F}},  // asleep
    {Property::kY, 4, 8, 0.42F, {0.65F, 0.8F}, {0.65F, -0.4F}},            // rich
};

std::string EmotionName(size_t index) { return fmt::format("emo_{}", index); }

// Starts at rest, then sets a key every half period, on alternating sides. For laughing that is
// +14 at 0.18 s, -14 at 0.36 s and so on; the 13th key at 2.34 s is the last before 2.5 s.
Track Sway(const Node& face, const Acting& acting) {
  Track track{face, acting.sway, {{0, acting.rest}}};
  for (int swing = 1; static_cast<float>(swing) * acting.period / 2 < kShowSeconds; ++swing) {
    track.keys.push_back(
        {static_cast<float>(swing) * acting.period / 2, acting.rest + (swing % 2 ? 1.0F : -1.0F) * acting.amount});
  }
  return track;
}

// The same short trip three times over.
Track Trips(const Node& prop, Property property, float from, float middle, float to) {
  constexpr int kTrips = 3;
  constexpr float kTripSeconds = kShowSeconds / kTrips;
  Track track{prop, property};
  for (int trip = 0; trip < kTrips; ++trip) {
    const float start = static_cast<float>(trip) * kTripSeconds;
    // The step key jumps back to the start instead of sliding there. Each trip takes about 0.83 s,
    // so the second starts at 0.83, passes the middle at 1.21 and ends at 1.65.
    track.keys.insert(track.keys.end(), {{start, from, Ease::kStep},
                                         {start + kTripSeconds * 0.45F, middle, Ease::kOutQuad},
                                         {start + kTripSeconds * 0.98F, to, Ease::kInQuad}});
  }
  return track;
}

Handle<Animator> AddAnimation(const Node& parent, size_t index, float size) {
  const Acting& acting = kActings[index];
  const Node root = parent.AddChild(fmt::format("playing_{}", index)).SetActive(false);
  const Node face = ui::Image(root, "face", {0, 0}, fmt::format("emotion/face_{}", index), {size, size}).Owner();
  // The whole face pops up within 0.25 s, holds until 2.3 s and shrinks to nothing at 2.5 s.
  Clip clip{{root, Property::kScale, {{0, 0}, {0.25F, 1, Ease::kOutBack}, {2.3F, 1}, {kShowSeconds, 0, Ease::kInBack}}},
            Sway(face, acting)};
  for (const float side : {-1.0F, 1.0F}) {
    const Node prop =
        ui::Image(root, "prop", {0, 0}, fmt::format("emotion/prop_{}", index), Vec2(size * 0.38F)).Owner();
    // The left prop mirrors the right one. At size 100 the left laughing prop goes from (-45, 10)
    // to (-80, 35).
    const Vec2 from = acting.propFrom * Vec2{side, 1} * size;
    const Vec2 to = acting.propTo * Vec2{side, 1} * size;
    clip.push_back(Trips(prop, Property::kX, from.x, (from.x + to.x) / 2, to.x));
    clip.push_back(Trips(prop, Property::kY, from.y, (from.y + to.y) / 2, to.y));
    // Alpha is 0 at both ends of a trip, which hides the jump back to the start.
    clip.push_back(Trips(prop, Property::kAlpha, 0, 1, 0));
  }
  Handle<Animator> animator = root.Add<Animator>();
  animator->AddClip(EmotionName(index), std::move(clip));
  return animator;
}

void FillPicker(const Node& picker, const Handle<EmotionController>& controller) {
  picker.Add<Panel>(ui::kBoardDepth);
  ui::Tappable(picker.AddChild("outside"), kEverywhere, [controller] { controller->CloseBoardChoiceEmotionOnClick(); });
  const Node grid = ui::Board(picker, "board", {0, 0}, kPickerSize).AddChild("grid", {0, kPickerCell / 2});
  for (size_t i = 0; i < std::size(kActings); ++i) {
    // The node's name is what ChoiceEmotionOnClick sends, so it must be the one ShowEmotion
    // compares with.
    const Node choice = ui::Image(grid, EmotionName(i), {0, 0}, fmt::format("emotion/face_{}", i)).Owner();
    ui::Tappable(choice, Vec2(kPickerCell))->SetOnClick([controller](const Node& go) {
      controller->ChoiceEmotionOnClick(go);
    });
  }
  grid.Add<Grid>(GridLayout{.cell = Vec2(kPickerCell), .columns = kPickerColumns, .centred = true})->Reposition();
}

}  // namespace

// The button was hidden when the widget was built and appears once there is a room to send to.
void EmotionController::SetRoomChat(const Room& roomChat, int id) {
  mRoomChat = roomChat;
  gameID = id;
  Owner().Child(kButtonChild).SetActive(true);
}

void EmotionController::OpenBoardChoiceEmotionOnClick() const {
  if (mIsRunAnimi) return;
  // Half the space left around the picker, less a margin of 10, so that clamping its centre keeps
  // it whole on the screen.
  const Vec2 limit = (kDesignSize - kPickerSize) / 2.0F - 10.0F;
  const Vec2 aboveButton = Owner().Child(kButtonChild).WorldPosition() + Vec2{0, kPickerSize.y / 2 + 40};
  // Full size, however small the widget that it hangs from.
  boardChoiceIcon.SetScale(1 / glm::length(Owner().WorldTransform().x));
  // The same tap that opens the picker closes it again.
  boardChoiceIcon.SetWorldPosition(glm::clamp(aboveButton, -limit, limit)).SetActive(!boardChoiceIcon.Active());
}

void EmotionController::ChoiceEmotionOnClick(const Node& go) const {
  if (mRoomChat) SendChat(gameID, mRoomChat, kChatEmotion, go.Name());
  CloseBoardChoiceEmotionOnClick();
}

// An unknown name changes nothing, and a widget that is not running ignores the call.
void EmotionController::ShowEmotion(std::string_view emotion) {
  for (size_t i = 0; i < mEmotionArr.size(); ++i) {
    if (emotion != EmotionName(i) || !Running()) continue;
    // Stops a face still showing. It also clears mIsRunAnimi, so the flag has to be set after it.
    HideEmotions();
    mEmotionArr[i].Owner().SetActive(true);
    mEmotionArr[i]->Play(EmotionName(i));
    mIsRunAnimi = true;
    Owner().Start(After(kShowSeconds, [this] { HideEmotions(); }));
  }
}

void EmotionController::HideEmotions() {
  for (const Handle<Animator>& animation : mEmotionArr) animation.Owner().SetActive(false);
  mIsRunAnimi = false;
}

Handle<EmotionController> AddEmotionWidget(const Node& parent, Vec2 at, float size, Vec2 buttonAt) {
  const Node root = parent.AddChild("emotion", at);
  const Node stage = root.AddChild("animations");
  // One below the picker's depth, so that the two panels do not share a level.
  stage.Add<Panel>(ui::kBoardDepth - 1);
  std::vector<Handle<Animator>> animations;
  for (size_t i = 0; i < std::size(kActings); ++i) animations.push_back(AddAnimation(stage, i, size));

  const Handle<Button> button =
      ui::RoundButton(root, "emotion_button", buttonAt, "icon/smile", {}, ui::Tone::kSlate, 48);
  button.Owner().SetActive(false);
  const Node picker = root.AddChild("picker").SetActive(false);
  // The controller needs the picker and the animations, while the button and the picker's faces
  // need the controller; so they are wired up after it exists.
  Handle<EmotionController> controller = root.Add<EmotionController>(picker, std::move(animations));
  button->SetOnClick([controller] { controller->OpenBoardChoiceEmotionOnClick(); });
  FillPicker(picker, controller);
  return controller;
}

}  // namespace zv
