/*
 * Looks templates up by name and builds their subtrees under a parent.
 */
#include "core/scene/templates.h"

#include <stdexcept>

namespace zv {

// The pointer leads into the vector, so a later Add may invalidate it; use it at once, as
// Instantiate does.
const ScreenTemplate* Templates::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_Entries, name, &Entry::name);
  return found == m_Entries.end() ? nullptr : &found->build;
}

Node Instantiate(std::string_view templateName, const Node& parent) {
  const ScreenTemplate* build = Templates::Instance().Find(templateName);
  if (!build) throw std::runtime_error("there is no template \"" + std::string(templateName) + "\"");
  Node root = parent.AddChild(templateName);
  (*build)(root);
  return root;
}

}  // namespace zv
