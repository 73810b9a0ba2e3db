/*
 * Builds the waits a routine can await and hands each to the scheduler, which stores where the
 * routine stopped and resumes it later.
 */
#include "engine/time/routine.h"
#include "engine/time/scheduler.h"

namespace muster {

void Wait::await_suspend(std::coroutine_handle<> routine) {
  Scheduler::Instance().Suspend(routine, *this);
}

Wait NextFrame() { return {}; }
Wait Seconds(float seconds) { return {Wait::Kind::GameSeconds, seconds, {}}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep, 0, {}}; }
// The condition is first asked in the next frame, then once a frame until it holds.
Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

}  // namespace muster
