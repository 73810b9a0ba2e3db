/*
 * Puts shaders, textures and meshes into OpenGL's state for the next draw, making their GPU copies
 * on demand. `UseShader` finds or builds the program, sets blending and depth, then fills each
 * uniform from the given values, binding textures to successive units. `BindMesh` selects a vertex
 * array holding the mesh's buffers and inputs. The copies live in three caches keyed by the
 * engine's own objects, and `DropUnused` thins all three.
 */
#include "engine/render/gl/device.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/render/shared_corners.h"

namespace muster::gl {
namespace {

void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  const auto set = [](GLenum source, GLenum target) {
    // Alpha has its own factors, the same in every mode, so the target gathers coverage: 0.5 drawn
    // over 0.5 gives 0.75.
    glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  };
  if (blend == Blend::Alpha) set(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Premultiplied) set(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Additive) set(GL_ONE, GL_ONE);
  if (blend == Blend::Multiply) set(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
}

// The first source that has the name wins, so the caller's order decides which values override
// which. Null sources are skipped.
const ShaderValue* FindValue(std::initializer_list<const ShaderValues*> sources,
                             std::string_view name) {
  for (const ShaderValues* source : sources) {
    if (const ShaderValue* value = source ? source->Find(name) : nullptr) return value;
  }
  return nullptr;
}

/// A uniform without a value of its kind becomes zero.
void SetNumbers(const Program::Uniform& uniform, const ShaderValue* value) {
  // `get_if` gives null for a null `value` as well as for another kind, so a missing value falls
  // through to the zeros below.
  if (const auto* matrix = std::get_if<Mat4>(value)) {
    glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(*matrix));
    return;
  }
  if (const auto* array = std::get_if<std::vector<Vec4>>(value); array && !array->empty()) {
    glUniform4fv(uniform.location, std::min(uniform.count, GLint(array->size())),
                 &array->front().x);
    return;
  }
  // A single float fills all four numbers, and the uniform's type decides how many are sent: 0.5
  // reaches a vec3 as (0.5, 0.5, 0.5).
  Vec4 numbers(0);
  if (const auto* number = std::get_if<float>(value)) numbers = Vec4(*number);
  if (const auto* vector = std::get_if<Vec4>(value)) numbers = *vector;
  if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, 1, &numbers.x);
  if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &numbers.x);
  if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &numbers.x);
  if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &numbers.x);
}

}  // namespace

void SetInput(GLuint input, int components, GLenum type, size_t stride, size_t offset,
              bool normalised) {
  glEnableVertexAttribArray(input);
  // The offset counts from the start of the buffer now bound to GL_ARRAY_BUFFER, and the setting
  // is stored in the bound vertex array, so both must be bound before this call. Normalised bytes
  // reach the shader as 0 to 1, with 255 as 1.
  glVertexAttribPointer(input, components, type, normalised && type != GL_FLOAT, GLsizei(stride),
                        reinterpret_cast<const void*>(offset));
}

bool Device::UseShader(const Shader& shader, const Variant& variant,
                       std::initializer_list<const ShaderValues*> sources,
                       const Texture* mainTexture) {
  const Program* program = FindProgram(shader, variant);
  // Leaves before any state changes, so on false the previous program and settings are still in
  // force.
  if (!program) return false;
  program->Use();
  SetBlend(shader.blend);
  Switch(GL_DEPTH_TEST, shader.depthTest);
  Switch(GL_CULL_FACE, shader.cull);
  glDepthMask(shader.depthWrite);

  GLint unit = kFirstMaterialUnit;
  for (const Program::Uniform& uniform : program->uniforms()) {
    const ShaderValue* value = FindValue(sources, uniform.name);
    if (uniform.type != GL_SAMPLER_2D) {
      SetNumbers(uniform, value);
      continue;
    }
    const auto* texture = std::get_if<Asset<Texture>>(value);
    const bool replaced = mainTexture && uniform.name == "_MainTex";
    // `mainTexture` goes before any value named `_MainTex`. A sampler left without a texture gets
    // the white one.
    BindTexture(replaced ? mainTexture : texture ? texture->get() : nullptr, unit);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      // Wrapping belongs to the texture, not the shader, so it is set at each use: another shader
      // may have left the same texture with the other mode. It acts on the unit that `BindTexture`
      // has just made active.
      glTexParameteri(GL_TEXTURE_2D, axis, shader.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glUniform1i(uniform.location, unit++);
  }
  return true;
}

const Program* Device::FindProgram(const Shader& shader, const Variant& variant) {
  Programs& programs = programs_.Get(shader, [](Programs& stale) { stale.clear(); });
  // The entry exists before the build is tried. If that throws, it stays null, so a broken variant
  // is logged once and not rebuilt at every draw, until the entries are cleared.
  const auto [entry, isNew] = programs.try_emplace(variant);
  if (isNew) {
    try {
      entry->second = std::make_unique<Program>(shader, variant);
    } catch (const std::runtime_error& error) {
      LogEngineError("{}", error.what());
    }
  }
  return entry->second.get();
}

void Device::BindTexture(const Texture* texture, GLint unit) {
  const Texture& source = texture ? *texture : white_;
  // The unit must be chosen before the lookup: an upload binds the texture too, and would
  // otherwise displace the one on whichever unit was active.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(source, [&](TextureName& name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.width(), source.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, source.bitmap().pixels.data());
    // Only after the upload, since the smaller levels are computed from the full picture.
    if (source.has_mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(source.has_mipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                GL_CLAMP_TO_EDGE);
  }));
}

void Device::BindMesh(const Mesh& mesh) {
  const MeshCopy& current = meshes_.Get(mesh, [&](MeshCopy& copy) {
    // The vertex array comes first because it records the index buffer and the inputs set below.
    // Binding it alone then brings them all back for a draw.
    glBindVertexArray(copy.layout);
    if (mesh.faceted()) {
      // With what follows from its normals read flat, it needs about a third of the corners.
      const CornerList shared = ShareCorners(mesh.vertices(), mesh.indices());
      Upload(GL_ARRAY_BUFFER, copy.vertices, shared.vertices, GL_STATIC_DRAW);
      Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, shared.indices, GL_STATIC_DRAW);
    } else {
      Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices(), GL_STATIC_DRAW);
      Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices(), GL_STATIC_DRAW);
    }
    SetInput(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetInput(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetInput(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetInput(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Joints are indices and must arrive as whole numbers, so they are not normalised; the weights
    // beside them are bytes read as 0 to 1.
    SetInput(kJoints, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joints), false);
    SetInput(kWeights, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, weights));
  });
  glBindVertexArray(current.layout);
}

void Device::DropUnused() {
  meshes_.DropUnused();
  textures_.DropUnused();
  programs_.DropUnused();
}

}  // namespace muster::gl
