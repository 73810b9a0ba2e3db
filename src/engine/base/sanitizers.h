#pragma once

// Hooks into the sanitizers of the `sanitize` preset; in other builds they do nothing.
namespace muster {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MUSTER_LEAK_CHECKS 1
extern "C" void __lsan_disable();  // NOLINT(bugprone-reserved-identifier)
extern "C" void __lsan_enable();   // NOLINT(bugprone-reserved-identifier)
#endif
#endif

/// While one lives, this thread's allocations are not reported as leaks. For the set-up calls of
/// system libraries that keep memory for the life of the process where the leak checker cannot
/// see it, such as a graphics driver that is unloaded at exit.
class [[maybe_unused]] LeakCheckPause {
 public:
#ifdef MUSTER_LEAK_CHECKS
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#else
  LeakCheckPause() = default;
#endif
  LeakCheckPause(const LeakCheckPause&) = delete;
  LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace muster
