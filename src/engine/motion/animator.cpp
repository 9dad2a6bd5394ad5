/*
 * Plays clips by sampling each track at a shared clock and writing the values to the nodes. Play
 * picks a clip, measures it and poses it at time 0; after that each OnFrame moves the clock, poses
 * again and stops at the end.
 */
#include "engine/motion/animator.h"

#include <stdexcept>

namespace zv {
namespace {

float Sample(const std::vector<Keyframe>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& last = *(next - 1);
  // The next key is strictly later than `time` and the last one is not, so the divisor is above
  // zero even where two keys share a time. With linear keys 0 at 1 s and 10 at 3 s, time 1.5 gives
  // 0.25 of the way: 2.5.
  return std::lerp(last.value, next->value, ApplyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

const Node& Write(const Node& node, Property property, float value) {
  switch (property) {
    case Property::kX:
      return node.SetX(value);
    case Property::kY:
      return node.SetY(value);
    case Property::kScale:
      return node.SetScale(value);
    case Property::kScaleX:
      return node.SetScale({value, node.Scale().y});
    case Property::kScaleY:
      return node.SetScale({node.Scale().x, value});
    case Property::kRotation:
      return node.SetRotation(value);
    case Property::kAlpha:
      return node.SetAlpha(value);
  }
  return node;
}

}  // namespace

void Animator::Play(const std::string& name, bool loop) {
  const auto clip = m_Clips.find(name);
  if (clip == m_Clips.end()) throw std::logic_error("no clip \"" + name + "\" on " + Owner().Name());
  m_Playing = &clip->second;
  m_ClipName = name;
  m_Loop = loop;
  m_Time = 0;
  m_Length = 0;
  for (const Track& track : *m_Playing) {
    if (!track.keys.empty()) m_Length = std::max(m_Length, track.keys.back().time);
  }
  Pose();
}

void Animator::SetBool(const std::string& parameter, bool value) {
  if (const auto trigger = m_Triggers.find(parameter); value && trigger != m_Triggers.end()) Play(trigger->second);
}

void Animator::OnFrame(float delta) {
  if (!m_Playing) return;
  m_Time += delta;
  if (m_Loop && m_Length > 0) m_Time = std::fmod(m_Time, m_Length);
  Pose();
  // Comes after Pose, which needs the clip, so the last keys are shown even when a frame
  // overshoots them. A looping clip has wrapped below its length and goes on, unless that length
  // is 0.
  if (m_Time >= m_Length) Stop();
}

void Animator::Pose() const {
  for (const Track& track : *m_Playing) {
    if (!track.keys.empty()) Write(track.node, track.property, Sample(track.keys, m_Time));
  }
}

}  // namespace zv
