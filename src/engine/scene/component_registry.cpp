/*
 * Keeps the factories of component classes by name and by type, so that one can be made from a
 * name in data or to match an existing component. Static initialisers fill both maps through
 * RegisterComponent; Make and MakeLike look them up.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <typeindex>

#include "engine/base/text.h"

namespace muster {
namespace {

/// Filled while the program starts, read-only after.
struct Registry {
  std::map<std::string, ComponentFactory, std::less<>> byName;
  std::map<std::type_index, ComponentFactory> byType;
};

Registry& TheRegistry() {
  // Built at the first call, so registrations from other source files find it ready in whatever
  // order their initialisers run.
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterComponent(const std::type_info& type, ComponentFactory create) {
  Registry& registry = TheRegistry();
  const auto [place, added] = registry.byName.emplace(TypeName(type), create);
  // Registering the same class twice passes, since its type is already known. A taken name with a
  // new type stops the program.
  if (!added && registry.byType.find(type) == registry.byType.end()) {
    // Two classes of one name in different namespaces: data could not tell them apart.
    std::fprintf(stderr, "two component classes are named %s\n", place->first.c_str());
    std::abort();
  }
  registry.byType.emplace(type, create);
  return true;
}

namespace component_registry {

std::unique_ptr<Component> Make(std::string_view className) {
  const Registry& registry = TheRegistry();
  const auto found = registry.byName.find(className);
  // An unknown name gives null, which the caller has to check; MakeLike throws instead.
  return found == registry.byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> MakeLike(const Component& original) {
  const Registry& registry = TheRegistry();
  // For a reference, typeid gives the dynamic type, so a subclass is looked up as itself. The
  // result is a newly made component; no fields are copied here.
  const auto found = registry.byType.find(typeid(original));
  if (found == registry.byType.end()) {
    throw Error("{} cannot be copied: its source needs REGISTER_COMPONENT({})", NameOf(original),
                NameOf(original));
  }
  return found->second();
}

std::string NameOf(const Component& component) { return TypeName(typeid(component)); }

}  // namespace component_registry
}  // namespace muster
