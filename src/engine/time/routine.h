#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace muster {

/// What a routine waits for. Every wait lasts at least a frame and drops its surplus, except that
/// of a physics step, which ends just after the next step, even within the frame.
struct Wait {
  enum class Kind { Frame, GameSeconds, RealSeconds, PhysicsStep, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const noexcept {}
};

Wait NextFrame();
Wait Seconds(float seconds);
/// Ignores the time scale.
Wait RealSeconds(float seconds);
Wait NextPhysicsStep();
/// Asks once a frame, from the next frame on.
Wait Until(std::function<bool()> condition);

/// Timed work, started with Component::Run. One routine may `co_await` another, which then runs
/// as a part of it. Take parameters by value, and don't write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Names one running routine or pending delayed call. An empty or stale handle is harmless.
struct TaskHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace muster
