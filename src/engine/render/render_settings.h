#pragma once

#include "engine/render/shader_values.h"
#include "engine/scene/service.h"

namespace muster {

/// What holds for every picture of a run.
class RenderSettings : public Service<RenderSettings> {
 public:
  RenderSettings() { SetCrowdLook(kWhite, 1, 1); }

  /// Tints every crowd figure; white, 1, 1 is neutral.
  void SetCrowdLook(Color color, float brightness, float contrast) {
    globals.SetColor("_CrowdColor", color);
    globals.SetFloat("_CrowdBrightness", brightness);
    globals.SetFloat("_CrowdContrast", contrast);
  }

  /// For uniforms that neither a material nor a renderer has a value for.
  ShaderValues globals;
  /// The highest level of detail that shaders may use.
  int shaderLod = std::numeric_limits<int>::max();
  /// The scene's resolution as a share of the window's; screens are always drawn sharp.
  float renderScale = 1;
};

}  // namespace muster
