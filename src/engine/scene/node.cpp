/*
 * Carries out what a Node handle asks of its NodeData. A parent's list owns its children and each
 * child points back up, so lookups go down the lists while world values are gathered by walking up
 * the parents. Nothing of a world value is stored here, so moving a parent needs no update below
 * it. Setters and getters check the handle first, whereas adding a child or a component to a node
 * that is gone throws.
 */
#include "engine/scene/node.h"

#include <charconv>
#include <stdexcept>

#include "engine/motion/sequence_runner.h"
#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"

namespace zv {

Node::Node(NodeData* data) : m_Data(data) {}

// Null from the moment of destruction, even while the memory is still held.
NodeData* Node::Data() const { return m_Data.Get(); }

Node Node::AddChild(std::string_view name, Vec2 position) const {
  if (!*this) throw std::logic_error("\"" + std::string(name) + "\" was added to a node that is gone");
  NodeData* child = Data()->children.emplace_back(std::make_unique<NodeData>(name)).get();
  child->parent = Data();
  child->position = position;
  // The node is new and has no components yet, so the state is copied without telling anyone.
  child->activeInTree = Data()->activeInTree;
  return Node(child);
}

void Node::Destroy() const {
  if (*this) Data()->Destroy();
}

void Node::DestroyChildren() const {
  // Goes through a copy, because each Destroy takes a child out of the real list.
  for (const Node& child : Children()) child.Destroy();
}

const std::string& Node::Name() const {
  // Static because the name is returned by reference.
  static const std::string kNoName;
  return *this ? Data()->name : kNoName;
}

const Node& Node::SetName(std::string_view name) const {
  if (*this) Data()->name = name;
  return *this;
}

Node Node::Parent() const { return *this ? Node(Data()->parent) : Node(); }

int Node::ChildCount() const { return *this ? static_cast<int>(Data()->children.size()) : 0; }

Node Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? Node(Data()->children[index].get()) : Node();
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  children.reserve(ChildCount());
  for (int i = 0; i < ChildCount(); ++i) children.push_back(Child(i));
  return children;
}

int Node::SiblingIndex() const {
  // A root has no siblings, so it gets -1, as an empty node does.
  if (!Parent()) return -1;
  const auto& siblings = Data()->parent->children;
  return static_cast<int>(std::ranges::find(siblings, Data(), &std::unique_ptr<NodeData>::get) - siblings.begin());
}

const Node& Node::SetSiblingIndex(int index) const {
  const Node parent = Parent();
  if (!parent) return *this;
  // From here until the insert `self` alone owns the node.
  std::unique_ptr<NodeData> self = Data()->Detach();
  self->parent = parent.Data();
  auto& siblings = parent.Data()->children;
  // The index is clamped to the list without this node: moving A of A, B, C to 2 inserts after B
  // and C, so A ends up at 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
  return *this;
}

Node Node::Find(std::string_view name) const {
  for (int i = 0; i < ChildCount(); ++i) {
    Node child = Child(i);
    if (child.Name() == name) return child;
    // Depth first: a match deep under the first child comes before a later child of this node.
    if (Node found = child.Find(name)) return found;
  }
  return {};
}

Node Node::At(std::string_view path) const {
  if (path.empty() || !*this) return *this;
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);

  int index = 0;
  const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
  // The step must be a number to its last character, so "2nd" is a name. An index that exists wins
  // over a child named by the same digits; one that does not is tried as a name.
  if (error == std::errc() && end == step.data() + step.size() && Child(index)) return Child(index).At(rest);
  for (const auto& child : Data()->children) {
    // Settles on the first child of that name; if the rest of the path fails there, later
    // namesakes are not tried.
    if (child->name == step) return Node(child.get()).At(rest);
  }
  return {};
}

bool Node::IsWithin(const Node& ancestor) const {
  for (const NodeData* node = Data(); node; node = node->parent) {
    // An ancestor that is gone has null data, which no node in the walk equals.
    if (node == ancestor.Data()) return true;
  }
  return false;
}

bool Node::Active() const { return *this && Data()->active; }

bool Node::ActiveInTree() const { return *this && Data()->activeInTree; }

const Node& Node::SetActive(bool active) const {
  // Setting the same value again stops here and does not reach SyncActive.
  if (NodeData* data = Data(); data && data->active != active) {
    data->active = active;
    data->SyncActive();
  }
  return *this;
}

float Node::Alpha() const { return *this ? Data()->alpha : 0; }

float Node::WorldAlpha() const {
  // The product starts at 0 for a node that is gone, so it never counts as shown.
  float alpha = *this ? 1 : 0;
  for (const NodeData* node = Data(); node; node = node->parent) alpha *= node->alpha;
  return alpha;
}

const Node& Node::SetAlpha(float alpha) const {
  if (*this) Data()->alpha = Clamp01(alpha);
  return *this;
}

Vec2 Node::Position() const { return *this ? Data()->position : Vec2{0, 0}; }

const Node& Node::SetPosition(Vec2 position) const {
  if (*this) Data()->position = position;
  return *this;
}

Vec2 Node::Scale() const { return *this ? Data()->scale : Vec2{1, 1}; }

const Node& Node::SetScale(Vec2 scale) const {
  if (*this) Data()->scale = scale;
  return *this;
}

float Node::Rotation() const { return *this ? Data()->rotation : 0; }

const Node& Node::SetRotation(float degrees) const {
  if (NodeData* data = Data()) {
    data->rotation = degrees;
    // Derived from the angle and stored beside it, so the two must change together.
    data->axis = Direction(degrees);
  }
  return *this;
}

float Node::Turn() const { return *this ? Data()->turn : 0; }

const Node& Node::SetTurn(float degrees) const {
  if (NodeData* data = Data()) {
    data->turn = degrees;
    // Stored with the turn in the same way as the axis with the rotation.
    data->squeeze = Direction(degrees).x;
  }
  return *this;
}

Affine Node::WorldTransform() const {
  Affine world;
  // Each parent goes on the left, so a point passes through the node's own transform first and the
  // root's last. An empty node, such as a root's parent, gives the default Affine.
  for (const NodeData* node = Data(); node; node = node->parent) world = node->Local() * world;
  return world;
}

float Node::WorldRotation() const {
  float degrees = 0;
  // A plain sum that is not wrapped: 300 under 100 gives 400. Turns and scales do not enter into
  // it.
  for (const NodeData* node = Data(); node; node = node->parent) degrees += node->rotation;
  return degrees;
}

std::span<const std::unique_ptr<Component>> Node::Components() const {
  if (!*this) return {};
  // The span is only good until a component is added or taken away.
  return Data()->components;
}

void Node::Adopt(std::unique_ptr<Component> component) const {
  if (!*this) throw std::logic_error("a component was added to a node that is gone");
  // Refers to the component, not to its slot, so it survives OnCreate adding more components to
  // the list.
  Component& added = *Data()->components.emplace_back(std::move(component));
  // The order matters: OnCreate may use the owner and find the component on it, and enabling comes
  // after creation.
  added.m_Owner = *this;
  added.OnCreate();
  added.SyncRunning();
}

RunningSequence Node::Start(Sequence sequence) const {
  // The sequence is dropped unrun, and the caller gets an empty RunningSequence.
  if (!ActiveInTree()) return {};
  return Stage::Current().Sequences().Start(*this, std::move(sequence));
}

void Node::StopSequences() const {
  // Only the node's counter moves; the runner's list is left alone, so this can be called from
  // inside a sequence.
  if (*this) ++Data()->sequenceEpoch;
}

}  // namespace zv
