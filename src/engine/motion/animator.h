// The keyframe player: named clips over a tree of nodes. It serves for skeletal effects and for animated props.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace zv {

enum class Property { kX, kY, kScale, kScaleX, kScaleY, kRotation, kAlpha };

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::kInOutSine;  // of the way to this key
};

// One property of one node; the keys are in order of time.
struct Track {
  Node node;
  Property property = Property::kX;
  std::vector<Keyframe> keys;
};

// It lasts until the last key of its longest track.
using Clip = std::vector<Track>;

class Animator : public Component {
 public:
  void AddClip(const std::string& name, Clip clip) { m_Clips[name] = std::move(clip); }
  // Setting `parameter` to true will play `clip`.
  void PlayWhen(const std::string& parameter, const std::string& clip) { m_Triggers[parameter] = clip; }

  // Shows the clip's first pose at once. A clip that does not loop keeps its last pose. An unknown name throws.
  void Play(const std::string& name, bool loop = false);
  void Stop() { m_Playing = nullptr; }
  bool IsPlaying() const { return m_Playing != nullptr; }
  // The clip played last, finished or not.
  const std::string& ClipName() const { return m_ClipName; }

  void SetBool(const std::string& parameter, bool value);

 private:
  void OnFrame(float delta) override;
  void Pose() const;

  std::map<std::string, Clip> m_Clips;
  std::map<std::string, std::string> m_Triggers;
  const Clip* m_Playing = nullptr;
  std::string m_ClipName;
  float m_Time = 0;
  float m_Length = 0;
  bool m_Loop = false;
};

}  // namespace zv
