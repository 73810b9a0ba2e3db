/*
 * Gives the physics tests their shapes, a way to step the simulation and a record of contacts.
 * `Sphere` and `Box` build on `Add`, which makes an object with one component and hands back a
 * reference to it. A test that wants to see events adds a `ContactLog` to the object, moves
 * things, calls `Steps` and reads the log with `Take`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace muster {

/// Writes down every contact its object is told of, as "enter name", "stay name" and so on.
class ContactLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  // Collisions get words of their own, "hit" and "part", so a log tells them from the trigger
  // events.
  void OnCollisionEnter(Collider& other) override { Note("hit", other); }
  void OnCollisionExit(Collider& other) override { Note("part", other); }

  /// The events since the last call, with repeated stays folded into one.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    for (const std::string& event : events_) {
      // Only a stay equal to the event just before it is dropped. "stay a", "stay a", "stay b",
      // "stay a" becomes "stay a", "stay b", "stay a", while a repeated enter or exit is kept and
      // so shows up in a test.
      if (taken.empty() || taken.back() != event || event.rfind("stay", 0) != 0) {
        taken.push_back(event);
      }
    }
    events_.clear();
    return taken;
  }

 private:
  // The inner brackets make a string first; two plain character pointers could not be added.
  void Note(const char* what, Collider& other) { events_.push_back(what + (" " + other.name())); }

  std::vector<std::string> events_;
};

class PhysicsTest : public EngineTest {
 protected:
  static constexpr int kStepsPerSecond = 50;

  template <class T>
  static T& Add(std::string name, Vec3 position, int layer = 0) {
    Ref<Object> object = Object::Create(std::move(name));
    // Position and layer are set before the component is added, so it starts out in its place.
    object->SetPosition(position);
    object->SetLayer(layer);
    return *object->AddComponent<T>();
  }
  static SphereCollider& Sphere(std::string name, Vec3 position, float radius, int layer = 0) {
    SphereCollider& sphere = Add<SphereCollider>(std::move(name), position, layer);
    sphere.SetRadius(radius);
    return sphere;
  }
  static BoxCollider& Box(std::string name, Vec3 position, Vec3 size, int layer = 0) {
    BoxCollider& box = Add<BoxCollider>(std::move(name), position, layer);
    box.SetSize(size);
    return box;
  }
  // Keeps the order and any duplicates of the colliders it is given.
  static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->name());
    return names;
  }
  /// Frames of one physics step each.
  void Steps(int count) { StepFrames(count, Time::kPhysicsStep); }

  Physics& physics() { return Physics::Instance(); }
};

}  // namespace muster
