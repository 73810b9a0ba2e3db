#pragma once

#include <memory>
#include <string>

#include "engine/render/gpu_resource.h"
#include "engine/render/shader_values.h"

namespace muster {

NAMED_ENUM(Blend, Opaque, Alpha, Premultiplied, Additive, Multiply);

/// A program for the graphics card, with the state it draws in and its parameters' defaults.
struct Shader : GpuResource {
  static std::shared_ptr<Shader> Load(const std::string& path);
  void Fields(FieldList& field);

  std::string name;
  std::string common, vertex, fragment;  ///< GLSL
  Blend blend = Blend::Opaque;
  bool depthTest = true;
  bool depthWrite = true;
  bool cull = true;
  bool repeat = false;  ///< whether textures tile beyond 0..1
  int lod = 0;          ///< the lowest level of detail at which DETAILED is 1
  ShaderValues parameters;
};

}  // namespace muster
