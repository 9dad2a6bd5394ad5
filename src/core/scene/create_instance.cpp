/*
 * Collects one destroy function per singleton and runs them in reverse, and creates panels under
 * the panel root.
 */
#include "core/scene/create_instance.h"

#include "core/scene/scene_object_manager.h"
#include "core/scene/templates.h"

namespace zv {
namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void OnResetInstances(void (*destroy)()) { Destroyers().push_back(destroy); }

void ResetInstances() {
  // Popping before the call lets a destructor that creates another singleton register it, and the
  // loop then destroys that one too.
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

Node CreatePanel(std::string_view templateName) { return Instantiate(templateName, PanelRoot()); }

}  // namespace zv
