#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl.h"

namespace muster::gl {

/// Binds again, at its end, the framebuffer that was bound at its start.
class FramebufferKeeper {
 public:
  FramebufferKeeper() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound_); }
  ~FramebufferKeeper() { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer()); }

  GLuint framebuffer() const { return GLuint(bound_); }

 private:
  GLint bound_ = 0;
};

/// A picture with depth to draw into instead of the window.
class RenderTarget {
 public:
  /// With more than one sample, edges are smoothed.
  RenderTarget(int width, int height, int samples);

  bool Is(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
  }
  GLuint framebuffer() const { return samples_ > 1 ? sampled_ : resolved_; }
  /// Gives the texture that holds what has been drawn.
  GLuint Resolve();
  Bitmap ReadPixels();

 private:
  void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format) const;

  int width_, height_, samples_;
  Framebuffer resolved_, sampled_;
  TextureName color_;
  Renderbuffer sampledColor_, depth_;
};

}  // namespace muster::gl
