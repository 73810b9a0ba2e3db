#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace muster {

inline constexpr int kResultOk = 1;
inline constexpr int kResultFailed = 2;
/// The version check could not be made.
inline constexpr int kResultCheckFailed = 3;

/// How an operation that finishes later answers: data on success, a reason on failure.
using ResultCallback = std::function<void(int code, const std::string& text)>;

/// The same answer as a record.
struct CbResult {
  int code = 0;
  std::string msg;
};

/// Lines keyed by their index: "0", "1" and so on.
using IndexedLines = std::map<std::string, std::string>;

/// Every callback of the SDK layer may be absent.
template <class Signature, class... Args>
void Answer(const std::function<Signature>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace muster
