#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw/draw_stats.h"

namespace muster {

/// A rectangle of a framebuffer, in its pixels from the bottom left.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Draws the current world: its cameras, then its screens. It needs an OpenGL ES 3 context that is
/// current from its creation to its end, and may outlive any number of worlds.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws into the bound framebuffer, which needs a depth buffer, and blackens the rest of it.
  void Draw(const Viewport& viewport);
  /// Draws a picture of its own. Smooth edges take a software renderer several times as long.
  Bitmap Capture(int width, int height, bool smoothEdges = true);
  /// Draws as the window would and waits for the last pixel, for timing without a window.
  void DrawOffscreen(int width, int height);

  /// Of the last picture.
  const DrawStats& stats() const;

 private:
  class Frames;
  std::unique_ptr<Frames> frames_;
};

}  // namespace muster
