/*
 * A second thread sleeps until a frame begins, then until its deadline, and ends the process if
 * that frame is still running.
 */
#include "playtest/watchdog.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace muster::playtest {

// `watcher_` is declared last, so the thread starts after the state it reads is initialized.
FrameWatchdog::FrameWatchdog(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)), watcher_([this] { Watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  watcher_.join();
}

void FrameWatchdog::BeginFrame(int64_t frame) {
  {
    const std::lock_guard lock(mutex_);
    inFrame_ = true;
    frame_ = frame;
    began_ = std::chrono::steady_clock::now();
  }
  changed_.notify_all();
}

void FrameWatchdog::EndFrame() {
  // Needs no notify, as the watcher wakes by the deadline and rechecks.
  const std::lock_guard lock(mutex_);
  inFrame_ = false;
}

void FrameWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!ending_) {
    if (!inFrame_) {
      changed_.wait(lock);
      continue;
    }
    const int64_t watched = frame_;
    // When frame 8 follows 7, the loop takes 8's deadline; successive frames need different
    // numbers for this.
    if (changed_.wait_until(lock, began_ + kLongestFrame,
                            [&] { return ending_ || !inFrame_ || frame_ != watched; })) {
      continue;
    }
    const char* note = stallNote_;
    std::fputs(fmt::format("FAIL stalled: frame {} has run for {} s{}\nplaytest: stalled\n",
                           watched, kLongestFrame.count(), note ? note : "")
                   .c_str(),
               stdout);
    std::fflush(stdout);
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
    // Skips destructors and may leave stdio unflushed, hence the `fflush` above.
    std::_Exit(1);
  }
}

}  // namespace muster::playtest
