#pragma once

#include "engine/render/shader_values.h"
#include "engine/scene/component.h"

namespace muster {

struct Vignette {
  Color color = kBlack;
  float intensity = 0;  ///< 0 to 1

  void Fields(FieldList& field);
};

/// Every default leaves the picture as it is.
struct ColorGrading {
  /// In percent, -100 to 100.
  float saturation = 0;
  float brightness = 0;
  float contrast = 0;
  Color filter;
  /// The percent of red, green and blue that goes into each channel.
  Vec3 red{100, 0, 0};
  Vec3 green{0, 100, 0};
  Vec3 blue{0, 0, 100};
  /// For shadows, mid-tones and highlights: a colour round 1, and in w an offset for all three.
  Vec4 lift{1, 1, 1, 0};
  Vec4 gamma{1, 1, 1, 0};
  Vec4 gain{1, 1, 1, 0};

  void Fields(FieldList& field);
};

/// What is done to the finished picture of the scene. A loaded profile is shared.
struct PostProfile {
  static std::shared_ptr<PostProfile> Load(const std::string& path);
  void Fields(FieldList& field);

  /// The uniforms of the shader that applies it.
  ShaderValues ToShaderValues() const;
  /// That shader: a gamma other than 1 costs a power for each channel of each pixel, and only
  /// Shader/PostProcessCurved pays it.
  std::string_view shader() const;

  std::optional<Vignette> vignette;
  std::optional<ColorGrading> grading;
};

/// While one is enabled, its profile is applied to the scene by the cameras that have an enabled
/// `PostProcessLayer`. Screens are left alone.
class PostProcess : public Component {
 public:
  void Fields(FieldList& field) override { field("profile", profile); }

  Asset<PostProfile> profile;
};

/// On a camera: the switch for the post-processing of what it draws. Without one, or with it
/// disabled, the picture is shown as it was drawn, which spares a pass over every pixel.
class PostProcessLayer : public Component {};

}  // namespace muster
