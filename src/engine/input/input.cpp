#include "engine/input/input.h"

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

void Input::QueuePointerMove(Vec2 position) {
  queue_.push_back([this, position] {
    pointerDelta_ += position - pointer_;
    pointer_ = position;
    return true;
  });
}

void Input::QueuePointerButton(Vec2 position, bool down) {
  QueuePointerMove(position);
  queue_.push_back([this, down] {
    if (down == pointerHeld_) return true;
    // A change of the button that already changed this frame waits for the next.
    if (pointerPressed_ || pointerReleased_) return false;
    pointerHeld_ = down;
    (down ? pointerPressed_ : pointerReleased_) = true;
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
    if (changed_[index]) return false;
    held_[index] = down;
    changed_[index] = true;
    if (down) pressed_[index] = true;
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
    if (!pointerHeld_) return true;
    if (pointerPressed_) return false;
    pointerHeld_ = false;
    pointerReleased_ = true;
    return true;
  });
}

void Input::Step(Phase phase) {
  if (phase != Phase::Input) return;
  pointerDelta_ = Vec2{0};
  pointerPressed_ = pointerReleased_ = false;
  wheel_ = 0;
  pressed_.reset();
  changed_.reset();
  typed_.clear();
  // Events apply in order; the first that must wait holds back all after it.
  size_t applied = 0;
  while (applied < queue_.size() && queue_[applied]()) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

}  // namespace muster
