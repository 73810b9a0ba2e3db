#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace muster {

/// Gives the desktop's pointers (the mouse, each finger on a touch screen) the game's pointer ids:
/// the primary id 0 to a pointer that goes down while none is down, and the lowest free id above
/// it to any other.
class PointerIds {
 public:
  /// The desktop's own name for the mouse; fingers are named by their touch device.
  static constexpr int64_t kMouse = -1;

  /// A pointer that went down. Answers nothing when it is down already.
  std::optional<int> Press(int64_t source);
  std::optional<int> Find(int64_t source) const;
  /// A pointer that went up. Answers nothing when it was not down.
  std::optional<int> Release(int64_t source);
  void Clear() { held_.clear(); }
  bool empty() const { return held_.empty(); }

 private:
  struct Held {
    int64_t source;
    int id;
  };
  std::vector<Held> held_;
};

}  // namespace muster
