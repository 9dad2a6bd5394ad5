// A node of the scene and the components it carries.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/motion/sequence.h"
#include "engine/scene/handle.h"

namespace zv {

class Component;
class NodeData;

// A weak handle, cheap to copy. On an empty or destroyed node every setter does nothing and every getter gives a
// neutral value.
class Node {
 public:
  Node() = default;
  explicit Node(NodeData* data);

  explicit operator bool() const { return static_cast<bool>(m_Data); }
  bool operator==(const Node&) const = default;

  // The tree.
  Node AddChild(std::string_view name, Vec2 position = {0, 0}) const;
  // Detaches the node at once; its memory goes at the end of the frame.
  void Destroy() const;
  void DestroyChildren() const;
  const std::string& Name() const;
  const Node& SetName(std::string_view name) const;
  Node Parent() const;
  int ChildCount() const;
  Node Child(int index) const;
  std::vector<Node> Children() const;
  int SiblingIndex() const;
  const Node& SetSiblingIndex(int index) const;
  // The first descendant of that name.
  Node Find(std::string_view name) const;
  // Follows a path of child names and indexes, such as "0/bowl/1". The empty path is the node itself.
  Node At(std::string_view path) const;
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;

  bool Active() const;
  bool ActiveInTree() const;
  const Node& SetActive(bool active) const;

  // Alpha multiplies down the tree. At a resulting alpha of 0 a node is neither drawn nor touched.
  float Alpha() const;
  float WorldAlpha() const;
  const Node& SetAlpha(float alpha) const;
  bool Shown() const { return ActiveInTree() && WorldAlpha() > 0; }

  // The local transform. Angles are degrees, anticlockwise.
  Vec2 Position() const;
  const Node& SetPosition(Vec2 position) const;
  const Node& SetX(float x) const { return SetPosition({x, Position().y}); }
  const Node& SetY(float y) const { return SetPosition({Position().x, y}); }
  Vec2 Scale() const;
  const Node& SetScale(Vec2 scale) const;
  const Node& SetScale(float scale) const { return SetScale(Vec2{scale, scale}); }
  float Rotation() const;
  const Node& SetRotation(float degrees) const;
  // The turn about the y axis, drawn as a horizontal squeeze.
  float Turn() const;
  const Node& SetTurn(float degrees) const;

  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  const Node& SetWorldPosition(Vec2 position) const { return SetPosition(Parent().ToLocal(position)); }
  float WorldRotation() const;
  const Node& SetWorldRotation(float degrees) const { return SetRotation(degrees - Parent().WorldRotation()); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Unapply(world); }

  // The component hears OnCreate, and OnEnable if the node is active, before this returns: so add a behaviour
  // after the subtree that it looks at.
  template <class T, class... Args>
  Handle<T> Add(Args&&... args) const {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Handle<T> handle(component.get());
    Adopt(std::move(component));
    return handle;
  }

  // The first component of that type.
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : Components()) {
      if (auto* found = dynamic_cast<T*>(component.get())) return Handle<T>(found);
    }
    return {};
  }

  // The node's own first, then its descendants'.
  template <class T>
  Handle<T> GetInChildren() const {
    Handle<T> found = Get<T>();
    for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).GetInChildren<T>();
    return found;
  }

  // The node's own first, then its ancestors'.
  template <class T>
  Handle<T> GetInParents() const {
    Handle<T> found = Get<T>();
    return found || !*this ? found : Parent().GetInParents<T>();
  }

  std::span<const std::unique_ptr<Component>> Components() const;

  // Runs the sequence at once up to its first wait. It ends when this node is disabled or destroyed, and on an
  // inactive node it never starts.
  RunningSequence Start(Sequence sequence) const;
  void StopSequences() const;

  // For the engine's own use.
  NodeData* Data() const;

 private:
  void Adopt(std::unique_ptr<Component> component) const;

  Handle<NodeData> m_Data;
};

// Behaviour or looks attached to a node. A constructor only stores its arguments; the node is there from OnCreate.
class Component : public Tracked {
 public:
  const Node& Owner() const { return m_Owner; }

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the tree.
  bool Running() const { return m_Running; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first frame in which the component runs.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The three repeating steps. A component that does not override one is dropped from that step's list, so an
  // override never calls these.
  virtual void OnFrame(float /*delta*/) { m_Wants[kFrame] = false; }
  virtual void OnPhysicsStep() { m_Wants[kPhysics] = false; }
  // After the frame's tweens and sequences, just before drawing.
  virtual void OnLateFrame() { m_Wants[kLateFrame] = false; }

 private:
  friend class Node;
  friend class NodeData;
  friend class Stage;

  enum Step { kFrame, kPhysics, kLateFrame, kStepCount };

  void SyncRunning();

  Node m_Owner;
  bool m_Enabled = true;
  bool m_Running = false;
  bool m_Started = false;
  bool m_Wants[kStepCount] = {true, true, true};
  bool m_Listed[kStepCount] = {};
};

}  // namespace zv
