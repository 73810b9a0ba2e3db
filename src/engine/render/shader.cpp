/*
 * Reads a shader from its JSON resource, giving null when there is no data.
 */
#include "engine/render/shader.h"

namespace muster {

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
  std::optional<Json> data = resources::ReadJson(path, ".shader");
  if (!data) return nullptr;
  auto shader = std::make_shared<Shader>();
  shader->name = path;
  shader->parameters.Read((*data)["parameters"]);
  // The parameters are read separately and are no part of `Fields`, so they are taken out before
  // the general reader sees the rest.
  data->Erase("parameters");
  ReadJson(*data, *shader, true);
  return shader;
}

void Shader::Fields(FieldList& field) {
  field("common", common)("vertex", vertex)("fragment", fragment)("blend", blend);
  field("depth_test", depthTest)("depth_write", depthWrite)("cull", cull)("repeat", repeat);
  field("lod", lod);
}

}  // namespace muster
