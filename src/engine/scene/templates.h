#pragma once

#include <string_view>

#include "engine/data/json.h"
#include "engine/scene/object.h"

namespace muster {

/// The extension of baked templates.
inline constexpr std::string_view kTemplateExtension = ".template";

/// A template is an object tree outside the scene, which gets no steps. It is loaded once, so
/// changes to its name and fields show in later copies. False when missing; bad data throws an
/// Error that names the file, the object and the field.
Ref<Object> TryLoadTemplate(std::string_view path);
/// As TryLoadTemplate, but a missing one is also logged as an engine error.
Ref<Object> LoadTemplate(std::string_view path);

/// Copies a template or a live object with its name, its local pose and its listed fields; Refs
/// into the tree point into the copy. Creation steps run inside the call. A false original throws.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
/// The same, at a pose in the world.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation = kNoRotation,
                        Ref<Object> parent = {});
Ref<Object> Instantiate(std::string_view templatePath, Ref<Object> parent = {});

/// Builds live objects from a description in the templates' format. Bad data throws.
Ref<Object> BuildObject(const Json& description, Ref<Object> parent = {});

}  // namespace muster
