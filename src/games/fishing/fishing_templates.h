// The templates of the fishing table: the panel with its seats and skill bar, and the objects that it pools.
#pragma once

#include <cmath>

#include "games/fishing/fish_player_controller.h"

namespace zv {

// "FishingGamePanel".
void BuildFishingTable(const Node& root);
// "Fish1" to "Fish32", "bullet_1" to "bullet_5" and "luoi".
void RegisterSeaTemplates();

// The pieces of the panel. Seats 0 and 1 lie along the bottom from the left, 2 and 3 along the top from the right.
Handle<FishPlayerController> AddFishingSeat(const Node& parent, int seat, const Handle<SkillManager>& skillManager);
Handle<SkillManager> AddSkillBar(const Node& parent);

// Turns or throbs its node for as long as it shows.
class IdleMotion : public Component {
 public:
  enum class Kind { kSpin, kThrob };

  IdleMotion(Kind kind, float periodSeconds) : m_Kind(kind), m_Period(periodSeconds) {}

 private:
  void OnFrame(float delta) override {
    constexpr float kThrob = 0.04F;
    m_Degrees = std::fmod(m_Degrees + 360 * delta / m_Period, 360.0F);
    if (m_Kind == Kind::kSpin) Owner().SetRotation(m_Degrees);
    if (m_Kind == Kind::kThrob) Owner().SetScale(1 - kThrob + kThrob * Direction(m_Degrees).x);
  }

  Kind m_Kind;
  float m_Period;
  float m_Degrees = 0;
};

}  // namespace zv
