#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace muster::gl {

/// Keeps a `Copy` on the graphics card for each resource that has been drawn and still lives.
template <class Copy>
class ResourceCache {
 public:
  /// Calls `renew(copy)` first when the resource is new or has changed.
  Copy& Get(const GpuResource& resource, auto renew) {
    Entry& entry = entries_[resource.revision().get()];
    if (entry.revision != *resource.revision()) {
      entry.source = resource.revision();
      entry.revision = *resource.revision();
      renew(entry.copy);
    }
    return entry.copy;
  }

  void DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<uint64_t> source;  ///< also keeps the key's address from being used again
    uint64_t revision = 0;
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries_;
};

/// Makes meshes, textures and shaders current, uploading or compiling them on first use.
class Device {
 public:
  /// Sets the shader's program and drawing state. Each uniform takes its value from the first of
  /// `sources` that has its name (null ones are skipped); `mainTexture` goes before them all.
  /// False when the shader does not compile, which is reported once.
  bool UseShader(const Shader& shader, const Variant& variant,
                 std::initializer_list<const ShaderValues*> sources,
                 const Texture* mainTexture = nullptr);
  void BindMesh(const Mesh& mesh);
  void DropUnused();

 private:
  struct MeshCopy {
    VertexArray layout;
    Buffer vertices, indices;
  };
  using Programs = std::map<Variant, std::unique_ptr<Program>>;

  const Program* FindProgram(const Shader& shader, const Variant& variant);
  void BindTexture(const Texture* texture, GLint unit);

  ResourceCache<MeshCopy> meshes_;
  ResourceCache<TextureName> textures_;
  ResourceCache<Programs> programs_;
  Texture white_{Bitmap(1, 1, Rgba{})};
};

/// Feeds a vertex input from the bound buffer.
void SetInput(GLuint input, int components, GLenum type, size_t stride, size_t offset,
              bool normalised = true);

}  // namespace muster::gl
