/*
 * Runs the engine frame by frame and ends it in order. Step drives the clock, services,
 * components, routines and scene loading in a fixed sequence, so what one stage changes is there
 * for the later ones in the same frame. Services join the list when first used, and that order
 * decides both their turn within a phase and, reversed, their destruction.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_state.h"
#include "engine/time/frame_clock.h"
#include "engine/time/scheduler.h"

namespace muster {
namespace {

/// The one running world. The only mutable static of the engine: all else hangs from it.
World* running = nullptr;

}  // namespace

World::World(WorldOptions options) : options_(std::move(options)) {
  // Thrown before `running` is touched, so a failed second world leaves the first in place.
  if (running) throw Error("a world is running already");
  running = this;
}

World::~World() {
  // Objects go while the services still exist, since their last steps may use them. `running` is
  // cleared at the very end, so World::Current still works in a service's destructor.
  Lifecycle::DestroyEverything();
  // Newest first, since a service may use those made before it. Each slot empties before its
  // service goes, so that a later world makes its own.
  while (!services_.empty()) {
    // Taken off the list before it is destroyed. If its destructor makes another service, that one
    // lands at the back and this loop removes it too.
    ServiceEntry entry = std::move(services_.back());
    services_.pop_back();
    *entry.slot = nullptr;
    entry.service.reset();
  }
  running = nullptr;
}

World& World::Current() {
  if (!running) throw Error("no world is running");
  return *running;
}

World* World::Find() { return running; }

void ServiceBase::Create(ServiceBase*& slot, Factory create) {
  World& world = World::Current();
  // The service is listed only after its constructor returns. One that uses another in its
  // constructor therefore stands behind it in the list and is destroyed before it. A constructor
  // must not ask for its own Instance, as the slot is still empty.
  std::unique_ptr<ServiceBase> service = create();
  slot = service.get();
  world.services_.push_back({std::move(service), &slot});
}

// The clock comes first because the later stages read its times. Destruction waits until all steps
// of the frame are over, and the scene switch comes last, so no step sees half of each scene.
void World::Step(float realSeconds) {
  FrameClock::Instance().BeginFrame(realSeconds);
  RunPhase(Phase::Input);
  RunPhase(Phase::Network);
  scene_loading::Advance();
  Lifecycle::RunStarts();
  RunPhysicsSteps();
  RunFrameSteps();
  Lifecycle::DestroyDoomed();
  scene_loading::SwitchIfDue();
}

void World::RunFrameSteps() {
  SceneState& state = SceneState::Instance();
  // Each call is guarded on its own, so a component that throws does not keep the others from
  // their update.
  state.updates.ForEach(
      [](Component& component) { Guarded(&component, [&] { Lifecycle::CallUpdate(component); }); });
  Scheduler::Instance().RunFrame();
  for (Phase phase : {Phase::Navigation, Phase::Tweens, Phase::Animation}) RunPhase(phase);
  state.lateUpdates.ForEach([](Component& component) {
    Guarded(&component, [&] { Lifecycle::CallLateUpdate(component); });
  });
  for (Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Sound}) {
    RunPhase(phase);
  }
}

// Runs no step in a short frame and several in a long one. Physics waits are served inside the
// loop, so a routine can go on after each step, not just once a frame.
void World::RunPhysicsSteps() {
  FrameClock& clock = FrameClock::Instance();
  while (clock.TakePhysicsStep()) {
    clock.inPhysicsStep = true;
    SceneState::Instance().fixedUpdates.ForEach([](Component& component) {
      Guarded(&component, [&] { Lifecycle::CallFixedUpdate(component); });
    });
    RunPhase(Phase::Physics);
    Scheduler::Instance().RunPhysicsWaits();
    clock.inPhysicsStep = false;
  }
}

void World::RunPhase(Phase phase) {
  // By index: a service may make another while it steps.
  for (size_t i = 0; i < services_.size(); ++i) {
    // The pointer stays good if the list grows during Step, because the list holds only pointers
    // to the services. A service added meanwhile gets this phase too, since the size is read anew
    // each time.
    ServiceBase* service = services_[i].service.get();
    try {
      service->Step(phase);
    } catch (const std::exception& error) {
      LogEngineError("{}: {}", TypeName(typeid(*service)), error.what());
    }
  }
}

void World::NotifySceneUnloaded() {
  for (size_t i = 0; i < services_.size(); ++i) {
    ServiceBase* service = services_[i].service.get();
    Guarded(nullptr, [&] { service->OnSceneUnloaded(); });
  }
}

template <class F>
void World::ForEachComponent(F&& call) {
  const std::vector<Object*>& roots = SceneState::Instance().roots;
  // The calls may create or destroy objects, so this walks a copy of the roots held as Refs, which
  // turn false when their object goes. Roots added meanwhile are not visited. Activity is checked
  // just before each call, as an earlier one may have changed it.
  for (const Ref<Object>& root : std::vector<Ref<Object>>(roots.begin(), roots.end())) {
    if (!root) continue;
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
      if (component && component->object().active_in_hierarchy()) {
        Guarded(component.get(), [&] { call(*component); });
      }
    }
  }
}

void World::SetInBackground(bool inBackground) {
  ForEachComponent([&](Component& component) { component.OnApplicationPause(inBackground); });
}

void World::NotifyQuit() {
  ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace muster
