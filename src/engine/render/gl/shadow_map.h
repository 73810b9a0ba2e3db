#pragma once

#include "engine/render/gl/painter.h"

namespace muster::gl {

/// The scene's depth as the sun sees it, over the ground that a view shows.
class ShadowMap {
 public:
  ShadowMap();

  /// Draws the casters of the uploaded queue no further than `distance` from its viewer, and
  /// makes `pass` receive their shadows. Leaves its own framebuffer bound.
  void Draw(Painter& painter, const DrawQueue& queue, const Quat& sunRotation, float distance,
            float strength, Pass& pass);

 private:
  Framebuffer framebuffer_;
  TextureName depth_;
};

}  // namespace muster::gl
