// Trigger contacts: small fast probes (bullets) touching tagged colliders (fish). Nothing is pushed about.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace zv {

// An ellipse that turns and scales with its node.
class TriggerCollider : public Component {
 public:
  TriggerCollider(std::string tag, Vec2 size, Vec2 offset = {0, 0})
      : m_Tag(std::move(tag)), m_Radii(size / 2.0F), m_Offset(offset) {}

  const std::string& Tag() const { return m_Tag; }

 private:
  friend class TriggerWorld;

  void OnEnable() override;
  void OnDisable() override;

  std::string m_Tag;
  Vec2 m_Radii;
  Vec2 m_Offset;
};

// A circle that is swept from where it was at the last physics step, or when it was enabled, to where it is now, so
// it cannot tunnel. After each step it hears of every collider on that way, nearest first, until it is disabled.
class TriggerProbe : public Component {
 public:
  TriggerProbe(float radius, std::function<void(TriggerCollider&)> onContact)
      : m_Radius(radius), m_OnContact(std::move(onContact)) {}

 private:
  friend class TriggerWorld;

  void OnEnable() override;
  void OnDisable() override;

  float m_Radius;
  std::function<void(TriggerCollider&)> m_OnContact;
  Vec2 m_LastPosition{0, 0};
};

// The stage's list of both. Once its lists have grown, a step allocates nothing.
class TriggerWorld {
 public:
  TriggerWorld();

  void FindContacts();

 private:
  friend class TriggerCollider;
  friend class TriggerProbe;

  struct Shape {
    Vec2 centre;
    float reach;
    Vec2 axis;
    Vec2 radii;
    TriggerCollider* collider;
  };
  struct Contact {
    float along;
    TriggerCollider* collider;
  };

  void Sweep(TriggerProbe& probe);

  std::vector<TriggerCollider*> m_Colliders;
  std::vector<TriggerProbe*> m_Probes;
  std::vector<Shape> m_Shapes;
  std::vector<TriggerProbe*> m_Sweeping;
  std::vector<Contact> m_Contacts;
};

}  // namespace zv
