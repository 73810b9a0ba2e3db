#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/render/gl/gl.h"

namespace muster {
struct Shader;
}

namespace muster::gl {

/// What a shader is compiled for. Each is a macro in its source.
struct Variant {
  int joints = 0;  ///< for each vertex: 0, 1 or 4
  bool instanced = false;
  bool shadows = false;
  bool detailed = false;
  bool textured = false;
  /// The mesh's faces are flat: what the `FACE` varyings carry comes from one corner a triangle.
  bool faceted = false;

  auto operator<=>(const Variant&) const = default;
};

/// One variant of a shader, compiled and linked.
class Program {
 public:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    GLint count;
  };

  /// Throws with the compiler's message.
  Program(const Shader& shader, const Variant& variant);
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name_); }
  /// Those that take their values by name.
  const std::vector<Uniform>& uniforms() const { return uniforms_; }

 private:
  void ListUniforms();

  GLuint name_;
  std::vector<Uniform> uniforms_;
};

}  // namespace muster::gl
