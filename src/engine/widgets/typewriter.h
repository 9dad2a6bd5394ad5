// Types the text of the label on its node, a whole letter at a time.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/widgets/label.h"

namespace zv {

class Typewriter : public Component {
 public:
  explicit Typewriter(float lettersPerSecond) : m_Rate(lettersPerSecond) {}

  // Starts again from nothing with this text.
  void Reset(std::string_view text);
  // Shows the rest at once.
  void Finish();
  // Runs each time a text has been typed to its end.
  void SetOnFinish(std::function<void()> callback) { m_OnFinish = std::move(callback); }

 private:
  void OnCreate() override { m_Label = Owner().Get<Label>(); }
  void OnFrame(float delta) override;

  float m_Rate;
  float m_Typed = 0;
  bool m_Typing = false;
  Handle<Label> m_Label;
  std::function<void()> m_OnFinish;
};

}  // namespace zv
