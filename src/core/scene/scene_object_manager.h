// Finds the UI root, and keeps the panel root under which every panel, dialog and effect is created.
#pragma once

#include "core/scene/create_instance.h"
#include "engine/scene/stage.h"

namespace zv {

class SceneObjectManager : public CreateInstance<SceneObjectManager> {
 public:
  void Init() {
    m_UIRoot = Stage::Current().Root().Find("UIRoot");
    m_UIPanelTransform = m_UIRoot.At("UIPanel");
  }

  Node m_UIRoot;
  Node m_UIPanelTransform;
};

inline const Node& PanelRoot() { return SceneObjectManager::Instance().m_UIPanelTransform; }

}  // namespace zv
