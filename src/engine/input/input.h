#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/math/vector.h"
#include "engine/scene/service.h"

namespace muster {

/// The screen as the game sees it, whatever the window's size. The origin is the bottom left.
inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;

/// Keys by their place on the keyboard. Escape is the back key; Shift and Control stand for
/// either of the pair.
NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Enter,
           Escape, Backspace, Tab, Space, Right, Left, Down, Up, Home, End, Delete, Shift, Control,
           Count);

/// One finger on the screen, or the mouse. Id 0 is the primary pointer: the mouse, or the finger
/// that went down while no other was down; further fingers take the lowest free id above it.
struct Pointer {
  int id = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  bool held = false;
  bool pressed = false;
  bool released = false;
};

/// The pointers and the keyboard, steady for the length of a frame. The window, or a test in its
/// place, queues events; a press and its release of one pointer are never seen in the same frame.
class Input : public Service<Input> {
 public:
  static constexpr int kPrimaryPointer = 0;

  /// The primary pointer.
  static Vec2 pointer() { return Primary().position; }
  static Vec2 pointer_delta() { return Primary().delta; }
  static bool pointer_held() { return Primary().held; }
  static bool pointer_pressed() { return Primary().pressed; }
  static bool pointer_released() { return Primary().released; }
  /// Every pointer that is held or was let go of this frame, and the primary one; by id.
  static const std::vector<Pointer>& pointers() { return Instance().pointers_; }
  /// Null for a pointer that is neither held nor was let go of this frame.
  static const Pointer* FindPointer(int id);
  /// Some pointer went down this frame.
  static bool any_pointer_pressed();
  /// Notches this frame; positive is away from the user.
  static float wheel() { return Instance().wheel_; }

  static bool KeyHeld(Key key) { return Instance().held_[ToInt(key)]; }
  static bool KeyPressed(Key key) { return Instance().pressed_[ToInt(key)]; }
  /// Never true outside a development build.
  static bool DeveloperKeyPressed(Key key);
  /// WASD and the arrows as a stick: length 1, or exactly zero at rest.
  static Vec2 key_axes();
  /// What was typed or pasted this frame, as UTF-8.
  static const std::string& typed_text() { return Instance().typed_; }

  static const std::string& clipboard() { return Instance().clipboard_; }
  static void SetClipboard(std::string text);

  void QueuePointerMove(Vec2 position, int pointer = kPrimaryPointer);
  void QueuePointerButton(Vec2 position, bool down, int pointer = kPrimaryPointer);
  void QueueWheel(float notches);
  void QueueKey(Key key, bool down);
  /// A held key that the keyboard repeats is pressed again, and stays held.
  void QueueKeyRepeat(Key key);
  void QueueText(std::string text);
  /// Lets go of every key and every pointer.
  void QueueReleaseAll();
  /// The window passes the game's clipboard on to the desktop.
  std::function<void(const std::string&)> onClipboardSet;

  void Step(Phase phase) override;

 private:
  /// Applies one event; answers false if it must wait for the next frame.
  using Event = std::function<bool()>;

  static const Pointer& Primary() { return Instance().pointers_.front(); }
  Pointer& PointerOf(int id);

  std::vector<Event> queue_;
  /// The primary pointer first, always there; the others by id.
  std::vector<Pointer> pointers_{Pointer{}};
  float wheel_ = 0;
  std::bitset<ToInt(Key::Count)> held_;
  std::bitset<ToInt(Key::Count)> pressed_;
  /// Keys pressed or released this frame.
  std::bitset<ToInt(Key::Count)> changed_;
  std::string typed_;
  std::string clipboard_;
};

}  // namespace muster
