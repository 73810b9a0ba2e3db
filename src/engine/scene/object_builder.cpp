/*
 * Builds object trees from JSON in two phases. Build makes a root, applies properties and
 * component fields and goes down into the children, but only collects references to other
 * entities, since their targets may not exist yet. Finish then resolves these references and
 * validates the components that were read. It belongs after the Build calls of all roots that
 * refer to each other, and while those roots still live, because holders are kept as plain
 * pointers. The names in places_ follow the descent and locate errors.
 */
#include "engine/scene/object_builder.h"

#include "engine/base/text.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

// The first letter alone tells components from properties. An empty key counts as a property and
// fails there as unknown.
bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// "AudioSource#2" is the second AudioSource.
std::pair<std::string, int> SplitComponentKey(std::string_view key) {
  const size_t hash = key.find('#');
  if (hash == std::string_view::npos) return {std::string(key), 1};
  const std::optional<int> ordinal = ParseInt(key.substr(hash + 1));
  if (!ordinal || *ordinal < 1) throw Error("\"{}\" has no valid number after '#'", key);
  return {std::string(key.substr(0, hash)), *ordinal};
}

Component* NthOfClass(const Object& object, std::string_view className, int ordinal) {
  for (Component* component : object.raw_components()) {
    // The ordinal drops only on a match, as && stops before it otherwise. For the classes
    // AudioSource, Light, AudioSource and ordinal 2, it becomes 1 at the first, stays 1 at the
    // second and reaches 0 at the third.
    if (component_registry::NameOf(*component) == className && --ordinal == 0) return component;
  }
  return nullptr;
}

/// The objects named `name` nearest below `scope`, breadth first; two at one depth are an error.
Object* NearestBelow(const Object& scope, const std::string& name) {
  // Each round handles one depth, while `next` gathers the depth below. The scope itself is not
  // compared, so callers test its name themselves.
  std::vector<Object*> level(scope.raw_children());
  while (!level.empty()) {
    std::vector<Object*> matches;
    std::vector<Object*> next;
    for (Object* object : level) {
      if (object->name() == name) matches.push_back(object);
      next.insert(next.end(), object->raw_children().begin(), object->raw_children().end());
    }
    if (matches.size() > 1) {
      throw Error("\"{}\" is ambiguous: {} and {} are equally near", name, matches[0]->path(),
                  matches[1]->path());
    }
    // A match ends the search, so objects of the same name further down do not make it ambiguous.
    if (!matches.empty()) return matches.front();
    level = std::move(next);
  }
  return nullptr;
}

}  // namespace

ObjectBuilder::ObjectBuilder(std::string source) : source_(std::move(source)) {}

void ObjectBuilder::Fail(std::string_view what) const {
  throw Error("{}: {}: {}", source_, Join(places_, "/"), what);
}

std::unique_ptr<Object> ObjectBuilder::Build(const Json& description, std::string_view name) {
  std::unique_ptr<Object> root = MakeObject(description, name);
  // A dormant root works out as inactive, so the tree wakes no components while it is being built.
  Lifecycle::SetDormant(*root, true);
  roots_.push_back(root.get());
  // Taken from the object, since a "name" in the description wins over the argument.
  places_.push_back(root->name());
  Describe(*root, description);
  places_.pop_back();
  return root;
}

std::unique_ptr<Object> ObjectBuilder::MakeObject(const Json& description, std::string_view name) {
  if (!description.is_object()) Fail(fmt::format("\"{}\" is no object", name));
  std::unique_ptr<Object> object;
  if (const Json* from = description.Find("template")) {
    const Ref<Object> original = TryLoadTemplate(from->AsString());
    if (!original) Fail(fmt::format("no template \"{}\"", from->AsString()));
    // The copy is only the starting point: Describe later applies the rest of the same description
    // on top of it.
    object = Copy(*original);
  } else {
    object = Lifecycle::MakeObject({});
  }
  const Json* named = description.Find("name");
  object->SetName(named ? named->AsString() : std::string(name));
  return object;
}

