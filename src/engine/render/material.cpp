/*
 * Fills a material's values from its shader's defaults and then from a JSON file, refusing a name
 * that the shader does not declare.
 */
#include "engine/render/material.h"

namespace muster {

Material::Material(Asset<Shader> shader) { SetShader(std::move(shader)); }

std::shared_ptr<Material> Material::Load(const std::string& path) {
  const std::optional<Json> data = resources::ReadJson(path, ".material");
  if (!data) return nullptr;
  auto material = std::make_shared<Material>(FromJson<Asset<Shader>>(data->At("shader")));
  for (const auto& [name, value] : (*data)["parameters"].members()) {
    if (!material->Has(name)) throw Error("material {}: its shader has no {}", path, name);
  }
  material->Read((*data)["parameters"]);
  return material;
}

void Material::SetShader(Asset<Shader> shader) {
  for (const auto& [name, value] : shader->parameters.all()) {
    // A value already set wins over the default, so a change of shader keeps it.
    if (!Has(name)) Set(name, value);
  }
  shader_ = std::move(shader);
}

}  // namespace muster
