#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/letterbox.h"
#include "engine/platform/pointer_ids.h"
#include "engine/render/bitmap.h"

union SDL_Event;

namespace muster {

/// The desktop window that holds the game's upright screen, with a current OpenGL ES 3 context.
/// It turns the desktop's mouse, touch, wheel, keyboard and clipboard into the running world's
/// `Input`, and tells the world when the app goes to the background and back.
class Window {
 public:
  /// Sized to fit the desktop. Throws an Error that says what the machine lacks.
  explicit Window(const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Hands every waiting event to the running world. In the background it sleeps until the app
  /// comes back or is closed, so that a hidden game uses no processor; then it answers true.
  bool HandleEvents();
  bool close_requested() const { return closeRequested_; }
  /// Draws the game's last picture again, for a window that the desktop uncovers or resizes while
  /// the game stands still in the background.
  void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
  /// Minimised, hidden or without the keyboard's focus.
  bool in_background() const { return minimised_ || !focused_; }

  /// Of the window as it is now.
  Letterbox letterbox() const;
  /// What the desktop shows for the app, as in its task bar.
  void SetIcon(const Bitmap& picture);
  void SetFullScreen(bool fullScreen);
  bool full_screen() const;
  /// Shows what has been drawn since the last call.
  void Present();
  /// Keeps the desktop's screen saver and display sleep away, or lets them come again.
  void KeepScreenOn(bool on);
  bool screen_kept_on() const { return screenKeptOn_; }

 private:
  struct Handles;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandlePointer(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void UpdateBackground();

  std::unique_ptr<Handles> handles_;
  std::function<void()> redraw_;
  bool closeRequested_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool wasInBackground_ = false;
  /// The mouse and the fingers that went down on the game's screen, so that their releases
  /// belong to it.
  PointerIds pointers_;
  bool screenKeptOn_ = false;
};

}  // namespace muster
