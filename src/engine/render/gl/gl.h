#pragma once

// Only sources of this folder and the renderer include this.

#include <GLES3/gl3.h>

#include <utility>

namespace muster::gl {

/// Owns the name of one OpenGL object.
template <void (*Make)(GLsizei, GLuint*), void (*Drop)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { Make(1, &name_); }
  ~Name() { Drop(1, &name_); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

/// Sets how the bound texture is read.
inline void SetSampling(GLenum minFilter, GLenum magFilter, GLenum wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(magFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
}

template <class Items>
void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(items.size() * sizeof(items[0])), items.data(), usage);
}

/// The vertex inputs, as the shader prelude numbers them.
enum Input : GLuint {
  kPosition,
  kNormal,
  kUv,
  kColor,
  kJoints,
  kWeights,
  kLocal,
  kEffect,
  kInstance,  ///< five in a row
};

/// Texture units with a fixed use; a material's textures follow.
enum Unit : GLint { kJointUnit, kShadowUnit, kFirstMaterialUnit };

inline constexpr int kJointsPerRow = 256;

}  // namespace muster::gl
