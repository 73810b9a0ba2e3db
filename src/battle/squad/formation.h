#pragma once

#include "engine/base/named_enum.h"
#include "engine/math/vector.h"

namespace muster {

/// The formation kinds. Battles always use `Surround`.
NAMED_ENUM(FormationType, Will = 0, Line, Square, Rank, Surround, FormatrionCount);

/// Where each member of a squad stands relative to the captain.
class Formation {
 public:
  /// The columns of `Rank`; the squad manager sets it as it wakes.
  static inline int Col = 3;

  /// The offset of slot `myid` in a squad of `allCount`, before it is turned to the captain's
  /// heading and spaced.
  static Vec3 Compute(int myid, int allCount, FormationType formationType);
};

}  // namespace muster
