// The base of every controller and service singleton.
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/node.h"

namespace zv {

// Destroys every singleton, newest first, so that the next client starts afresh. The stage is gone by then.
void ResetInstances();
void OnResetInstances(void (*destroy)());

// Creates the named template under the panel root.
Node CreatePanel(std::string_view templateName);

template <class T>
class CreateInstance {
 public:
  // Made when first used.
  static T& Instance() {
    if (!m_Instance) {
      m_Instance = new T();
      OnResetInstances([] { delete std::exchange(m_Instance, nullptr); });
    }
    return *m_Instance;
  }

  // The root of the controller's panel. It tests false once anyone has destroyed it.
  Node m_GameObject;

 protected:
  // Destroys the current panel, if any, and creates the named template in its place.
  const Node& ReplacePanel(std::string_view templateName) {
    m_GameObject.Destroy();
    return m_GameObject = CreatePanel(templateName);
  }

 private:
  static inline T* m_Instance = nullptr;
};

}  // namespace zv
