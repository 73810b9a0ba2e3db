/*
 * Turns a profile into the name of a shader and the uniforms it reads. Exposure, channel mixing,
 * saturation, contrast, lift and gain travel as a single matrix, while gamma goes separately as an
 * exponent. A missing vignette or grading is replaced by a default one, so both uniform sets are
 * filled in either case.
 */
#include "engine/render/view/post_process.h"

namespace muster {
namespace {

constexpr float kPercent = 0.01f;
// Keeps the exponent 1 / gamma finite and positive: it is at most 20.
constexpr float kLowestGamma = 0.05f;

Vec3 WithOffset(const Vec4& wheel) { return Vec3(wheel) + wheel.w; }

/// Does `color * factor + offset`.
Mat4 ScaleAndShift(Vec3 factor, Vec3 offset) { return Compose(offset, kNoRotation, factor); }

/// All of the grading but its gamma is linear, and so folds into one matrix.
Mat4 GradingMatrix(const ColorGrading& grading) {
  // The weights add up to 1, so greys keep their brightness at any saturation.
  const Vec3 luma(0.299f, 0.587f, 0.114f);
  const float saturation = 1 + grading.saturation * kPercent;
  const float contrast = 1 + grading.contrast * kPercent;
  const Vec3 exposure = Vec3(ToVec4(grading.filter)) * (1 + grading.brightness * kPercent);
  const Vec3 lift = WithOffset(grading.lift) - 1.0f;
  // glm builds a matrix from columns. Transposing makes rows of the three vectors, so that each
  // output channel is the dot product of one of them with the input colour.
  const glm::mat3 mixer = glm::transpose(glm::mat3(grading.red, grading.green, grading.blue));
  const glm::mat3 grey = glm::transpose(glm::mat3(luma, luma, luma));
  // The product works from right to left: exposure, mixer, saturation, contrast, then lift and
  // gain, and another order gives other colours. Contrast pivots on 0.5: a factor of 1.2 shifts by
  // -0.1, and 0.5 * 1.2 - 0.1 is 0.5 again. The last step maps 0 to the lift and 1 to the gain.
  return ScaleAndShift(WithOffset(grading.gain) - lift, lift) *
         ScaleAndShift(Vec3(contrast), Vec3((1 - contrast) / 2)) *
         Mat4(grey * (1 - saturation) + glm::mat3(saturation)) * Mat4(mixer * kPercent) *
         ScaleAndShift(exposure, Vec3(0));
}

}  // namespace

REGISTER_COMPONENT(PostProcess);
REGISTER_COMPONENT(PostProcessLayer);

void Vignette::Fields(FieldList& field) { field("color", color)("intensity", intensity); }

void ColorGrading::Fields(FieldList& field) {
  field("saturation", saturation)("brightness", brightness)("contrast", contrast);
  field("filter", filter)("red", red)("green", green)("blue", blue);
  field("lift", lift)("gamma", gamma)("gain", gain);
}

std::shared_ptr<PostProfile> PostProfile::Load(const std::string& path) {
  const std::optional<Json> data = resources::ReadJson(path, ".post");
  return data ? std::make_shared<PostProfile>(FromJson<PostProfile>(*data, true)) : nullptr;
}

void PostProfile::Fields(FieldList& field) { field("vignette", vignette)("grading", grading); }

std::string_view PostProfile::shader() const {
  const Vec4 gamma = grading.value_or(ColorGrading()).gamma;
  // The comparison is exact, so the plain shader is chosen only when each channel, with the offset
  // added, is precisely 1.
  return WithOffset(gamma) == Vec3(1) ? "Shader/PostProcess" : "Shader/PostProcessCurved";
}

ShaderValues PostProfile::ToShaderValues() const {
  const Vignette corners = vignette.value_or(Vignette());
  const ColorGrading colors = grading.value_or(ColorGrading());
  ShaderValues values;
  // The intensity travels in the alpha of the colour. A gamma of 2 gives the exponent 0.5 further
  // down.
  values.SetColor("uVignette", corners.color.WithAlpha(corners.intensity));
  values.Set("uGrading", GradingMatrix(colors));
  values.SetVector("uPower", {1.0f / glm::max(WithOffset(colors.gamma), kLowestGamma), 0});
  return values;
}

}  // namespace muster