void ObjectBuilder::Describe(Object& object, const Json& description) {
  std::vector<Component*> made;
  for (const auto& [key, value] : description.members()) {
    if (key == "template" || key == "name" || key == "children" || key == "attach") continue;
    if (IsComponentKey(key)) {
      DescribeComponent(object, key, value, made);
    } else {
      SetProperty(object, key, value);
    }
  }
  // Runs after all keys, so OnLoaded sees every property and component whatever their order in the
  // data, and before the children, so that descriptions can refine children it creates. Components
  // that were there already, such as those of a template copy, are left out.
  for (Component* component : made) {
    try {
      component->OnLoaded();
    } catch (const Error& error) {
      Fail(fmt::format("{}: {}", component_registry::NameOf(*component), error.what()));
    }
  }
  if (const Json* children = description.Find("children")) DescribeChildren(object, *children);
}

void ObjectBuilder::SetProperty(Object& object, const std::string& key, const Json& value) {
  try {
    if (key == "active") {
      // Sets the bare flag; SetActive would refresh the activity in the middle of the build.
      Lifecycle::SetRawActive(object, FromJson<bool>(value));
    } else if (key == "tag") {
      object.SetTag(value.AsString());
    } else if (key == "layer") {
      value.is_integer() ? object.SetLayer(value.AsInt()) : object.SetLayer(value.AsString());
    } else if (key == "position") {
      object.SetLocalPosition(FromJson<Vec3>(value));
    } else if (key == "rotation") {
      object.SetLocalEulerAngles(FromJson<Vec3>(value));
    } else if (key == "scale") {
      object.SetLocalScale(FromJson<Vec3>(value));
    } else {
      // Thrown inside the try, so the handler below adds the key and the place.
      throw Error("unknown key");
    }
  } catch (const Error& error) {
    Fail(fmt::format("{}: {}", key, error.what()));
  }
}

void ObjectBuilder::DescribeComponent(Object& object, const std::string& key, const Json& fields,
                                      std::vector<Component*>& made) {
  try {
    const auto [className, ordinal] = SplitComponentKey(key);
    // On a copy with one AudioSource, the key "AudioSource" changes that one, while
    // "AudioSource#2" finds no second and adds it.
    Component* component = NthOfClass(object, className, ordinal);
    if (!component) {
      std::unique_ptr<Component> fresh = component_registry::Make(className);
      if (!fresh) throw Error("unknown component");
      // Attached before its fields are read, because ReadFields asks the component for its object.
      component = &Lifecycle::AttachQuietly(object, std::move(fresh));
      made.push_back(component);
    }
    ReadFields(*component, fields, Join(places_, "/") + ": " + key);
  } catch (const Error& error) {
    Fail(fmt::format("{}: {}", key, error.what()));
  }
}

void ObjectBuilder::ReadFields(Component& component, const Json& fields, std::string place) {
  // Null stands for a component without any settings. The values are copied, since "enabled" is
  // erased below and the description must stay as it is.
  Json values = fields.is_null() ? Json::MakeObject() : fields;
  if (const Json* enabled = values.Find("enabled")) {
    Lifecycle::SetRawEnabled(component, FromJson<bool>(*enabled));
    values.Erase("enabled");
  }
  FieldList list;
  component.Fields(list);
  ReadContext context;
  context.strict = true;
  Object* holder = &component.object();
  // The place is stored with each reference because places_ will have moved on by the time Finish
  // reports an error.
  context.resolveLater = [this, holder, place = std::move(place)](
                             const std::string& path, std::function<void(Entity&)> assign) {
    refs_.push_back({holder, path, std::move(assign), place});
  };
  list.Read(values, context);
  read_.push_back(component);
}

