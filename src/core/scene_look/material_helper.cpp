/*
 * Values are gathered into a fresh set and handed to the renderer in one go.
 */
#include "core/scene_look/material_helper.h"

#include "engine/render/drawable.h"

namespace muster {

void MaterialHelper::GUPInstanceSetFloats(const std::vector<ShaderFloat>& floats,
                                          MaterialRenderer& renderer) {
  // Floats that should hold together must come in one call, since a later call, also one for a
  // colour, drops them.
  ShaderValues values;
  for (const ShaderFloat& value : floats) values.SetFloat(value.idShader, value.valFloat);
  renderer.SetValues(std::move(values));
}

void MaterialHelper::GUPInstanceSetColor(std::string_view name, Color color,
                                         MaterialRenderer& renderer) {
  ShaderValues values;
  values.SetColor(name, color);
  renderer.SetValues(std::move(values));
}

}  // namespace muster
