#pragma once

namespace muster {

/// What a frame cost, its shadow map included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace muster
