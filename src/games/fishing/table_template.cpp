// The fishing table's panel: the sea, what sweeps over it, and the seats and buttons above that.

#include "core/ui/pieces.h"
#include "core/ui/small_widgets.h"
#include "engine/motion/tween.h"
#include "engine/widgets/screen_fit.h"
#include "games/fishing/fishing_behaviour.h"
#include "games/fishing/fishing_templates.h"

namespace zv {
namespace {

constexpr int kOverlayDepth = ui::kScreenDepth + 1;
// So that no edge shows while the camera shakes.
constexpr float kShakeMargin = 3;
constexpr int kRecentWins = 3;
// As wide as the room between the top guns allows, so that a long nick and its catch keep a readable size.
constexpr Vec2 kWinStrip{420, 27};
constexpr float kWinTextRoom = 376;
constexpr int kAirBubbles = 12;

// The sweep itself is too slow to hide the sea by the time the fish are cleared, so its crest races ahead of it.
class Surge : public Component {
  void OnEnable() override {
    constexpr float kOffScreen = 240;
    constexpr float kAcross = -1100;
    constexpr float kSeconds = 2;
    RemoveTweens(Owner());
    TweenPosition(Owner().SetX(kOffScreen), {kAcross, 0}, kSeconds);
  }
};

// Strings of air that rise from the sea bed, each at its own pace.
void AddAirBubbles(const Node& root) {
  const Node air = root.AddChild("air");
  for (int i = 0; i < kAirBubbles; ++i) {
    const auto n = static_cast<float>(i);
    const Vec2 foot{std::fmod(n * 487, 1300.0F) - 650, -500};
    const Node bubble = ui::Image(air, "air_bubble", foot, "fishing/air").Owner().SetScale(0.6F + 0.13F * (i % 4));
    const auto rise = [=](float t) {
      const float height = std::fmod(t + n * 0.37F, 1.0F);
      bubble.SetPosition(foot + Vec2{14 * std::sin(height * 22 + n), 1000 * height});
    };
    TweenValue(bubble, 11 + std::fmod(n * 2.3F, 7.0F), rise).Loop();
  }
}

Node AddWave(const Node& overlay) {
  Node wave = overlay.AddChild("water_wave").SetActive(false);
  const Node surge = wave.AddChild("surge");
  ui::Decal(surge, "fishing/wave_body")->SetPivot(kLeft);
  ui::Decal(surge, "fishing/wave_crest");
  surge.Add<Surge>();
  return wave;
}

Node AddBossBanner(const Node& overlay) {
  Node banner = overlay.AddChild("boss_warning", {0, 130}).SetActive(false);
  ui::Decal(banner, "fishing/warning");
  const Node words = banner.AddChild("words");
  ui::Caption(words, "CẢNH BÁO", ui::kBanner.Sized(50), {0, 18});
  ui::Caption(words, "Thủy quái đang tới!", ui::kHeading.Sized(24).Outlined(2, ui::kInk), {0, -28});
  words.Add<IdleMotion>(IdleMotion::Kind::kThrob, 0.7F);
  return banner;
}

std::vector<Handle<Label>> AddRecentWins(const Node& overlay) {
  const Node list = overlay.AddChild("recent_wins", {0, 341});
  list.Add<ScreenEdge>(Vec2{0, 1});
  std::vector<Handle<Label>> labels;
  for (int i = 0; i < kRecentWins; ++i) {
    const Node row = ui::Image(list, "win", Vec2(0, -29 * i), "fishing/strip", kWinStrip).Owner().SetActive(false);
    ui::Decal(row, "icon/trophy", {21, 21}, {15 - kWinStrip.x / 2, 0});
    labels.push_back(ui::Caption(row, "", ui::kBody.Sized(17).Fit(kWinTextRoom), {11, 0}));
  }
  return labels;
}

// Returns the sound button.
Node AddMenu(const Node& overlay) {
  const Node menu = overlay.AddChild("table_menu", {-596, 0});
  menu.Add<ScreenEdge>(Vec2{-1, 0});
  ui::RoundButton(menu, "back", {0, 42}, "ui/back", FishingGameBehaviour::QuitOnClick);
  const auto toggle = [menu] { menu.GetInParents<FishingGameBehaviour>()->ButtonSoundOnClick(); };
  Node sound = ui::RoundButton(menu, "sound", {0, -42}, "fishing/sound_on", toggle).Owner();
  sound.Child(0).SetName("sound_on");
  ui::Image(sound, "sound_off", {0, 0}, "fishing/sound_off", sound.Child(0).Get<Sprite>()->Size());
  return sound;
}

}  // namespace

void BuildFishingTable(const Node& root) {
  root.Add<Panel>(ui::kScreenDepth);
  root.Add<TouchArea>(kEverywhere);
  root.Add<CameraShake>();
  FishingTableView view;
  view.bg = ui::Image(root, "background", {0, 0}, "fishing/background/0");
  view.bg.Owner().Add<CoverScreen>(view.bg, kShakeMargin);
  AddAirBubbles(root);
  view.fishPanel = root.AddChild("fish_panel");

  const Node overlay = root.AddChild("overlay");
  overlay.Add<Panel>(kOverlayDepth);
  const Handle<Sprite> ice = ui::Image(overlay, "ice", {0, 0}, "fishing/ice");
  view.forzen_bg = ice.Owner().SetActive(false);
  view.forzen_bg.Add<CoverScreen>(ice, kShakeMargin);
  view.warter_clear = AddWave(overlay);
  view.warning_boss = AddBossBanner(overlay);
  view.listTableWin = AddRecentWins(overlay);
  view.btSound = AddMenu(overlay);
  view.skillManager = AddSkillBar(overlay);
  for (int seat = 0; seat < kFishingSeats; ++seat) {
    view.fishPlayerControllers[seat] = AddFishingSeat(overlay, seat, view.skillManager);
  }
  root.Add<FishingGameBehaviour>(std::move(view));
}

}  // namespace zv
