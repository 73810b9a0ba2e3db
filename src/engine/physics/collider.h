#pragma once

#include <memory>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

namespace muster {

struct ColliderBody;

/// The part of an object that physics sees: a volume on the object's layer. It moves with its
/// object and scales with it, and it is seen by queries and contacts while it is enabled on an
/// active object.
class Collider : public Component {
 public:
  enum class Shape { Sphere, Box, Capsule };

  ~Collider() override;
  void Fields(FieldList& field) override;

  Shape shape() const { return shape_; }
  /// A trigger blocks nothing; it reports what enters it, stays in it and leaves it.
  bool is_trigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// The middle of the volume in the object's own axes.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

  /// The middle of the volume in the world, as the object stands now.
  Vec3 world_center() const;
  /// Whether `point` lies inside the volume, or on its surface, as the object stands now.
  bool Contains(Vec3 point) const;

  /// A turned box around the volume, as the object stands now.
  struct Box {
    Vec3 center{0};
    Vec3 halfExtents{0};
    Quat rotation = kNoRotation;
  };
  Box bounding_box() const;

 protected:
  explicit Collider(Shape shape);
  /// A subclass calls it when its size changes.
  void Reshape();

  /// The volume's sizes in world units, for an object of world scale `scale`: a sphere's radius
  /// in x; a box's half extents; a capsule's radius in x and half its straight part in y.
  virtual Vec3 ScaledSize(Vec3 scale) const = 0;
  /// The axis, in the object's own axes, along which a capsule lies.
  virtual int axis() const { return 1; }
  /// Characters stand upright whatever their object's rotation.
  virtual bool upright() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend struct ColliderBody;

  Shape shape_;
  bool isTrigger_ = false;
  Vec3 center_{0};
  std::unique_ptr<ColliderBody> body_;
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Shape::Sphere) {}
  void Fields(FieldList& field) override;

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  Vec3 ScaledSize(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  void Fields(FieldList& field) override;

  /// The whole edge lengths, in the object's own axes.
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 protected:
  Vec3 ScaledSize(Vec3 scale) const override;

 private:
  Vec3 size_{1};
};

/// The axis of the object along which a capsule lies.
NAMED_ENUM(CapsuleAxis, X, Y, Z);

/// A cylinder with round ends. `height` counts the ends too, and is at least the diameter.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(Shape::Capsule) {}
  void Fields(FieldList& field) override;

  float radius() const { return radius_; }
  float height() const { return height_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(CapsuleAxis direction);

 protected:
  Vec3 ScaledSize(Vec3 scale) const override;
  int axis() const override { return static_cast<int>(direction_); }

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace muster
