#pragma once

#include <memory>
#include <string>

#include "engine/render/shader.h"

namespace muster {

/// A shader with values for its parameters. A loaded material is shared by all who name it.
class Material : public ShaderValues {
 public:
  explicit Material(Asset<Shader> shader);

  static std::shared_ptr<Material> Load(const std::string& path);

  Asset<Material> Clone() const { return std::make_shared<Material>(*this); }

  const Asset<Shader>& shader() const { return shader_; }
  /// Keeps the values it has, and takes the new shader's defaults for the rest.
  void SetShader(Asset<Shader> shader);

 private:
  Asset<Shader> shader_;
};

}  // namespace muster
