#pragma once

namespace muster {

/// Whether the running game asks the machine to keep its screen on, as a phone game does while
/// it plays. The window carries the request out; until the game asks, the screen may sleep.
class ScreenPower {
 public:
  static void KeepOn(bool on);
  static bool kept_on();
};

}  // namespace muster
