#pragma once

#include <memory>
#include <typeinfo>

namespace muster {

/// The points of a frame at which services work, in their order.
enum class Phase {
  Input,
  Network,
  /// After every FixedUpdate of a physics step; none or several times a frame.
  Physics,
  // After Update, delayed calls and routines.
  Navigation,
  Tweens,
  Animation,
  // After LateUpdate.
  Cameras,
  Effects,
  Layout,
  Sound,
};

class ServiceBase {
 public:
  ServiceBase() = default;
  virtual ~ServiceBase() = default;
  ServiceBase(const ServiceBase&) = delete;
  ServiceBase& operator=(const ServiceBase&) = delete;

  /// Called at every phase of every frame once the service exists.
  virtual void Step(Phase) {}
  /// The old scene's objects are gone and the new one's are not made yet.
  virtual void OnSceneUnloaded() {}

 protected:
  using Factory = std::unique_ptr<ServiceBase> (*)();
  /// `slot` points at the service for as long as the running world holds it.
  static void Create(ServiceBase*& slot, Factory create);
};

/// State or a facility that needs no object. It is made at its first use and lasts as long as the
/// world, outliving every object: `class Tweens : public Service<Tweens>`.
template <class T>
class Service : public ServiceBase {
 public:
  static T& Instance() {
    if (!slot_)
      Create(slot_, []() -> std::unique_ptr<ServiceBase> { return std::make_unique<T>(); });
    return static_cast<T&>(*slot_);
  }
  /// Null before its first use.
  static T* Find() { return static_cast<T*>(slot_); }

 private:
  static inline ServiceBase* slot_ = nullptr;
};

}  // namespace muster
