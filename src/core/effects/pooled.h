// The base of the component on every pooled object.
#pragma once

#include "engine/scene/node.h"

namespace zv {

// Where an object waits, far off screen.
inline constexpr Vec2 kParkingPlace{-1000, -1000};

class Pooled : public Component {
 public:
  bool IsFree() const { return isFree; }
  // Fish and bullets hear their type once, when the pool creates them.
  virtual void SetPooledType(int /*type*/) {}

  bool isFree = true;
};

}  // namespace zv
