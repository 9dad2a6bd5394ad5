// An amount won or lost that pops up and vanishes.
#pragma once

#include <string_view>

#include "core/effects/pooled.h"

namespace zv {

class MoneyEffect : public Pooled {
 public:
  // At a world position. It returns to the pool by itself.
  void Init(Vec2 position, std::string_view text);
  void SetInActive();

 private:
  Sequence PopUp();
};

void BuildMoneyEffect(const Node& root);
void BuildMoneyEffectLose(const Node& root);

}  // namespace zv
