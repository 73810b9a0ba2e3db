#pragma once

#include "engine/base/named_enum.h"

namespace muster {

// clang-format off
/// The shape of a change over time. `In` starts slowly, `Out` ends slowly.
NAMED_ENUM(Ease,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce);
// clang-format on

/// Exactly 0 at progress 0 and 1 at progress 1; `Back` and `Elastic` overshoot
/// in between.
float Eased(Ease ease, float progress);

}  // namespace muster
