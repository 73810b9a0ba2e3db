/*
 * Connects a component to the lifecycle, which keeps the lists of its frame steps, and to the
 * scheduler, which runs its routines and delayed calls. Both kinds of task share tasks_ and are
 * told apart by a flag, so that stopping one kind leaves the other running. Stopping or asking by
 * method uses Find and does nothing without a scheduler, while starting uses Instance.
 */
#include "engine/scene/component.h"

#include "engine/base/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_state.h"
#include "engine/time/scheduler.h"

namespace muster {

Component::Component() = default;

Component::~Component() {
  // The lifecycle forgets a component before deleting it; this covers trees that were never live.
  if (listedSteps_ != 0 && SceneState::Find()) {
    for (StepBit step : {kUpdateBit, kFixedUpdateBit, kLateUpdateBit})
      Lifecycle::Unlist(*this, step);
  }
  if (!tasks_.empty()) {
    // The tasks were started with this component as their owner, so they must not outlast it.
    if (Scheduler* scheduler = Scheduler::Find()) scheduler->StopAllOf(*this);
  }
}

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }

TaskHandle Component::StartRoutine(Routine routine, MethodKey key) {
  // The caller gets an empty handle when nothing starts. Schedule checks only doomed_, which is
  // why delayed calls can be made on an inactive object.
  if (doomed_ || !object_ || !object_->active_in_hierarchy()) return {};
  return Scheduler::Instance().Start(this, std::move(routine), key);
}

void Component::Stop(MethodKey routine) {
  // The last argument selects the kind of task: true for routines, false for delayed calls.
  if (Scheduler* scheduler = Scheduler::Find()) scheduler->Stop(*this, routine, true);
}

void Component::Stop(TaskHandle task) {
  Scheduler* scheduler = Scheduler::Find();
  // IsRunning searches only this component's tasks, so a handle of another component, or of a task
  // already dead, is ignored.
  if (!scheduler || !IsRunning(task)) return;
  scheduler->Stop(task);
}

void Component::StopAllRoutines() {
  if (Scheduler* scheduler = Scheduler::Find()) scheduler->StopRoutinesOf(*this);
}

bool Component::IsRunning(MethodKey routine) const {
  const Scheduler* scheduler = Scheduler::Find();
  return scheduler && scheduler->HasAny(*this, routine, true);
}

bool Component::IsRunning(TaskHandle task) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const Task* mine) { return mine->id == task.id && !mine->dead; });
}

TaskHandle Component::Invoke(std::function<void()> call, float delay) {
  // This call has no method key, so the handle returned is what identifies it. The interval 0
  // means that it does not repeat.
  return Schedule(std::move(call), {}, delay, 0);
}

TaskHandle Component::Schedule(std::function<void()> call, MethodKey key, float delay,
                               float interval) {
  if (doomed_) return {};
  return Scheduler::Instance().Delay(this, std::move(call), key, delay, interval);
}

void Component::CancelInvoke(MethodKey method) {
  if (Scheduler* scheduler = Scheduler::Find()) scheduler->Stop(*this, method, false);
}

void Component::CancelAllInvokes() {
  // Walks over a copy, because stopping a task may change tasks_ during the loop.
  for (Task* task : std::vector<Task*>(tasks_)) {
    if (!task->isRoutine) Scheduler::Instance().Stop(TaskHandle{task->id});
  }
}

bool Component::IsInvoking(MethodKey method) const {
  const Scheduler* scheduler = Scheduler::Find();
  return scheduler && scheduler->HasAny(*this, method, false);
}

// Reaching a base step means that the class does not override it: it leaves that list for good.
void Component::Update() {
  // All bits of wantedSteps_ start set, so a step counts as overridden until a call lands here.
  // Clearing the bit records the finding beyond the current listing.
  wantedSteps_ &= ~kUpdateBit;
  Lifecycle::Unlist(*this, kUpdateBit);
}

void Component::FixedUpdate() {
  wantedSteps_ &= ~kFixedUpdateBit;
  Lifecycle::Unlist(*this, kFixedUpdateBit);
}

void Component::LateUpdate() {
  wantedSteps_ &= ~kLateUpdateBit;
  Lifecycle::Unlist(*this, kLateUpdateBit);
}

void ReportException(const Component* culprit) {
  std::string what = "an unknown exception";
  try {
    // Rethrows the current exception to learn its type. This works only while one is being
    // handled, as in the catch block of Guarded; elsewhere it would end the program.
    throw;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  // The path needs an object, so a component without one is named by its type alone.
  if (!culprit) {
    LogEngineError("{}", what);
  } else if (!culprit->object_) {
    LogEngineError("{}: {}", TypeName(typeid(*culprit)), what);
  } else {
    LogEngineError("{} ({}): {}", culprit->object().path(), TypeName(typeid(*culprit)), what);
  }
}

}  // namespace muster