void ObjectBuilder::DescribeChildren(Object& parent, const Json& children) {
  if (children.is_array()) {
    for (const Json& child : children.items()) {
      const Json* name = child.Find("name");
      if (!name) Fail("a child in a list needs a name");
      DescribeChild(parent, child, name->AsString());
    }
    return;
  }
  if (!children.is_object()) Fail("children must be a map of names or a list");
  for (const auto& [name, child] : children.members()) DescribeChild(parent, child, name);
}

void ObjectBuilder::DescribeChild(Object& parent, const Json& description, std::string_view name) {
  places_.emplace_back(name);
  // A child that a template or a loaded component made already takes the description on top.
  Ref<Object> child;
  // A description with a template skips this search and so adds a new child even beside one of the
  // same name.
  if (!description.Has("template")) {
    const auto& existing = parent.raw_children();
    const auto found = std::find_if(existing.begin(), existing.end(),
                                    [&](const Object* object) { return object->name() == name; });
    if (found != existing.end()) child = *found;
  }
  if (!child) child = Lifecycle::AdoptAsChild(parent, MakeObject(description, name));
  Describe(*child, description);
  if (const Json* attach = description.Find("attach")) {
    // The child has been described under `parent` and now moves below the named descendant.
    // Release must come first to hand over ownership. Its local pose is not converted, so the
    // described position counts from the new holder.
    const Ref<Object> holder = parent.FindDescendant(attach->AsString());
    if (!holder || holder == child) Fail(fmt::format("no \"{}\" to attach to", attach->AsString()));
    Lifecycle::AdoptAsChild(*holder, Lifecycle::Release(*child));
  }
  places_.pop_back();
}

void ObjectBuilder::Finish() {
  for (PendingRef& ref : refs_) {
    try {
      Entity* target = Resolve(*ref.holder, ref.path);
      if (!target) throw Error("no object \"{}\"", ref.path);
      ref.assign(*target);
    } catch (const Error& error) {
      throw Error("{}: {}: {}", source_, ref.place, error.what());
    }
  }
  refs_.clear();
  // Validation waits until the references are assigned, so Validate can look at them. The exchange
  // empties read_, and a second Finish checks only what was read since.
  for (const Ref<Component>& component : std::exchange(read_, {})) {
    if (!component) continue;
    try {
      component->Validate();
    } catch (const Error& error) {
      throw Error("{}: {}: {}: {}", source_, component->object().path(),
                  component_registry::NameOf(*component), error.what());
    }
  }
}

Entity* ObjectBuilder::Resolve(Object& holder, const std::string& path) const {
  if (path == ".") return &holder;
  // Tested before the slash, so that a template name may contain one. "template:Doors/Iron" passes
  // on "Doors/Iron", while "Bar/Fill" and ".." are paths from the holder and a plain name is
  // searched for outwards.
  if (path.starts_with(kTemplatePrefix)) {
    return TryLoadTemplate(std::string_view(path).substr(kTemplatePrefix.size())).get();
  }
  if (Contains(path, "/") || path == "..") return holder.Find(path).get();
  return FindByName(holder, path);
}

Entity* ObjectBuilder::FindByName(Object& holder, const std::string& name) const {
  const Object* top = &holder;
  // The scope widens one ancestor at a time, so a match below the holder wins over one elsewhere
  // in its tree. An ancestor's own name is tested after everything below it.
  for (Object* scope = &holder; scope; scope = scope->parent().get()) {
    if (Object* found = NearestBelow(*scope, name)) return found;
    if (scope != &holder && scope->name() == name) return scope;
    top = scope;
  }
  // The other roots of a scene built together.
  for (Object* root : roots_) {
    // `top` has ended as the root of the holder's tree, which the loop above has searched. The
    // other roots are tried in the order they were built, and the first hit wins.
    if (root == top) continue;
    if (root->name() == name) return root;
    if (Object* found = NearestBelow(*root, name)) return found;
  }
  // Finish turns this null into an error that names the path.
  return nullptr;
}

}  // namespace muster
