/*
 * Builds the waiting views and moves them by elapsed time. LoadingController's Init replaces the
 * background panel and then starts the bar, which fills as Update is fed frame deltas and measures
 * no real work. The mask runs itself: MaskLook restarts its clock whenever its node is enabled.
 */
#include "core/ui/loading.h"

#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr float kFillsPerSecond = 10;
constexpr Vec2 kBarStart{-400, -300};
constexpr Vec2 kBarSize{800, 14};

// The mask takes touches at once but shows only if the wait lasts, so a quick reply does not make the screen flash.
class MaskLook : public Component {
 public:
  MaskLook(Node look, Node spinner) : m_Look(std::move(look)), m_Spinner(std::move(spinner)) {}

 private:
  // At 0.35 s of waiting the formula in OnFrame gives an alpha of 0.5, and at 0.45 s it reaches 1.
  static constexpr float kUnseenSeconds = 0.25F;
  static constexpr float kFadeInSeconds = 0.2F;
  static constexpr float kDegreesPerSecond = -300;

  void OnEnable() override {
    // Without this reset a second wait would show the mask at once, since m_Waited still holds the
    // last one's time.
    m_Waited = 0;
    m_Look.SetAlpha(0);
  }
  void OnFrame(float delta) override {
    m_Waited += delta;
    m_Look.SetAlpha((m_Waited - kUnseenSeconds) / kFadeInSeconds);
    m_Spinner.SetRotation(m_Waited * kDegreesPerSecond);
  }

  Node m_Look;
  Node m_Spinner;
  float m_Waited = 0;
};

}  // namespace

void LoadingController::Init() {
  ReplacePanel("Background");
  ProgressBarController::Instance().Init();
}

void ProgressBarController::Init() {
  m_Progressbar = CreatePanel("Progress_bar").SetPosition(kBarStart);
  m_ProgressValue = 0;
}

void ProgressBarController::Update(float delta) {
  if (!m_Progressbar) return;
  // A frame of 0.016 s adds 0.16, so the bar is full after 0.1 s. The cap at 1 keeps the fill
  // inside its track and still satisfies IsProgressCompleate.
  m_ProgressValue = std::min(m_ProgressValue + kFillsPerSecond * delta, 1.0F);
  // Child 0 is the fill, because the decals and the caption dress the root itself and add no
  // child.
  m_Progressbar.Child(0).SetScale({m_ProgressValue, 1});
}

void BuildLoadingScreen(const Node& root) { ui::Screen(root, ui::kBackgroundDepth); }

void BuildProgressBar(const Node& root) {
  root.Add<Panel>(ui::kScreenDepth);
  const Vec2 middle{kBarSize.x / 2, 0};
  ui::Decal(root, "ui/track", kBarSize + 8.0F, middle);
  ui::Decal(root, "ui/logo", {}, middle + Vec2{0, 350});
  ui::Caption(root, "Đang tải...", ui::kBody, middle + Vec2{0, 36});
  const Handle<Sprite> fill = ui::Image(root, "fill", {0, 0}, ui::Toned("bar", ui::Tone::kGold), kBarSize);
  // With the pivot on the left, scaling x from 0 to 1 grows the bar rightwards from the root.
  fill->SetPivot(kLeft);
  fill.Owner().SetScale({0, 1});
}

void BuildLoadingMask(const Node& root) {
  root.SetActive(false).Add<Panel>(ui::kMaskDepth);
  root.Add<TouchArea>(kEverywhere);
  const Node look = root.AddChild("look");
  look.Add<ColorRect>(kEverywhere, ui::kScrim.WithAlpha(0.5F));
  root.Add<MaskLook>(look, ui::Image(look, "spinner", {0, 0}, "ui/spinner").Owner());
}

}  // namespace zv
