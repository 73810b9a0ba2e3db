#pragma once

namespace muster {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives. It has no
/// picture of its own: draw with `Renderer::Capture`. Make it before the renderer.
class OffscreenContext {
 public:
  /// Throws when the machine offers no such context.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace muster
