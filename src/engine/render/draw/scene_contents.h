#pragma once

#include <vector>

#include "engine/render/draw/draw_queue.h"
#include "engine/render/shader_values.h"
#include "engine/scene/layers.h"

namespace muster {

class Atmosphere;
class Camera;
class Component;
class Drawable;
class Light;
class Object;
class OverlaySource;
class PostProcess;
class ShadowProjector;

/// The enabled components that have a part in a picture. They are looked for anew each time, so
/// that a run which draws nothing pays nothing for them.
class SceneContents {
 public:
  static SceneContents OfWorld();
  static SceneContents Under(const Object& root);

  void Submit(DrawQueue& queue, LayerMask layers = kAllLayers) const;
  /// The scene's sun, or else one that shines over the viewer's shoulder.
  Quat SunRotation(const View& view) const;
  /// The uniforms for the view, the light and the fog.
  ShaderValues ViewValues(const View& view) const;

  std::vector<Camera*> cameras;          ///< in drawing order
  std::vector<OverlaySource*> overlays;  ///< in drawing order
  const ShadowProjector* shadows = nullptr;
  const PostProcess* postProcess = nullptr;

 private:
  void AddTree(const Object& object, bool stopAtOverlays);
  void Add(Component& component);

  std::vector<Drawable*> drawables_;
  const Light* sun_ = nullptr;
  const Atmosphere* atmosphere_ = nullptr;
};

}  // namespace muster
