#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/sanitizers.h"
#include "engine/input/input.h"
#include "engine/platform/pointer_ids.h"
#include "engine/render/gl/gl.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

/// The share of the desktop's height that a new window takes, leaving room for the panels.
constexpr float kDesktopShare = 0.9f;
/// The smallest window that still shows the game readably.
constexpr int kMinimumHeight = 480;
constexpr int kDepthBits = 24;

std::optional<Key> KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(ToInt(Key::A) + (code - SDL_SCANCODE_A));
  }
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
    return static_cast<Key>(ToInt(Key::Digit1) + (code - SDL_SCANCODE_1));
  }
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::Control;
    default:
      return std::nullopt;
  }
}

/// The window's starting size: upright, as tall as the desktop allows.
SDL_Rect FitToDesktop() {
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const int height = std::max(kMinimumHeight, RoundToInt(usable.h * kDesktopShare));
  const int width =
      std::min(usable.w > 0 ? usable.w : kScreenWidth, height * kScreenWidth / kScreenHeight);
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
}

[[noreturn]] void Fail(std::string_view what) { throw Error("{}: {}", what, SDL_GetError()); }

bool IsOpenGlEs3() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

Input& WorldInput() { return Input::Instance(); }

/// The centre of the pixel that the desktop names by its corner.
Vec2 PointOf(int x, int y) { return {float(x) + 0.5f, float(y) + 0.5f}; }

}  // namespace

/// Lets go of what was made, also when the window's making fails halfway.
struct Window::Handles {
  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  ~Handles() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title) : handles_(std::make_unique<Handles>()) {
  // SDL's desktop bus and the GL driver keep some set-up memory until exit.
  const LeakCheckPause systemLibraries;
  // The same EGL as the window-less context, on every desktop that offers it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Each finger is a pointer of its own; none doubles as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("The game cannot open a window");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  const SDL_Rect place = FitToDesktop();
  handles_->window = SDL_CreateWindow(
      title.c_str(), place.x, place.y, place.w, place.h,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!handles_->window) Fail("The game cannot open a window with OpenGL ES 3");
  SDL_SetWindowMinimumSize(handles_->window, kMinimumHeight * kScreenWidth / kScreenHeight,
                           kMinimumHeight);

  handles_->context = SDL_GL_CreateContext(handles_->window);
  if (!handles_->context || !IsOpenGlEs3()) {
    throw Error(
        "This machine's graphics driver offers no OpenGL ES 3.0, which the game needs to draw "
        "({})",
        handles_->context ? "an older version was given" : SDL_GetError());
  }
  // Waiting for the screen's refresh saves power; the frame loop still caps the rate.
  if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  SDL_StartTextInput();
  // SDL keeps the screen on from its start; the game asks for that itself once it runs.
  SDL_EnableScreenSaver();
  LogInfo("Window {}x{} with {}", place.w, place.h,
          reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() = default;

bool Window::HandleEvents() {
  Input& input = WorldInput();
  if (!input.onClipboardSet) {
    input.onClipboardSet = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // Asleep in the background: each event may bring the app back or close it.
  bool slept = false;
  while (in_background() && !closeRequested_ && SDL_WaitEvent(&event)) {
    slept = true;
    Handle(event);
  }
  return slept;
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event);
      break;
    case SDL_TEXTINPUT:
      WorldInput().QueueText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      HandlePointer(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event);
      break;
    default:
      break;
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (in_background() && !minimised_ && redraw_) redraw_();
      break;
    default:
      break;
  }
  UpdateBackground();
}

void Window::UpdateBackground() {
  const bool background = in_background();
  if (background == std::exchange(wasInBackground_, background)) return;
  if (background) {
    // Keys let go of while the window cannot see them would stay held for good.
    WorldInput().QueueReleaseAll();
    pointers_.Clear();
  }
  World::Current().SetInBackground(background);
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_KeyboardEvent& key = event.key;
  const bool down = event.type == SDL_KEYDOWN;
  if (down && key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT)) {
    if (!key.repeat) SetFullScreen(!full_screen());
    return;
  }
  if (down && key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
    if (char* pasted = SDL_GetClipboardText()) {
      if (*pasted) WorldInput().QueueText(pasted);
      SDL_free(pasted);
    }
    return;
  }
  const std::optional<Key> game = KeyOf(key.keysym.scancode);
  if (!game) return;
  if (key.repeat) {
    // Held down, the keys that edit text go on doing so, as everywhere else; the others are
    // held, not repeated, and the arrows go on steering as they repeat.
    if (*game == Key::Backspace || *game == Key::Delete || *game == Key::Left ||
        *game == Key::Right) {
      WorldInput().QueueKeyRepeat(*game);
    }
    return;
  }
  WorldInput().QueueKey(*game, down);
}

