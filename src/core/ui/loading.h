// Waiting: the loading screen with its bar, and the mask that holds the player back until a reply has come.
#pragma once

#include "core/scene/create_instance.h"

namespace zv {

// It stays behind the login screen.
class LoadingController : public CreateInstance<LoadingController> {
 public:
  void Init();
  void Destroy() const { m_GameObject.Destroy(); }
};

class ProgressBarController : public CreateInstance<ProgressBarController> {
 public:
  void Init();
  void Update(float delta);
  bool IsProgressCompleate() const { return m_ProgressValue >= 1; }
  void Destroy() const { m_Progressbar.Destroy(); }

 private:
  Node m_Progressbar;
  float m_ProgressValue = 0;
};

// It has no time-out: whoever shows it sees to it that it is hidden again.
class LoadingMaskController : public CreateInstance<LoadingMaskController> {
 public:
  void Init() { ReplacePanel("LoadingMask"); }
  void ShowWaitting(bool active) const { m_GameObject.SetActive(active); }
};

inline void ShowWaitting(bool active) { LoadingMaskController::Instance().ShowWaitting(active); }

void BuildLoadingScreen(const Node& root);
void BuildProgressBar(const Node& root);
void BuildLoadingMask(const Node& root);

}  // namespace zv
