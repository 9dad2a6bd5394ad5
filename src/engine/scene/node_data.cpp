/*
 * Keeps activity and lifetime consistent down a subtree. SyncActive first settles activeInTree on
 * the nodes, then lets each affected component work out whether it runs. Destroy builds on this:
 * it marks the subtree dying, syncs so that running components get OnDisable, then calls
 * OnDestroy, retires everything and hands the node to the stage's graveyard, where its memory
 * outlasts the calls still on the stack.
 */
#include "engine/scene/node_data.h"

#include "engine/scene/stage.h"

namespace zv {

NodeData::NodeData(std::string_view nodeName) : name(nodeName) { ++Stage::Current().m_NodeCount; }

NodeData::~NodeData() { --Stage::Current().m_NodeCount; }

// Components may change the tree when they hear of a change, so all flags are settled before the first one is told.
// The scratch list is used as a stack, which lets those changes nest without allocating.
void NodeData::SyncActive() {
  std::vector<Component*>& affected = Stage::Current().m_Scratch;
  const size_t first = affected.size();
  SpreadActive(affected);
  // A callback may grow the list and move its storage, so the loop goes by index up to an end
  // fixed beforehand.
  for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->SyncRunning();
  affected.resize(first);
}

void NodeData::SpreadActive(std::vector<Component*>& affected) {
  const bool wanted = active && !dying && (!parent || parent->activeInTree);
  if (wanted == activeInTree) return;
  activeInTree = wanted;
  // A sequence from before the change stays invalid even if the node is soon active again.
  if (!wanted) ++sequenceEpoch;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActive(affected);
}

void NodeData::Destroy() {
  if (dying) return;
  std::vector<Component*> affected;
  MarkDying(affected);
  SyncActive();
  // This list also holds components that were inactive, which SyncActive passes over.
  for (Component* component : affected) component->OnDestroy();
  RetireAll();
  // The root has no parent and stays with the stage.
  if (parent) Stage::Current().m_Graveyard.push_back(Detach());
}

void NodeData::MarkDying(std::vector<Component*>& affected) {
  if (dying) return;
  dying = true;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->MarkDying(affected);
}

void NodeData::RetireAll() {
  Retire();
  for (const auto& component : components) component->Retire();
  for (const auto& child : children) child->RetireAll();
}

std::unique_ptr<NodeData> NodeData::Detach() {
  auto& siblings = parent->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<NodeData>::get);
  // Ownership is taken out first, or the erase would delete this node.
  std::unique_ptr<NodeData> self = std::move(*place);
  siblings.erase(place);
  parent = nullptr;
  return self;
}

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  SyncRunning();
}

void Component::SyncRunning() {
  const bool wanted = m_Enabled && m_Owner.ActiveInTree();
  if (wanted == m_Running) return;
  // Set before the callbacks, so that a nested sync sees the new state and does not repeat them.
  m_Running = wanted;
  if (wanted) {
    Stage::Current().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace zv
