#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace muster::playtest {

/// Ends the process when one frame runs for too long, since a frame that never ends cannot be
/// failed from inside: it prints the fault and the summary, removes the data folder and exits 1.
class FrameWatchdog {
 public:
  static constexpr std::chrono::seconds kLongestFrame{60};

  explicit FrameWatchdog(std::filesystem::path dataFolder);
  ~FrameWatchdog();
  FrameWatchdog(const FrameWatchdog&) = delete;
  FrameWatchdog& operator=(const FrameWatchdog&) = delete;

  void BeginFrame(int64_t frame);
  void EndFrame();

  /// Text that goes on the line of a stall's fault, such as what led up to it; it must stay
  /// readable for the rest of the process, and may change at any time but during a frame.
  static void SetStallNote(const char* note) { stallNote_ = note; }

 private:
  void Watch();

  std::filesystem::path dataFolder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool inFrame_ = false;
  bool ending_ = false;
  int64_t frame_ = 0;
  std::chrono::steady_clock::time_point began_;
  std::thread watcher_;
  static inline std::atomic<const char*> stallNote_ = nullptr;
};

}  // namespace muster::playtest
