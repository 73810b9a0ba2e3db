/*
 * Handles the tree side of an object: creation, path, activity and order among siblings. What
 * moves ownership or runs hooks is handed to Lifecycle. Walks upwards follow parent_ until it is
 * null, which marks a root; the siblings of a root are the scene's roots.
 */
#include "engine/scene/object.h"

#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_state.h"

namespace muster {

Object::Object(std::string name) : name_(std::move(name)) {}

// Defined here because the owning vectors need the complete Component, which the header only
// declares.
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  std::unique_ptr<Object> made = Lifecycle::MakeObject(std::move(name));
  Object& object = parent ? Lifecycle::AdoptAsChild(*parent, std::move(made))
                          : Lifecycle::AdoptAsRoot(std::move(made));
  // A new object starts with activeInHierarchy_ false; this switches it on unless an ancestor is
  // inactive or the tree is dormant.
  Lifecycle::RefreshActivity(object);
  return object;
}

std::string Object::path() const {
  std::vector<const std::string*> names{&name_};
  // Collected from the bottom up and read backwards: Fill, Bar, Menu becomes "Menu/Bar/Fill".
  for (const Object* above = parent_; above; above = above->parent_) names.push_back(&above->name_);
  std::string joined;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!joined.empty()) joined += '/';
    joined += **name;
  }
  return joined;
}

void Object::SetLayer(std::string_view name) { layer_ = LayerNumber(name); }

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Lifecycle::RefreshActivity(*this);
}

bool Object::is_template() const {
  const Object* top = this;
  while (top->parent_) top = top->parent_;
  // Only the root carries this flag, so the answer for a descendant has to come from the top.
  return top->dormant_;
}

Ref<Object> Object::root() {
  Object* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

Ref<Object> Object::child(int index) const {
  if (index < 0 || index >= child_count()) {
    throw Error("{} has no child {}: it has {}", path(), index, child_count());
  }
  return children_[index];
}

std::vector<Ref<Object>> Object::children() const { return {children_.begin(), children_.end()}; }

int Object::sibling_index() const {
  const std::vector<Object*>& siblings =
      parent_ ? parent_->children_ : SceneState::Instance().roots;
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  // A detached root, for instance, is not among the scene's roots and gives -1.
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = parent_ ? parent_->children_ : SceneState::Instance().roots;
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  if (found == siblings.end()) return;
  siblings.erase(found);
  // The place counts after the removal. Moving B to 2 in A B C D leaves A C D and then gives A C B
  // D; an index of 9 is cut to 3, the end.
  const int place = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + place, this);
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* above = this; above; above = above->parent_) {
    if (above == &ancestor) return true;
  }
  return false;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Lifecycle::AddComponent(*this, std::move(component));
}

[[noreturn]] void Object::ThrowNoComponent(const std::type_info& type) const {
  throw Error("{} has no {}", path(), TypeName(type));
}

}  // namespace muster
