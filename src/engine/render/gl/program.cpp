/*
 * Compiles and links one variant of a shader. Both stages begin with the same header, which holds
 * the version, the variant's macros, the shared uniforms and the shader's parameters; a prelude
 * for the stage and the shader's own code follow. After linking, the active uniforms are listed so
 * that their values can be set by name, except two samplers that get their fixed texture units
 * here.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/log.h"

#include "engine/render/shader.h"

namespace muster::gl {
namespace {

// ES gives fragment shaders no default float precision, and a uniform used in both stages must
// have the same precision in each.
constexpr const char* kSharedPrelude = R"(
precision highp float;
precision highp int;
uniform mat4 uViewProjection, uShadowMatrix;
uniform vec3 uViewerPosition, uToViewer, uToSun;
uniform vec3 uSunLight, uSkyLight, uGroundLight, uRimLight, uFogColor;
uniform vec2 uFogRange;  // start, and one over the distance from there to the end
uniform vec2 uShadow;    // strength, and the size of a texel in the world
uniform float uTime;
)";

// The locations must agree with `Input`; `iRows` takes 8 to 10. A mat3x4 here holds a transform's
// rows as its columns, so vectors multiply from the left. `iState` exists only with INSTANCED, so
// a variant with joints must be instanced. Joint 300 is at texel 300 % 256 * 3 = 132 of row 1.
// Blending divides by the sum of the weights, which need not be 1. `stretch` is the squared scale
// along each mesh axis: at scale 2, a normal's part is divided by 4 and multiplied by 2, giving
// the half that an inverse transpose would.
constexpr const char* kVertexPrelude = R"(
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
#if INSTANCED
#define aLocal vec2(aUv.x, 1.0 - aUv.y)
const vec2 aEffect = vec2(0.0);
layout(location = 8) in mat3x4 iRows;
layout(location = 11) in vec4 iTint;
layout(location = 12) in vec2 iState;
#define iFlash iState.y
#else
layout(location = 6) in vec2 aLocal;
layout(location = 7) in vec2 aEffect;
const mat3x4 iRows = mat3x4(1.0);
const vec4 iTint = vec4(1.0);
const float iFlash = 0.0;
#endif

#if JOINTS > 0
uniform highp sampler2D uJoints;
mat3x4 JointRows(float joint) {
  int index = int(iState.x + joint);
  ivec2 at = ivec2(index % JOINTS_PER_ROW * 3, index / JOINTS_PER_ROW);
  return mat3x4(texelFetch(uJoints, at, 0), texelFetch(uJoints, at + ivec2(1, 0), 0),
                texelFetch(uJoints, at + ivec2(2, 0), 0));
}
#endif

void PlaceVertex(out vec3 position, out vec3 normal) {
  position = aPosition;
  normal = aNormal;
#if JOINTS > 0
  mat3x4 skin = JointRows(aJoints.x);
#if JOINTS > 1
  skin = (skin * aWeights.x + JointRows(aJoints.y) * aWeights.y + JointRows(aJoints.z) * aWeights.z +
          JointRows(aJoints.w) * aWeights.w) / dot(aWeights, vec4(1.0));
#endif
  position = vec4(position, 1.0) * skin;
  normal = vec4(normal, 0.0) * skin;
#endif
  position = vec4(position, 1.0) * iRows;
  // Dividing by the squared scale keeps normals upright on a stretched mesh.
  mat3 axes = mat3(iRows);
  vec3 stretch = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
  normal = normalize(normal / max(stretch, 1e-8) * axes + vec3(0.0, 1e-9, 0.0));
}
)";

// `Sunlit` looks up a point 1.5 texels along the normal, so that a surface does not shade itself.
// Shadows fade out over the outer 1/40 of the map: a margin of 0.01 leaves 0.4 of the strength,
// and outside the map it is 0. Without SHADOWS the function still exists, so shaders can call it
// regardless.
constexpr const char* kFragmentPrelude = R"(
#define VARYING in
out vec4 oColor;

#if SHADOWS
uniform highp sampler2DShadow uShadowMap;
float Sunlit(vec3 position, vec3 normal) {
  vec3 at = (uShadowMatrix * vec4(position + normal * uShadow.y * 1.5, 1.0)).xyz * 0.5 + 0.5;
  vec2 margin = min(at.xy, 1.0 - at.xy);
  float strength = uShadow.x * clamp(min(margin.x, margin.y) * 40.0, 0.0, 1.0);
  return mix(1.0, texture(uShadowMap, at), strength);
}
#else
float Sunlit(vec3 position, vec3 normal) { return 1.0; }
#endif

vec3 Fogged(vec3 color, vec3 position) {
  float fog = (distance(position, uViewerPosition) - uFogRange.x) * uFogRange.y;
  return mix(color, uFogColor, clamp(fog, 0.0, 1.0));
}
)";

std::string DeclareParameters(const ShaderValues& parameters) {
  std::string text;
  for (const auto& [name, value] : parameters.all()) {
    const char* type = std::holds_alternative<float>(value)  ? "float"
                       : std::holds_alternative<Vec4>(value) ? "vec4"
                                                             : "sampler2D";
    text += fmt::format("uniform {} {};\n", type, name);
  }
  return text;
}

// `#version` has to open the source. The flags are printed as 0 or 1 so that `#if` can test them.
std::string Header(const Shader& shader, const Variant& variant) {
  return fmt::format(
      "#version 300 es\n#define JOINTS {}\n#define JOINTS_PER_ROW {}\n#define INSTANCED {:d}\n"
      "#define SHADOWS {:d}\n#define DETAILED {:d}\n#define TEXTURED {:d}\n#define FACE {}\n{}{}",
      variant.joints, kJointsPerRow, variant.instanced, variant.shadows, variant.detailed,
      variant.textured, variant.faceted ? "flat" : "", kSharedPrelude,
      DeclareParameters(shader.parameters));
}

/// Gives the compiler's message.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  // The status is not asked here: a stage that fails to compile makes linking fail, and the
  // returned log then explains why.
  glCompileShader(shader);
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // This only marks the shader, which lives on while it is attached to the program.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(const Shader& shader, const Variant& variant) : name_(glCreateProgram()) {
  const std::string header = Header(shader, variant);
  std::string log =
      AttachStage(name_, GL_VERTEX_SHADER, header + kVertexPrelude + shader.common + shader.vertex);
  log += AttachStage(name_, GL_FRAGMENT_SHADER,
                     header + kFragmentPrelude + shader.common + shader.fragment);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 2048> linkLog{};
    glGetProgramInfoLog(name_, linkLog.size(), nullptr, linkLog.data());
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(name_);
    throw Error("shader {}: {}{}", shader.name, log, linkLog.data());
  }
  ListUniforms();
}

void Program::ListUniforms() {
  // glUniform1i sets uniforms of the current program, so this one must be in use first.
  Use();
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    Uniform uniform{};
    glGetActiveUniform(name_, i, name.size(), nullptr, &uniform.count, &uniform.type, name.data());
    uniform.location = glGetUniformLocation(name_, name.data());
    uniform.name = name.data();
    // OpenGL reports an array as `name[0]`; the bracket is cut off only after the location has
    // been found.
    uniform.name = uniform.name.substr(0, uniform.name.find('['));
    if (uniform.name == "uJoints") {
      glUniform1i(uniform.location, kJointUnit);
    } else if (uniform.name == "uShadowMap") {
      glUniform1i(uniform.location, kShadowUnit);
    } else {
      uniforms_.push_back(std::move(uniform));
    }
  }
}

}  // namespace muster::gl
