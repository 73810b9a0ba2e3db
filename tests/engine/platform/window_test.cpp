// Drives the real window under a virtual X display with the desktop's own mouse and keyboard.

#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <thread>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr std::string_view kTitle = "Window under test";
constexpr float kPatience = 5;
constexpr float kFocusSettleSeconds = 0.1f;
/// How near a click must land, in the game's pixels: a window pixel is some 1.4 of them.
constexpr float kClickTolerance = 1.5f;

bool HaveProgram(const char* name) {
  return std::system(fmt::format("command -v {} >/dev/null 2>&1", name).c_str()) == 0;
}

/// The output of a command, without its last line break.
std::string Output(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    pclose(pipe);
  }
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

/// An X server of its own, for the length of a test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int numbers[2];
    if (pipe(numbers) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(numbers[0]);
      // Its notes on display numbers that others hold are no concern of the test.
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);
      const std::string descriptor = std::to_string(numbers[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1600x1000x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(numbers[1]);
    std::string number;
    char c;
    while (read(numbers[0], &c, 1) == 1 && c != '\n') number += c;
    close(numbers[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  /// Empty when the server did not start.
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    display_ = std::make_unique<VirtualDisplay>();
    ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display_->name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    window_ = std::make_unique<Window>(std::string(kTitle));
    id_ = Output(fmt::format("xdotool search --sync --name '^{}$' | head -1", kTitle));
    ASSERT_FALSE(id_.empty());
    // No window manager gives the focus, so the test does; it also makes the window wider than
    // the game, so that bars stand at its sides.
    Xdotool("windowfocus --sync {}", id_);
    Xdotool("windowsize --sync {} 1000 700", id_);
    ASSERT_TRUE(Pump([&] { return window_->letterbox().viewport().x > 0; }));
    // A click in the moment that the window takes the focus only focuses it.
    Pump([] { return false; }, kFocusSettleSeconds);
  }

  void TearDown() override {
    window_.reset();
    display_.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  template <class... Args>
  void Xdotool(fmt::format_string<Args...> format, Args&&... args) {
    const std::string command =
        "xdotool " + fmt::format(format, std::forward<Args>(args)...) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  /// Frames of the real loop, events first, until the condition holds.
  bool Pump(const std::function<bool()>& condition, float maxSeconds = kPatience) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<float>(maxSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
      window_->HandleEvents();
      StepFrames(1);
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  /// Moves the desktop's pointer over a point of the game's screen.
  void PointAt(Vec2 screenPoint) {
    const Vec2 at = window_->letterbox().ToWindow(screenPoint);
    Xdotool("mousemove --window {} {} {}", id_, int(at.x), int(at.y));
  }

  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<Window> window_;
  std::string id_;
};

TEST_F(WindowTest, KeysByTheirPlaceSteerAndComeToRestAtZero) {
  Xdotool("keydown d");
  ASSERT_TRUE(Pump([] { return Input::KeyHeld(Key::D); }));
  EXPECT_EQ(Input::key_axes(), Vec2(1, 0));
  Xdotool("keydown Up");
  ASSERT_TRUE(Pump([] { return Input::KeyHeld(Key::Up); }));
  EXPECT_NEAR(Length(Input::key_axes()), 1, 1e-5);
  EXPECT_GT(Input::key_axes().y, 0);
  Xdotool("keyup d keyup Up");
  ASSERT_TRUE(Pump([] { return !Input::KeyHeld(Key::D) && !Input::KeyHeld(Key::Up); }));
  EXPECT_EQ(Input::key_axes(), Vec2(0, 0));

  // Held, Backspace goes on erasing; a key held for steering is pressed once.
  int erasures = 0;
  int steps = 0;
  const auto count = [&] {
    erasures += Input::KeyPressed(Key::Backspace);
    steps += Input::KeyPressed(Key::W);
    return false;
  };
  Xdotool("keydown w");
  Pump(count, 1.2f);
  Xdotool("keyup w keydown BackSpace");
  Pump(count, 1.2f);
  Xdotool("keyup BackSpace");
  EXPECT_GE(erasures, 3);
  EXPECT_EQ(steps, 1);

  bool backPressed = false;
  Xdotool("key Escape");
  EXPECT_TRUE(Pump([&] { return backPressed |= Input::KeyPressed(Key::Escape); }));

  // The keys that edit a text field; either Shift or Control is the one key. A held arrow
  // repeats for the caret without ever being let go, so that it steers on.
  for (const auto& [name, key] : {std::pair{"Home", Key::Home},
                                  {"End", Key::End},
                                  {"Delete", Key::Delete},
                                  {"Shift_L", Key::Shift},
                                  {"Shift_R", Key::Shift},
                                  {"Control_R", Key::Control}}) {
    SCOPED_TRACE(name);
    bool pressed = false;
    Xdotool("key {}", name);
    EXPECT_TRUE(Pump([&, key = key] { return pressed |= Input::KeyPressed(key); }));
  }
  int repeats = 0;
  bool letGo = false;
  Xdotool("keydown Left");
  ASSERT_TRUE(Pump([] { return Input::KeyHeld(Key::Left); }));
  Pump(
      [&] {
        repeats += Input::KeyPressed(Key::Left);
        letGo |= !Input::KeyHeld(Key::Left);
        return false;
      },
      1.2f);
  Xdotool("keyup Left");
  EXPECT_GE(repeats, 3);
  EXPECT_FALSE(letGo);
}

TEST_F(WindowTest, AClickLandsAtTheGamesCoordinatesThroughTheLetterbox) {
  const Vec2 target{180, 960};
  PointAt(target);
  Xdotool("mousedown 1");
  ASSERT_TRUE(Pump([] { return Input::pointer_held(); }));
  EXPECT_NEAR(Input::pointer().x, target.x, kClickTolerance);
  EXPECT_NEAR(Input::pointer().y, target.y, kClickTolerance);
  Xdotool("mouseup 1");
  ASSERT_TRUE(Pump([] { return !Input::pointer_held(); }));

  // A press on the bar beside the game touches nothing.
  const Letterbox box = window_->letterbox();
  Xdotool("mousemove --window {} 5 300 mousedown 1", id_);
  EXPECT_FALSE(Pump([] { return Input::pointer_held(); }, 0.5f));
  Xdotool("mouseup 1");
  EXPECT_FALSE(box.Covers({5, 300}));

  float wheel = 0;
  PointAt(target);
  Xdotool("click 4");
  EXPECT_TRUE(Pump([&] { return (wheel += Input::wheel()) > 0; }));
}

TEST_F(WindowTest, TypedAndPastedTextReachTheGame) {
  std::string typed;
  Xdotool("type --delay 20 'go 9'");
  EXPECT_TRUE(Pump([&] { return (typed += Input::typed_text()) == "go 9"; })) << typed;

  // What the game copies goes to the desktop, and comes back with Ctrl+V.
  Input::SetClipboard("Собери отряд");
  typed.clear();
  Xdotool("key ctrl+v");
  EXPECT_TRUE(Pump([&] { return (typed += Input::typed_text()) == "Собери отряд"; })) << typed;
}

TEST_F(WindowTest, TheScreenMaySleepUntilTheGameAsksToKeepItOn) {
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
  window_->KeepScreenOn(true);
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
  window_->KeepScreenOn(false);
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

TEST_F(WindowTest, AltEnterSwitchesFullScreenAndReachesNoKey) {
  ASSERT_FALSE(window_->full_screen());
  bool enterSeen = false;
  Xdotool("key alt+Return");
  EXPECT_TRUE(Pump([&] {
    enterSeen |= Input::KeyPressed(Key::Enter);
    return window_->full_screen();
  }));
  Xdotool("key alt+Return");
  EXPECT_TRUE(Pump([&] {
    enterSeen |= Input::KeyPressed(Key::Enter);
    return !window_->full_screen();
  }));
  EXPECT_FALSE(enterSeen);
}

/// Counts what the world tells its components about the background.
class PauseWatcher : public Component {
 public:
  void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
  int pauses = 0;
  int resumes = 0;
};

TEST_F(WindowTest, InTheBackgroundHeldKeysAreLetGoAndTheGameSleeps) {
  PauseWatcher& watcher = *Object::Create("Watcher")->AddComponent<PauseWatcher>();
  Xdotool("keydown a");
  ASSERT_TRUE(Pump([] { return Input::KeyHeld(Key::A); }));

  // Whatever happens, something wakes the window within the test's patience.
  std::atomic<bool> woken = false;
  std::thread watchdog([&] {
    for (int i = 0; i < 100 && !woken; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (woken) return;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  Xdotool("windowunmap --sync {}", id_);
  // The key is let go of while the window cannot hear it.
  const std::string comeBack = fmt::format(
      "(sleep 0.3; xdotool keyup a; sleep 0.2; xdotool windowmap --sync {0}; "
      "xdotool windowfocus --sync {0}) >/dev/null 2>&1 &",
      id_);
  ASSERT_EQ(std::system(comeBack.c_str()), 0);

  int redraws = 0;
  window_->SetRedraw([&] { ++redraws; });
  // Hidden, the window sleeps inside this call until it is shown and focused again.
  const auto slept = std::chrono::steady_clock::now();
  EXPECT_TRUE(window_->HandleEvents());
  const auto awake = std::chrono::steady_clock::now();
  woken = true;
  watchdog.join();
  ASSERT_FALSE(window_->close_requested()) << "the window never came back";
  EXPECT_FALSE(window_->in_background());
  EXPECT_GT(awake - slept, std::chrono::milliseconds(300));
  // Shown before it has the focus, it showed the game as it stands.
  EXPECT_GE(redraws, 1);
  EXPECT_EQ(watcher.pauses, 1);
  EXPECT_EQ(watcher.resumes, 1);

  StepFrames(1);
  EXPECT_FALSE(Input::KeyHeld(Key::A)) << "a key let go of while away stays held";
}

TEST(WindowWithoutOpenGlEs3, SaysWhatIsMissing) {
  if (!HaveProgram("Xvfb")) GTEST_SKIP() << "needs Xvfb";
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty());
  // The driver reads its override once a process, so the window is made in a process of its own.
  const pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // As an old machine's driver would, this one offers OpenGL ES 2 at most.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    try {
      const Window window("Old machine");
    } catch (const Error& error) {
      _exit(std::string_view(error.what()).find("no OpenGL ES 3") != std::string_view::npos ? 0
                                                                                            : 2);
    }
    _exit(1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a window was made; 2: the message was unclear";
}

}  // namespace
}  // namespace muster
