/*
 * Finds which colliders each probe touched on its way since the last step and reports them.
 * Components put themselves on the stage's lists while enabled. FindContacts first takes a
 * snapshot of every collider's shape, then Sweep tests one probe against them all, sorts the hits
 * and only then calls back, since a callback may disable probes and colliders.
 */
#include "engine/physics/trigger.h"

#include <optional>

#include "engine/scene/stage.h"

namespace zv {
namespace {

constexpr size_t kUsualContacts = 64;

// How far along the segment, 0..1, it first touches the unit circle.
std::optional<float> EnterUnitCircle(Vec2 from, Vec2 to) {
  const float outside = glm::dot(from, from) - 1;
  // Already touching at the start.
  if (outside <= 0) return 0.0F;
  const Vec2 way = to - from;
  const float length2 = glm::dot(way, way);
  const float approach = -glm::dot(from, way);
  const float discriminant = approach * approach - length2 * outside;
  // Moving away, standing still or passing by. Standing still gives an approach of 0, so this also
  // guards the division by `length2`.
  if (approach <= 0 || discriminant < 0) return std::nullopt;
  // The smaller root is the entry. From (-3, 0) to (1, 0) it is (12 - 4) / 16 = 0.5, the point
  // (-1, 0).
  const float along = (approach - std::sqrt(discriminant)) / length2;
  return along <= 1 ? std::optional(along) : std::nullopt;
}

}  // namespace

void TriggerCollider::OnEnable() { Stage::Current().Triggers().m_Colliders.push_back(this); }

void TriggerCollider::OnDisable() { std::erase(Stage::Current().Triggers().m_Colliders, this); }

void TriggerProbe::OnEnable() {
  // Otherwise a probe that is enabled again would sweep all the way from where it was last used.
  m_LastPosition = Owner().WorldPosition();
  Stage::Current().Triggers().m_Probes.push_back(this);
}

void TriggerProbe::OnDisable() { std::erase(Stage::Current().Triggers().m_Probes, this); }

TriggerWorld::TriggerWorld() { m_Contacts.reserve(kUsualContacts); }

void TriggerWorld::FindContacts() {
  if (m_Probes.empty()) return;
  m_Shapes.clear();
  for (TriggerCollider* collider : m_Colliders) {
    const Affine world = collider->Owner().WorldTransform();
    const Vec2 scale{glm::length(world.x), glm::length(world.y)};
    // A collider squashed to nothing has no axis to divide by; the negated test leaves out NaN
    // too.
    if (!(scale.x > 0 && scale.y > 0)) continue;
    const Vec2 radii = collider->m_Radii * scale;
    m_Shapes.push_back(
        {world.Apply(collider->m_Offset), std::max(radii.x, radii.y), world.x / scale.x, radii, collider});
  }
  // Contacts disable probes, which changes their list.
  m_Sweeping = m_Probes;
  for (TriggerProbe* probe : m_Sweeping) {
    // An earlier probe's callback may have disabled this one.
    if (probe->Running()) Sweep(*probe);
  }
}

void TriggerWorld::Sweep(TriggerProbe& probe) {
  const Vec2 to = probe.Owner().WorldPosition();
  const Vec2 from = std::exchange(probe.m_LastPosition, to);
  const Vec2 middle = (from + to) / 2.0F;
  // A circle round the whole way, for a cheap first test: from (0, 0) to (6, 8) with radius 1 it
  // is 6 about (3, 4).
  const float reach = glm::distance(from, middle) + probe.m_Radius;

  m_Contacts.clear();
  for (const Shape& shape : m_Shapes) {
    const Vec2 apart = shape.centre - middle;
    if (glm::dot(apart, apart) > (reach + shape.reach) * (reach + shape.reach)) continue;
    // In this space the ellipse, widened by the probe, is the unit circle.
    const auto toShape = [&](Vec2 point) {
      const Vec2 d = point - shape.centre;
      return Vec2{glm::dot(d, shape.axis), d.y * shape.axis.x - d.x * shape.axis.y} / (shape.radii + probe.m_Radius);
    };
    if (const auto along = EnterUnitCircle(toShape(from), toShape(to))) m_Contacts.push_back({*along, shape.collider});
  }
  // Several hits at 0, where the probe starts inside, come in no fixed order.
  std::ranges::sort(m_Contacts, {}, &Contact::along);
  for (const Contact& contact : m_Contacts) {
    // Checked before each call, as the previous callback may have stopped either side.
    if (probe.Running() && contact.collider->Running()) probe.m_OnContact(*contact.collider);
  }
}

}  // namespace zv
