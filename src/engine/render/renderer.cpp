/*
 * Draws a picture in two stages: the cameras' scene, then the overlay screens on top. The scene
 * goes straight to the output unless scaling, smoothing or grading calls for a target in between,
 * which is then resolved and drawn onto the output. Targets, shadow map, device and painter are
 * kept from picture to picture in one object behind the public class.
 */
#include "engine/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/draw/scene_contents.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/overlay.h"
#include "engine/render/render_settings.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/lighting.h"
#include "engine/render/view/post_process.h"

namespace muster {
namespace {

constexpr int kSmoothSamples = 4;
/// Draw calls that a software renderer is handed at a time (see `Painter::drawsPerPart`). Fewer
/// cost more in hand-overs than they gain; more leave its threads idle for longer.
constexpr int kSoftwareDrawsPerPart = 24;

/// Where a pass draws.
struct Output {
  GLuint framebuffer;
  Viewport viewport;

  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // An empty clip opens the scissor to the whole viewport. glClear heeds the scissor but not the
    // viewport, so this is what keeps later clears inside it.
    Clip({});
  }

  // Rounds both edges instead of the size, so that clips sharing an edge meet without a gap or
  // overlap. In a viewport half the screen's size, 3..10 becomes pixels 2..5.
  void Clip(const OverlayList::Clip& clip) const {
    const Vec2 scale = Vec2(viewport.width, viewport.height) / kScreenSize;
    const glm::ivec2 low = glm::round(clip.min * scale), high = glm::round(clip.max * scale);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y);
  }
};

void ClearDepth() {
  // glClear leaves the depth buffer alone while depth writes are off, as an earlier draw may have
  // left them.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ClearColor(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// Rebuilds the target only when size or sample count changes, which ends the one before it.
gl::RenderTarget& Fit(std::optional<gl::RenderTarget>& target, int width, int height, int samples) {
  if (!target || !target->Is(width, height, samples)) target.emplace(width, height, samples);
  return *target;
}

gl::Pass MakePass(const SceneContents& contents, const View& view) {
  const RenderSettings& settings = RenderSettings::Instance();
  // The globals go in by address, so changes to them up to the draw still count.
  return {contents.ViewValues(view), &settings.globals, settings.shaderLod};
}

/// The grading of the scene, when the first camera grades its picture.
const PostProfile* PostProfileOf(const SceneContents& contents) {
  if (!contents.postProcess || contents.cameras.empty()) return nullptr;
  const Ref<PostProcessLayer> layer = contents.cameras.front()->GetComponent<PostProcessLayer>();
  return layer && layer->enabled() ? contents.postProcess->profile.get() : nullptr;
}

View OverlayView() {
  constexpr float kRange = OverlayList::kDepthRange;
  return {Vec3(0), kNoRotation,
          glm::orthoLH_NO(0.0f, kScreenSize.x, 0.0f, kScreenSize.y, -kRange, kRange)};
}

}  // namespace

class Renderer::Frames {
 public:
  Frames() {
    if (software) painter.drawsPerPart = kSoftwareDrawsPerPart;
  }

  /// `sceneSamples` above 1 smooths the scene's edges whatever the output does.
  void Draw(const Output& output, int sceneSamples) {
    painter.stats = {};
    const SceneContents contents = SceneContents::OfWorld();
    glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
    // Without a scissor the black reaches the framebuffer beyond the viewport too; binding the
    // output later switches the scissor on again.
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
    ClearColor(kBlack);
    if (!contents.cameras.empty()) DrawScene(contents, output, sceneSamples);
    DrawOverlay(contents, output);
    glDisable(GL_SCISSOR_TEST);
    device.DropUnused();
  }

  // `samples` smooths the whole picture, screens included, while `sceneSamples` smooths the scene
  // alone. The target is reused, so its content lasts only until the next call.
  gl::RenderTarget& DrawOffscreen(int width, int height, int samples, int sceneSamples) {
    gl::RenderTarget& target = Fit(offscreen_, width, height, samples);
    Draw({target.framebuffer(), {0, 0, width, height}}, sceneSamples);
    return target;
  }

  // The order of these members matters: `windowSamples` reads `software`, and the painter is built
  // on the device and must be destroyed before it.
  const bool software = IsSoftwareRenderer();
  const int windowSamples = software ? 1 : kSmoothSamples;
  gl::Device device;
  gl::Painter painter{device};

