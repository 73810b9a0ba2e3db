/*
 * Builds a colour texture and a depth buffer to draw into, multisampled on request. Drawing goes
 * to `framebuffer()`; with several samples, `Resolve` must copy the picture into the texture
 * before that is read, as `ReadPixels` does.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>

#include "engine/base/log.h"

namespace muster::gl {

RenderTarget::RenderTarget(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples) {
  glActiveTexture(GL_TEXTURE0 + kFirstMaterialUnit);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);

  // With one sample this is `resolved_` again, so the depth joins the texture there.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  if (samples > 1) AttachStorage(sampledColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
  AttachStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw Error("the graphics card cannot draw a picture of this size");
  }
}

void RenderTarget::AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format) const {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  // Zero samples gives ordinary storage, matching the texture.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, format, width_,
                                   height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

GLuint RenderTarget::Resolve() {
  if (samples_ > 1) {
    // The scissor test would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  return color_;
}

Bitmap RenderTarget::ReadPixels() {
  Resolve();
  Bitmap bitmap(width_, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL's first row is the bottom one, so rows are swapped: of 5, row 0 with 4 and 1 with 3.
  for (int y = 0; y < height_ / 2; ++y) {
    std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width_, &bitmap.at(0, height_ - 1 - y));
  }
  for (Rgba& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace muster::gl
