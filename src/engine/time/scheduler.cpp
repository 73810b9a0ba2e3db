/*
 * Keeps routines and delayed calls in one list and advances them from two passes, one per frame
 * and one after physics steps. A routine runs inside Resume until a wait calls Suspend, which
 * records on the innermost entry of running_ where and for what it stopped; IsDue later decides
 * when to go on. Ending a task takes three stages: Kill marks it dead and drops its id, Release
 * destroys the routine's frame once it is off the stack, and Compact frees the Task after the
 * frame pass. Until then, references and pointers to a Task stay valid.
 */
#include "engine/time/scheduler.h"

#include "engine/time/frame_clock.h"

namespace muster {
namespace {

/// Waits that end within this many seconds of a frame end in it, so that rounding costs no frame.
constexpr double kTolerance = 1e-6;

}  // namespace

// Destroying a routine's frame may run locals that stop other tasks, so the dead flag is checked
// anew for each one.
Scheduler::~Scheduler() {
  for (const std::unique_ptr<Task>& task : order_) {
    if (!task->dead) Kill(*task);
  }
}

// Enters the task in three places: order_ owns it, tasks_ finds it by id, and the owner's list
// lets the component stop it. The reference returned survives growth of order_, since the vector
// holds pointers and not the tasks themselves.
Task& Scheduler::Add(Component* owner, MethodKey key, bool isRoutine) {
  auto task = std::make_unique<Task>();
  task->id = nextId_++;
  task->owner = owner;
  task->key = key;
  task->isRoutine = isRoutine;
  tasks_[task->id] = task.get();
  if (owner) owner->tasks_.push_back(task.get());
  return *order_.emplace_back(std::move(task));
}

// The routine runs at once, within this call, so one that ends without waiting returns a handle
// that is no longer live.
TaskHandle Scheduler::Start(Component* owner, Routine routine, MethodKey key) {
  Task& task = Add(owner, key, true);
  task.body = std::move(routine);
  task.waitingAt = task.body.handle_;
  const TaskHandle handle{task.id};
  Resume(task);
  return handle;
}

TaskHandle Scheduler::Delay(Component* owner, std::function<void()> call, MethodKey key,
                            float delay, float interval) {
  Task& task = Add(owner, key, false);
  task.call = std::move(call);
  // A negative delay counts as zero; the call still waits for a frame pass rather than running
  // here.
  task.due = FrameClock::Instance().now + std::max(delay, 0.0f);
  task.interval = interval;
  return {task.id};
}

void Scheduler::Suspend(std::coroutine_handle<> at, const Wait& wait) {
  if (running_.empty()) throw Error("a wait outside a routine that Run started");
  const FrameClock& clock = FrameClock::Instance();
  Task& task = *running_.back();
  // When one routine awaits another, this is the inner one's frame, not task.body. Resume
  // continues from it directly.
  task.waitingAt = at;
  task.wait = wait;
  task.waiting = true;
  task.waitFrame = clock.frame;
  // The start is read from the same clock that IsDue later compares with, so real waits go on
  // while game time is scaled or stopped.
  task.waitStart = wait.kind == Wait::Kind::RealSeconds ? clock.unscaledNow : clock.now;
  task.waitPhysicsSteps = clock.physicsSteps;
}

void Scheduler::Resume(Task& task) {
  // Cleared first, so that finding it set after resume() means that the routine reached a new
  // wait.
  task.waiting = false;
  running_.push_back(&task);
  task.waitingAt.resume();
  running_.pop_back();
  // The outermost frame tells whether the whole routine is over; waitingAt may belong to an inner
  // one.
  const Routine::Handle root = task.body.handle_;
  if (root && root.done()) {
    if (std::exception_ptr failure = root.promise().failure) {
      Component* owner = task.owner;
      Guarded(owner, [&] { std::rethrow_exception(failure); });
    }
    Kill(task);
  } else if (task.dead) {
    // Kill found the routine on running_ and left its frame alone. It has now stopped at a wait
    // and can be destroyed.
    Release(task);
  } else if (!task.waiting) {
    LogEngineError("a routine of {} awaited something other than a wait",
                   task.owner ? task.owner->object().path() : "the world");
    Kill(task);
  }
}

void Scheduler::Call(Task& task) {
  if (task.interval > 0) {
    // Counts from the due time and not from now, so lateness does not add up. With an interval of
    // 0.1 and a call due at 1.0 but made at 1.35, the next is due at 1.1, and the backlog is
    // worked off at one call a frame.
    task.due += task.interval;
  } else {
    task.dead = true;  // before the call, which may ask whether it is still pending
    tasks_.erase(task.id);
  }
  Guarded(task.owner, task.call);
  if (task.dead) Release(task);
}

bool Scheduler::IsDue(const Task& task) const {
  const FrameClock& clock = FrameClock::Instance();
  if (!task.isRoutine) return clock.now + kTolerance >= task.due;
  // A wait lasts at least until the next frame, even for zero seconds or a condition that already
  // holds.
  if (!task.waiting || clock.frame <= task.waitFrame) return false;
  switch (task.wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameSeconds:
      return clock.now - task.waitStart + kTolerance >= task.wait.seconds;
    case Wait::Kind::RealSeconds:
      return clock.unscaledNow - task.waitStart + kTolerance >= task.wait.seconds;
    case Wait::Kind::Condition:
      return task.wait.condition();
    case Wait::Kind::PhysicsStep:
      // RunPhysicsWaits resumes these, not the frame pass.
      return false;
  }
  return false;
}

void Scheduler::RunFrame() {
  // What starts during the pass waits for the next frame.
  const size_t count = order_.size();
  // Goes by index, as a routine or call may add tasks and make order_ reallocate.
  for (size_t i = 0; i < count; ++i) {
    Task& task = *order_[i];
    if (task.dead) continue;
    bool due = false;
    try {
      due = IsDue(task);
    } catch (const std::exception&) {
      ReportException(task.owner);  // a condition that throws would throw every frame
      Kill(task);
      continue;
    }
    if (!due) continue;
    if (task.isRoutine) {
      Resume(task);
    } else {
      Call(task);
    }
  }
  // Dead tasks are freed here, after the loop, because freeing them sooner would shift the indexes
  // and could destroy a call still running.
  Compact();
}

void Scheduler::RunPhysicsWaits() {
  const int64_t steps = FrameClock::Instance().physicsSteps;
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Task& task = *order_[i];
    if (task.dead || !task.waiting || task.wait.kind != Wait::Kind::PhysicsStep) continue;
    // A wait begun when the count was 5 goes on once it is 6. Dead tasks stay in order_ until the
    // next frame pass.
    if (steps > task.waitPhysicsSteps) Resume(task);
  }
}

