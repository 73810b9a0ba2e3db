/*
 * Turns Ref fields into JSON paths and back. Reading either hands the path to the tree builder for
 * later or loads a template at once; both ways end in Pick, which chooses the object or one of its
 * components to suit the Ref's type.
 */
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace muster::detail {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

/// The object itself if it fits, else its first component that does.
AnyRef Pick(Entity& found, bool (*accepts)(Entity&), const std::type_info& type) {
  // What was found must be an Object; the cast throws for anything else.
  auto& object = dynamic_cast<Object&>(found);
  if (accepts(object)) return AnyRef(&object);
  for (Component* component : object.raw_components()) {
    if (accepts(*component)) return AnyRef(component);
  }
  throw Error("{} has no {}", object.path(), TypeName(type));
}

}  // namespace

void ReadRef(AnyRef& ref, const Json& data, ReadContext& context, const std::type_info& type,
             bool (*accepts)(Entity&)) {
  ref = AnyRef();
  if (data.is_null()) return;
  const std::string& path = data.AsString();
  if (path.empty()) return;
  // Holds the Ref by reference, so the field must stay at its address until a deferred assign has
  // run.
  auto assign = [&ref, accepts, &type](Entity& found) { ref = Pick(found, accepts, type); };
  // Checked first, so during a build even a template path goes to the resolver.
  if (context.resolveLater) {
    context.resolveLater(path, assign);
  } else if (path.starts_with(kTemplatePrefix)) {
    const Ref<Object> original = TryLoadTemplate(path.substr(kTemplatePrefix.size()));
    if (!original) throw Error("no template \"{}\"", path.substr(kTemplatePrefix.size()));
    assign(*original);
  } else {
    throw Error("\"{}\" names an object, but no tree is being built", path);
  }
}

Json WriteRef(const AnyRef& ref) {
  Entity* target = ref.entity();
  if (!target) return {};
  // Only the object's path is written; reading it back picks the first component that fits.
  if (auto* component = dynamic_cast<Component*>(target)) return component->object().path();
  return static_cast<Object*>(target)->path();
}

}  // namespace muster::detail
