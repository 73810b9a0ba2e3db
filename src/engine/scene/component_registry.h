#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace muster::component_registry {

/// A new component of the class registered under that name; null when there is none.
std::unique_ptr<Component> Make(std::string_view className);
/// A new component of the same class as `original`; throws when the class is not registered.
std::unique_ptr<Component> MakeLike(const Component& original);
/// The name that data gives the component's class.
std::string NameOf(const Component& component);

}  // namespace muster::component_registry