void Window::HandlePointer(const SDL_Event& event) {
  const Letterbox box = letterbox();
  Input& input = WorldInput();
  // Touches come as finger events; SDL's copies of them as the mouse are not a second pointer.
  const Uint32 mouse = event.type == SDL_MOUSEMOTION  ? event.motion.which
                       : event.type == SDL_MOUSEWHEEL ? event.wheel.which
                                                      : event.button.which;
  if (mouse == SDL_TOUCH_MOUSEID) return;
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      // A mouse that is up hovers as the primary pointer, unless fingers hold the screen.
      const std::optional<int> id =
          pointers_.empty() ? Input::kPrimaryPointer : pointers_.Find(PointerIds::kMouse);
      if (id) input.QueuePointerMove(box.ToScreen(PointOf(event.motion.x, event.motion.y)), *id);
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 at = PointOf(event.button.x, event.button.y);
      // A press on a bar beside the game touches nothing.
      if (event.button.button != SDL_BUTTON_LEFT || !box.Covers(at)) break;
      if (const std::optional<int> id = pointers_.Press(PointerIds::kMouse)) {
        input.QueuePointerButton(box.ToScreen(at), true, *id);
      }
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (const std::optional<int> id = pointers_.Release(PointerIds::kMouse)) {
        input.QueuePointerButton(box.ToScreen(PointOf(event.button.x, event.button.y)), false, *id);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                            : event.wheel.preciseY;
      input.QueueWheel(notches);
      break;
    }
    default:
      break;
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  int width = 0, height = 0;
  SDL_GetWindowSize(handles_->window, &width, &height);
  // A finger's place is a share of the window's size.
  const Vec2 at{finger.x * float(width), finger.y * float(height)};
  const Letterbox box = letterbox();
  Input& input = WorldInput();
  const int64_t source = finger.fingerId;
  switch (event.type) {
    case SDL_FINGERDOWN:
      if (!box.Covers(at)) break;
      if (const std::optional<int> id = pointers_.Press(source)) {
        input.QueuePointerButton(box.ToScreen(at), true, *id);
      }
      break;
    case SDL_FINGERMOTION:
      if (const std::optional<int> id = pointers_.Find(source)) {
        input.QueuePointerMove(box.ToScreen(at), *id);
      }
      break;
    case SDL_FINGERUP:
      if (const std::optional<int> id = pointers_.Release(source)) {
        input.QueuePointerButton(box.ToScreen(at), false, *id);
      }
      break;
    default:
      break;
  }
}

Letterbox Window::letterbox() const {
  int drawableWidth = 0, drawableHeight = 0, width = 0, height = 0;
  SDL_GL_GetDrawableSize(handles_->window, &drawableWidth, &drawableHeight);
  SDL_GetWindowSize(handles_->window, &width, &height);
  return Letterbox({drawableWidth, drawableHeight}, {width, height});
}

void Window::SetIcon(const Bitmap& picture) {
  // Rgba is laid out byte by byte, whatever the machine's byte order.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.width * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(handles_->window, surface);
  SDL_FreeSurface(surface);
}

void Window::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(handles_->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::full_screen() const {
  return (SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::KeepScreenOn(bool on) {
  if (on == screenKeptOn_) return;
  screenKeptOn_ = on;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

}  // namespace muster
