// Easing curves: how a motion spends its time.
#pragma once

namespace zv {

enum class Ease { kLinear, kInQuad, kOutQuad, kInOutQuad, kOutCubic, kInOutSine, kInBack, kOutBack, kOutBounce, kStep };

// Maps time 0..1 to progress; every curve starts at exactly 0 and ends at exactly 1.
float ApplyEase(Ease ease, float t);

}  // namespace zv
