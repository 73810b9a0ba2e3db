#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"
#include "engine/time/routine.h"

namespace muster {

/// A running routine or a pending delayed call, owned by a component or, without one, the world.
struct Task {
  uint64_t id = 0;
  Component* owner = nullptr;
  MethodKey key;
  bool isRoutine = false;
  bool dead = false;

  // A routine: its outermost frame, and where and for what it waits.
  Routine body;
  std::coroutine_handle<> waitingAt;
  bool waiting = false;
  Wait wait;
  int64_t waitFrame = 0;
  double waitStart = 0;
  int64_t waitPhysicsSteps = 0;

  // A delayed call, in game seconds.
  std::function<void()> call;
  double due = 0;
  float interval = 0;
};

/// Runs routines and delayed calls: it resumes each when its wait is over.
class Scheduler : public Service<Scheduler> {
 public:
  ~Scheduler() override;

  /// Runs the routine to its first wait.
  TaskHandle Start(Component* owner, Routine routine, MethodKey key);
  /// An `interval` above 0 repeats the call.
  TaskHandle Delay(Component* owner, std::function<void()> call, MethodKey key, float delay,
                   float interval);
  /// For Wait: the running routine waits at `at`.
  void Suspend(std::coroutine_handle<> at, const Wait& wait);

  void Stop(TaskHandle task);
  void Stop(Component& owner, MethodKey key, bool routines);
  void StopRoutinesOf(Component& owner);
  void StopAllOf(Component& owner);
  bool IsLive(TaskHandle task) const { return tasks_.contains(task.id); }
  bool HasAny(const Component& owner, MethodKey key, bool routines) const;

  /// Resumes what waited for a frame or for seconds, and makes the calls that are due.
  void RunFrame();
  /// Resumes what waited for a physics step, just after one.
  void RunPhysicsWaits();

 private:
  Task& Add(Component* owner, MethodKey key, bool isRoutine);
  bool IsDue(const Task& task) const;
  void Resume(Task& task);
  void Call(Task& task);
  void Kill(Task& task);
  void Release(Task& task);
  void Compact();

  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Task>> order_;
  std::unordered_map<uint64_t, Task*> tasks_;
  /// The routines being resumed, innermost last.
  std::vector<Task*> running_;
};

}  // namespace muster