void Scheduler::Stop(TaskHandle handle) {
  const auto found = tasks_.find(handle.id);
  if (found != tasks_.end()) Kill(*found->second);
}

void Scheduler::Stop(Component& owner, MethodKey key, bool routines) {
  // Walks a copy, since Release erases from owner.tasks_. Killing one task may end another in the
  // copy; killing that again does no harm.
  for (Task* task : std::vector<Task*>(owner.tasks_)) {
    if (task->isRoutine == routines && task->key == key) Kill(*task);
  }
}

void Scheduler::StopRoutinesOf(Component& owner) {
  for (Task* task : std::vector<Task*>(owner.tasks_)) {
    if (task->isRoutine) Kill(*task);
  }
}

void Scheduler::StopAllOf(Component& owner) {
  for (Task* task : std::vector<Task*>(owner.tasks_)) {
    Kill(*task);
    // A routine now running is not released by Kill and would keep pointing at the owner after
    // this call, so the link is cut here.
    task->owner = nullptr;
  }
  owner.tasks_.clear();
}

bool Scheduler::HasAny(const Component& owner, MethodKey key, bool routines) const {
  return std::any_of(owner.tasks_.begin(), owner.tasks_.end(), [&](const Task* task) {
    // A dead task can still be listed: a routine stopped while it runs, or a single call being
    // made right now.
    return !task->dead && task->isRoutine == routines && task->key == key;
  });
}

void Scheduler::Kill(Task& task) {
  task.dead = true;
  // From here on its handle is no longer live, even if the routine has yet to reach its next wait.
  tasks_.erase(task.id);
  // A routine on the stack ends when it next waits; its frame cannot go while it runs.
  if (std::find(running_.begin(), running_.end(), &task) == running_.end()) Release(task);
}

void Scheduler::Release(Task& task) {
  task.dead = true;
  tasks_.erase(task.id);
  if (task.owner) std::erase(task.owner->tasks_, &task);
  // The links to the owner go before the frame does, so code run by the frame's destruction no
  // longer finds this task there.
  task.owner = nullptr;
  Routine ended = std::move(task.body);  // its frame goes last, as its locals may stop others
  // The call and the wait's condition stay until the task is compacted away: either may be the
  // very code that ended it, still running.
}

void Scheduler::Compact() {
  std::erase_if(order_, [](const std::unique_ptr<Task>& task) { return task->dead; });
}

}  // namespace muster
