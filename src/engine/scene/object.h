#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace muster {

class Component;

/// A node of the scene tree: a name, a pose, components and ordered children.
///
/// What awaits destruction is invisible to component and child lookups, though Refs to it stay
/// true until the frame ends.
class Object final : public Entity {
 public:
  /// A new empty object; without a parent, a root of the current scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by '/'.
  std::string path() const;
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayer(std::string_view name);

  bool active_self() const { return activeSelf_; }
  /// Active itself, under active ancestors, and no template.
  bool active_in_hierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool is_template() const;
  bool awaiting_destruction() const { return doomed_; }

  // The tree.
  Ref<Object> parent() const { return parent_; }
  Ref<Object> root();
  /// No parent makes it a root. It becomes the last child.
  void SetParent(Ref<Object> parent, bool keepWorldPose = true);
  int child_count() const { return static_cast<int>(children_.size()); }
  /// Throws when out of range.
  Ref<Object> child(int index) const;
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Object>> children() const;
  /// For engine walks that change nothing.
  const std::vector<Object*>& raw_children() const { return children_; }
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// True also for itself.
  bool IsChildOf(const Object& ancestor) const;
  /// By a path such as "Bar/Fill" or "../Title", active or not; false when there is none.
  Ref<Object> Find(std::string_view path) const;
  /// As Find, but a missing child throws an Error that names it.
  Object& Child(std::string_view path) const;
  /// The first of that name, depth first.
  Ref<Object> FindDescendant(std::string_view name) const;

  // Components, in the order they were added, found by base class.
  /// Runs the creation step at once if the object is active.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    Ref<T> added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> GetComponent() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return {};
  }
  /// A component that must be there, on this object or on the child at `path`; else it throws.
  template <class T>
  T& Require(std::string_view path = {}) const {
    const Object& holder = path.empty() ? *this : Child(path);
    if (Ref<T> found = holder.GetComponent<T>()) return *found;
    holder.ThrowNoComponent(typeid(T));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> all;
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  /// These look at the object itself first.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const Object* holder = this; holder; holder = holder->parent_) {
      if (Ref<T> found = holder->GetComponent<T>()) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (Ref<T> found = GetComponent<T>()) return found;
    for (const Object* child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    for (Component* component : ComponentsInChildren(includeInactive)) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  const std::vector<Component*>& raw_components() const { return components_; }
  std::vector<Component*> ComponentsInChildren(bool includeInactive) const;

  // The pose.
  Vec3 local_position() const { return localPosition_; }
  Quat local_rotation() const { return localRotation_; }
  Vec3 local_scale() const { return localScale_; }
  Vec3 local_euler_angles() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 position() const { return Vec3(world_matrix()[3]); }
  Quat rotation() const;
  Vec3 euler_angles() const { return EulerAngles(rotation()); }
  /// The product of the scales from the root down.
  Vec3 world_scale() const;
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  const Mat4& world_matrix() const {
    if (poseStale_) RefreshPose();
    return worldMatrix_;
  }
  /// Changes whenever the world pose may have changed.
  uint32_t pose_version() const {
    if (poseStale_) RefreshPose();
    return poseVersion_;
  }

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  /// A zero direction does nothing.
  void SetForward(Vec3 direction);
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Moves in world space.
  void MoveBy(Vec3 offset) { SetPosition(position() + offset); }
  /// These move and turn along the object's own axes.
  void Translate(Vec3 offset) { MoveBy(rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  Vec3 TransformPoint(Vec3 local) const { return Vec3(world_matrix() * Vec4(local, 1)); }
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  /// An axis of zero scale gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(rotation()) * world; }

 private:
  friend class Lifecycle;
  friend class ObjectBuilder;
  explicit Object(std::string name);

  void Attach(std::unique_ptr<Component> component);
  void MarkPoseStale();
  void RefreshPose() const;
  [[noreturn]] void ThrowNoComponent(const std::type_info& type) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool doomed_ = false;
  /// Of roots only: lives outside the scene, or outlives it.
  bool dormant_ = false;
  bool persistent_ = false;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  /// These own every child and component, also those that await destruction.
  std::vector<std::unique_ptr<Object>> ownedChildren_;
  std::vector<std::unique_ptr<Component>> ownedComponents_;

  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable bool poseStale_ = true;
  mutable uint32_t poseVersion_ = 0;
  mutable Mat4 worldMatrix_{1};
  mutable Quat worldRotation_ = kNoRotation;
};

/// Destroys at the end of the frame, or `delay` game seconds later. Harmless twice, or when false.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
void DestroyImmediate(Ref<Object> object);
void DestroyImmediate(Ref<Component> component);
void DestroyChildren(const Object& parent);

}  // namespace muster