 private:
  void DrawScene(const SceneContents& contents, const Output& output, int samples) {
    const float scale = RenderSettings::Instance().renderScale;
    const PostProfile* profile = PostProfileOf(contents);
    if (scale == 1 && samples == 1 && !profile) {
      DrawCameras(contents, output);
      return;
    }
    // At least one pixel: a width of 100 at scale 0.5 gives 50, but at 0.001 it would give 0.
    const int width = std::max(int(float(output.viewport.width) * scale), 1);
    const int height = std::max(int(float(output.viewport.height) * scale), 1);
    gl::RenderTarget& scene = Fit(scene_, width, height, samples);
    DrawCameras(contents, {scene.framebuffer(), {0, 0, width, height}});
    const GLuint picture = scene.Resolve();
    // The cameras left the scene's target bound, so the output has to be bound again.
    output.Bind();
    // A default profile supplies the shader when only scaling or smoothing led here.
    const PostProfile& grading = profile ? *profile : PostProfile();
    const bool stretched = width != output.viewport.width || height != output.viewport.height;
    painter.DrawPicture(picture, *Load<Shader>(std::string(grading.shader())),
                        grading.ToShaderValues(), stretched);
  }

  void DrawCameras(const SceneContents& contents, const Output& output) {
    for (const Camera* camera : contents.cameras) {
      const bool first = camera == contents.cameras.front();
      // Only the first camera gets shadows; the others pass no light direction to their queue and
      // skip the shadow map.
      const ShadowProjector* shadows = first ? contents.shadows : nullptr;
      const View view = camera->MakeView();
      const Quat sun = contents.SunRotation(view);
      DrawQueue queue(view, shadows ? std::optional(sun * kForward) : std::nullopt);
      contents.Submit(queue, camera->layers);
      // One upload serves both the shadow pass and the camera's own pass, so it comes before
      // either.
      painter.Upload(queue);

      gl::Pass pass = MakePass(contents, view);
      if (shadows) {
        if (!shadowMap_) shadowMap_.emplace();
        shadowMap_->Draw(painter, queue, sun, shadows->distance, shadows->strength, pass);
      }
      // Bound after the shadow pass, which has a framebuffer of its own to draw into.
      output.Bind();
      // Later cameras keep the colours but clear the depth, so they draw over the earlier ones
      // whatever the distance.
      if (first) ClearColor(camera->background);
      ClearDepth();
      painter.Draw(queue, pass);
      // The scene is drawn while the screens over it are laid out.
      if (software) painter.HandOver();
    }
  }

  void DrawOverlay(const SceneContents& contents, const Output& output) {
    // A viewport half as high as the screen gives 0.5 pixels per unit.
    OverlayList list(float(output.viewport.height) / kScreenSize.y);
    for (OverlaySource* source : contents.overlays) {
      Guarded(source, [&] { source->BuildOverlay(list); });
    }
    output.Bind();
    const View view = OverlayView();
    const gl::Pass pass = MakePass(SceneContents(), view);
    // Whether the painter still holds the list's geometry. A scene uploads its own queue in its
    // place, so the next run must upload again: for run, run, scene, run the list is uploaded
    // before the first and the last.
    bool uploaded = false;
    for (const OverlayList::Step& step : list.steps()) {
      output.Clip(step.clip);
      if (step.scene) {
        DrawInOverlay(SceneContents::Under(*step.scene), view);
      } else {
        if (!uploaded) painter.Upload(list.geometry());
        painter.DrawRun(list.geometry().runs[step.run], pass, false);
      }
      uploaded = !step.scene;
    }
  }

  void DrawInOverlay(const SceneContents& contents, const View& view) {
    DrawQueue queue(view);
    contents.Submit(queue);
    // An empty scene leaves before it costs an upload or a depth clear.
    if (queue.meshes().empty() && queue.flat().runs.empty()) return;
    painter.Upload(queue);
    // Cleared for each scene, so that one added later covers an earlier one instead of mixing with
    // it by depth.
    ClearDepth();
    painter.Draw(queue, MakePass(contents, view));
  }

  std::optional<gl::RenderTarget> scene_, offscreen_;
  std::optional<gl::ShadowMap> shadowMap_;
};

Renderer::Renderer() : frames_(std::make_unique<Frames>()) {}
// Defaulted here because deleting `Frames` needs its full definition.
Renderer::~Renderer() = default;

void Renderer::Draw(const Viewport& viewport) {
  const gl::FramebufferKeeper bound;
  // The samples apply to the scene's own target, so the bound framebuffer need not be multisampled
  // for smooth edges.
  frames_->Draw({bound.framebuffer(), viewport}, frames_->windowSamples);
}

Bitmap Renderer::Capture(int width, int height, bool smoothEdges) {
  const gl::FramebufferKeeper bound;
  const int samples = smoothEdges ? kSmoothSamples : 1;
  return frames_->DrawOffscreen(width, height, samples, samples).ReadPixels();
}

void Renderer::DrawOffscreen(int width, int height) {
  const gl::FramebufferKeeper bound;
  frames_->DrawOffscreen(width, height, 1, frames_->windowSamples);
  glFinish();
}

const DrawStats& Renderer::stats() const { return frames_->painter.stats; }

}  // namespace muster
