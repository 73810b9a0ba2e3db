#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>

#include "engine/data/fields.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace muster {

class Collider;
struct Task;

/// Identifies a member function, so that its routines and delayed calls can be stopped by name.
struct MethodKey {
  std::array<uintptr_t, 2> words{};

  MethodKey() = default;
  template <class M, class C>
  MethodKey(M C::*method) : words(std::bit_cast<decltype(words)>(method)) {}
  bool operator==(const MethodKey&) const = default;
};

/// Behaviour attached to an object. Override the steps you need; a subclass's step replaces its
/// base's. A class that templates or copies hold needs `REGISTER_COMPONENT(Name);` in its source.
class Component : public Entity {
 public:
  Component();
  ~Component() override;

  /// The fields that templates set and copies carry. Call the base class's first.
  virtual void Fields(FieldList&) {}
  virtual void Actions(ActionList&) {}

  Object& object() const { return *object_; }
  const std::string& name() const { return object_->name(); }
  Vec3 position() const { return object_->position(); }
  Vec3 forward() const { return object_->forward(); }
  template <class T>
  Ref<T> GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  T& Require(std::string_view path = {}) const {
    return object_->Require<T>(path);
  }

  /// A disabled component gets no steps, but takes calls and keeps its routines.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool active_and_enabled() const { return running_; }

  /// Runs a routine to its first wait. It ends with the object's deactivation or destruction;
  /// on an inactive object nothing starts.
  template <class C, class... Parameters, class... Args>
  TaskHandle Run(Routine (C::*method)(Parameters...), Args&&... args) {
    static_assert((!std::is_reference_v<Parameters> && ...), "a routine takes values");
    return StartRoutine((static_cast<C*>(this)->*method)(std::forward<Args>(args)...), method);
  }
  TaskHandle Run(Routine routine) { return StartRoutine(std::move(routine), {}); }
  /// Stops every routine of that member function. One that stops itself runs on to its next wait.
  void Stop(MethodKey routine);
  /// Stops a routine or cancels a delayed call.
  void Stop(TaskHandle task);
  void StopAllRoutines();
  bool IsRunning(MethodKey routine) const;
  bool IsRunning(TaskHandle task) const;

  /// Calls after `delay` game seconds. Calls stack, survive deactivation, and die with the object.
  template <class C, class R>
  TaskHandle Invoke(R (C::*method)(), float delay) {
    return InvokeRepeating(method, delay, 0);
  }
  TaskHandle Invoke(std::function<void()> call, float delay);
  template <class C, class R>
  TaskHandle InvokeRepeating(R (C::*method)(), float delay, float interval) {
    return Schedule([this, method] { (static_cast<C*>(this)->*method)(); }, method, delay,
                    interval);
  }
  void CancelInvoke(MethodKey method);
  void CancelAllInvokes();
  bool IsInvoking(MethodKey method) const;

  /// Wraps a callback that something longer-lived will hold: it does nothing once this is gone.
  template <class F>
  auto WhileAlive(F call) {
    return [self = AnyRef(this), call = std::move(call)](auto&&... args) mutable {
      if (self) call(std::forward<decltype(args)>(args)...);
    };
  }

  /// Contacts, sent by physics to the components of both objects.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionExit(Collider&) {}
  /// The app went to the background or came back; the app is about to end.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  /// The creation step: inside the call that instantiates or adds it, or else when its object
  /// first becomes active. It runs for a disabled component too.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before its first frame; callers set data between the creation and this.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Also at scene unload, but only if Awake has run.
  virtual void OnDestroy() {}

  // For engine components. These also run on templates and inactive objects.
  /// Its fields were read from data, but no Ref is filled yet. It may add children. Not for copies.
  virtual void OnLoaded() {}
  /// The tree read from data is whole and every Ref is filled: throw if something is wrong.
  virtual void Validate() {}
  /// The tree that holds it was built or copied and has its parent, or it was added to an object.
  /// Parents come first, and all of these precede any Awake.
  virtual void OnAttached() {}
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}

 private:
  friend class Lifecycle;
  friend class Object;
  friend class ObjectBuilder;
  friend class Scheduler;
  template <class, class>
  friend class Singleton;
  friend void ReportException(const Component* culprit);

  // Private, so that no override calls them: reaching one takes the component off that step's list.
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void BeforeAwake() {}

  TaskHandle StartRoutine(Routine routine, MethodKey key);
  TaskHandle Schedule(std::function<void()> call, MethodKey key, float delay, float interval);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  /// Bit sets of the frame steps that it overrides, as far as known, and whose lists hold it.
  uint8_t wantedSteps_ = 0xff;
  uint8_t listedSteps_ = 0;
  std::vector<Task*> tasks_;
};

/// Logs the exception being handled as an engine error, with the culprit's path.
void ReportException(const Component* culprit);

/// Calls into game code: what it throws is logged, and the frame goes on. The culprit may end
/// itself in the call.
template <class F>
void Guarded(const Component* culprit, F&& call) {
  const AnyRef alive(culprit);
  try {
    call();
  } catch (const std::exception&) {
    ReportException(alive ? culprit : nullptr);
  }
}

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(const std::type_info& type, ComponentFactory create);

#define MUSTER_JOIN_TOKENS(a, b) a##b
#define MUSTER_UNIQUE_NAME(prefix, line) MUSTER_JOIN_TOKENS(prefix, line)
/// Makes a component class known to data by its name without namespaces, and lets it be copied.
#define REGISTER_COMPONENT(Class)                                                               \
  [[maybe_unused]] static const bool MUSTER_UNIQUE_NAME(kRegistered, __LINE__) =                \
      ::muster::RegisterComponent(typeid(Class), []() -> std::unique_ptr<::muster::Component> { \
        return std::make_unique<Class>();                                                       \
      })

namespace detail {
/// Takes the first that `accepts` of the object at the path and its components.
void ReadRef(AnyRef& ref, const Json& data, ReadContext& context, const std::type_info& type,
             bool (*accepts)(Entity&));
Json WriteRef(const AnyRef& ref);
}  // namespace detail

template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& ref, const Json& data, ReadContext& context) {
    detail::ReadRef(ref, data, context, typeid(T),
                    [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; });
  }
  static Json Write(const Ref<T>& ref) { return detail::WriteRef(ref); }
  static void Remap(Ref<T>& ref, const RefRemapper& remap) { remap(ref); }
};

}  // namespace muster
