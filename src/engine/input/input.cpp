/*
 * Turns events queued between frames into input state that holds still for a frame. The Queue
 * methods append closures; Step, in the input phase, clears what belonged to the last frame and
 * then runs the closures in order until one answers false. That one and those behind it stay
 * queued for the next Step, so quick changes spread over several frames instead of being lost. The
 * static readers see the result, while the clipboard bypasses the queue.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/build.h"

namespace muster {

bool Input::DeveloperKeyPressed(Key key) {
  if constexpr (!kDevelopmentBuild) return false;
  return KeyPressed(key);
}

Vec2 Input::key_axes() {
  const auto axis = [](Key positive, Key positiveToo, Key negative, Key negativeToo) {
    const float toward = KeyHeld(positive) || KeyHeld(positiveToo) ? 1.0f : 0.0f;
    const float away = KeyHeld(negative) || KeyHeld(negativeToo) ? 1.0f : 0.0f;
    return toward - away;
  };
  // Opposite keys cancel: D with A gives 0. W with D gives (1, 1), which the division below turns
  // into about (0.71, 0.71), so a diagonal is no longer than a straight push.
  const Vec2 axes{axis(Key::D, Key::Right, Key::A, Key::Left),
                  axis(Key::W, Key::Up, Key::S, Key::Down)};
  if (axes.x == 0 && axes.y == 0) return Vec2{0};
  return axes / Length(axes);
}

void Input::SetClipboard(std::string text) {
  Input& input = Instance();
  input.clipboard_ = std::move(text);
  if (input.onClipboardSet) input.onClipboardSet(input.clipboard_);
}

const Pointer* Input::FindPointer(int id) {
  for (const Pointer& pointer : Instance().pointers_) {
    // The primary pointer stays listed at rest, so being found is not enough.
    if (pointer.id == id) return pointer.held || pointer.released ? &pointer : nullptr;
  }
  return nullptr;
}

bool Input::any_pointer_pressed() {
  return std::ranges::any_of(Instance().pointers_, &Pointer::pressed);
}

Pointer& Input::PointerOf(int id) {
  // The binary search needs the list sorted by id, and inserting at this place keeps it so. An
  // insertion can move the elements, so references and addresses taken earlier may no longer hold.
  auto place = std::ranges::lower_bound(pointers_, id, {}, &Pointer::id);
  if (place == pointers_.end() || place->id != id) place = pointers_.insert(place, Pointer{id});
  return *place;
}

void Input::QueuePointerMove(Vec2 position, int pointer) {
  queue_.push_back([this, position, pointer] {
    Pointer& moved = PointerOf(pointer);
    // Adds up over the frame: moves from x 10 to 15 and then 12 give a delta of 2.
    moved.delta += position - moved.position;
    moved.position = position;
    return true;
  });
}

void Input::QueuePointerButton(Vec2 position, bool down, int pointer) {
  QueuePointerMove(position, pointer);
  queue_.push_back([this, down, pointer] {
    Pointer& changed = PointerOf(pointer);
    if (down == changed.held) return true;
    // A change of the button that already changed this frame waits for the next.
    if (changed.pressed || changed.released) return false;
    changed.held = down;
    (down ? changed.pressed : changed.released) = true;
    return true;
  });
}

void Input::QueueWheel(float notches) {
  queue_.push_back([this, notches] {
    wheel_ += notches;
    return true;
  });
}

void Input::QueueKey(Key key, bool down) {
  queue_.push_back([this, key, down] {
    const int index = ToInt(key);
    if (held_[index] == down) return true;
    // For a key that was up, down, up and down queued together take three frames, one change in
    // each.
    if (changed_[index]) return false;
    held_[index] = down;
    changed_[index] = true;
    if (down) pressed_[index] = true;
    return true;
  });
}

void Input::QueueKeyRepeat(Key key) {
  queue_.push_back([this, key] {
    const int index = ToInt(key);
    if (!held_[index]) return true;
    if (pressed_[index]) return false;
    // changed_ stays unset, so a release can still follow in the same frame.
    pressed_[index] = true;
    return true;
  });
}

void Input::QueueText(std::string text) {
  queue_.push_back([this, text = std::move(text)] {
    typed_ += text;
    return true;
  });
}

void Input::QueueReleaseAll() {
  for (int index = 0; index < ToInt(Key::Count); ++index) {
    QueueKey(static_cast<Key>(index), false);
  }
  queue_.push_back([this] {
    bool waits = false;
    for (Pointer& pointer : pointers_) {
      // When the event runs again next frame, pointers it already let go are skipped here.
      if (!pointer.held) continue;
      if (pointer.pressed) {
        waits = true;
        continue;
      }
      pointer.held = false;
      pointer.released = true;
    }
    return !waits;
  });
}

void Input::Step(Phase phase) {
  if (phase != Phase::Input) return;
  // Fingers that were lifted last frame are gone; the primary pointer stays where it was.
  std::erase_if(pointers_, [](const Pointer& pointer) {
    return pointer.id != kPrimaryPointer && !pointer.held;
  });
  for (Pointer& pointer : pointers_) {
    pointer.delta = Vec2{0};
    pointer.pressed = pointer.released = false;
  }
  wheel_ = 0;
  // held_ is not reset: a key stays down until its release is applied.
  pressed_.reset();
  changed_.reset();
  typed_.clear();
  // Events apply in order; the first that must wait holds back all after it.
  size_t applied = 0;
  while (applied < queue_.size() && queue_[applied]()) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

}  // namespace muster
