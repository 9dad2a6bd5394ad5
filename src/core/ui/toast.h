// Passing messages: the toast over every screen, and the one inside a mini-game.
#pragma once

#include <string_view>

#include "core/scene/create_instance.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace zv {

inline constexpr float kToastSeconds = 3;
inline constexpr float kLongToastSeconds = 5;

// A box that fits its text, fades in, counts down and fades out.
class ToastBox {
 public:
  ToastBox() = default;
  // Child 0 of `root` is the background, and its child 0 the label.
  ToastBox(const Node& root, float margin);

  // Zero `room` keeps the template's.
  void Show(std::string_view message, float seconds, Vec2 room = {0, 0});
  void CountDown(float delta);
  void FadeOut() const;
  // Shown, fading in or fading out.
  bool Visible() const { return mBg && mBg.Owner().Alpha() > 0; }
  Vec2 Size() const { return mBg ? mBg->Size() : Vec2{0, 0}; }

 private:
  Handle<Sprite> mBg;
  Handle<Label> mLabel;
  TextStyle m_Widest;  // as the template made the label
  float m_Margin = 0;
  float mTimeShow = 0;
  bool mIsShow = false;
};

class SystemDialogController : public CreateInstance<SystemDialogController> {
 public:
  void Init();
  // An empty message is ignored.
  void ShowSysDialog(std::string_view message, float dTime);
  void Update(float delta);
  void InvisibleSysDialog() const { m_Box.FadeOut(); }

 private:
  // Where the screen, as it stands, wants the toast.
  void Place() const;

  ToastBox m_Box;
};

class DialogInMiniGameController : public Component {
 public:
  void ShowSysDialog(std::string_view message, float dTime) { m_Box.Show(message, dTime); }
  void InvisibleSysDialog() const { m_Box.FadeOut(); }

 private:
  void OnCreate() override;
  void OnFrame(float delta) override { m_Box.CountDown(delta); }

  ToastBox m_Box;
};

inline void ShowToast(std::string_view message, float seconds = kToastSeconds) {
  SystemDialogController::Instance().ShowSysDialog(message, seconds);
}

void BuildToast(const Node& root);
// Adds the child "toast" to a mini-game.
Handle<DialogInMiniGameController> AddMiniGameToast(const Node& parent, Vec2 at, float width = 480);

}  // namespace zv
