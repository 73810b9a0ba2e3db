#include "app/game.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "app/app_settings.h"
#include "app/start_up.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/platform/screen_power.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "standin/desktop_services.h"

namespace muster {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kTitle = "Last Muster";
constexpr std::string_view kLogFileName = "last-muster.log";
constexpr std::string_view kIconFile = "Icon/App.png";
/// A frame longer than this, after a stall or a drag of the window, counts as this long, so that
/// the game does not leap ahead.
constexpr float kLongestFrameSeconds = 0.1f;

/// The cap while the game sets none, where no screen refresh paces the frames.
constexpr int kDefaultFrameRate = 60;

enum Status { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

/// Whether the build has baked the game's content there: a folder with a scene in it.
bool HoldsContent(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
       !error && entry != end; entry.increment(error)) {
    if (entry->path().extension() == scenes::kExtension) return true;
  }
  return false;
}

int Refuse(int status, std::string_view message) {
  std::cerr << "last-muster: " << message << '\n';
  return status;
}

/// Writes a documented settings file for the user to edit, once.
void OfferSettingsFile(const std::filesystem::path& file) {
  if (std::filesystem::exists(file)) return;
  try {
    ReplaceFile(file, DocumentedSettings());
  } catch (const Error& error) {
    LogWarning("No settings file was written: {}", error.what());
  }
}

/// Runs one world's frames until it asks to end or the window closes.
World::Exit RunFrames(Window& window, Renderer& renderer, World& world) {
  window.SetRedraw([&] {
    renderer.Draw(window.letterbox().viewport());
    window.Present();
  });
  Clock::time_point last = Clock::now();
  while (world.exit_request() == World::Exit::None) {
    const bool slept = window.HandleEvents();
    if (window.close_requested()) {
      world.NotifyQuit();
      return World::Exit::Quit;
    }
    const Clock::time_point start = Clock::now();
    // Time spent asleep in the background is not game time.
    const float seconds = slept ? 0 : std::chrono::duration<float>(start - last).count();
    last = start;
    world.Step(std::min(seconds, kLongestFrameSeconds));
    window.KeepScreenOn(ScreenPower::kept_on());

    renderer.Draw(window.letterbox().viewport());
    window.Present();
    const int rate = Time::target_frame_rate() > 0 ? Time::target_frame_rate() : kDefaultFrameRate;
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / rate));
  }
  if (world.exit_request() == World::Exit::Quit) world.NotifyQuit();
  return world.exit_request();
}

/// The baked icon, if there is one.
void ShowIcon(Window& window, const std::filesystem::path& resourceFolder) {
  const std::optional<std::string> bytes = ReadFile(resourceFolder / kIconFile);
  if (!bytes) return;
  try {
    window.SetIcon(Bitmap::Decode(*bytes));
  } catch (const Error& error) {
    LogWarning("The icon cannot be shown: {}", error.what());
  }
}

int Play(const WorldOptions& options, bool fullScreen) {
  Window window{std::string(kTitle)};
  ShowIcon(window, options.resourceFolder);
  window.SetFullScreen(fullScreen);
  Renderer renderer;
  for (;;) {
    World world(options);
    InstallDesktopServices();
    scenes::Load(FirstScene());
    if (RunFrames(window, renderer, world) != World::Exit::Restart) return kSuccess;
    LogInfo("Starting afresh");
  }
}

}  // namespace

int RunGame(const CommandLine& commandLine) {
  WorldOptions options;
  // The log is state, not a save: it goes to the user's state folder, or beside a data folder
  // chosen on the command line, so that a throw-away run keeps its log with it.
  std::filesystem::path logFolder;
  try {
    options.settings = ReadSettings(SettingsFile(), commandLine.settings);
    OfferSettingsFile(SettingsFile());
    options.dataFolder =
        commandLine.dataFolder.value_or(DefaultDataFolder(options.settings.Get(kPackageId)));
    logFolder = commandLine.dataFolder.value_or(DefaultLogFolder(options.settings.Get(kPackageId)));
  } catch (const Error& error) {
    return Refuse(kBadUsage, fmt::format("{}\nSee --help for the settings.", error.what()));
  }

  options.resourceFolder = ResourceFolder();
  if (!std::filesystem::is_directory(options.resourceFolder)) {
    return Refuse(kFailure, fmt::format("the game's content is missing: there is no folder {}; "
                                        "./play builds it",
                                        options.resourceFolder.string()));
  }
  if (!HoldsContent(options.resourceFolder)) {
    return Refuse(kFailure, fmt::format("the game's content is missing: {} holds no scene; "
                                        "./play builds it",
                                        options.resourceFolder.string()));
  }

  std::unique_ptr<FolderLock> lock;
  try {
    // The first start makes the folder; where that fails, its reason is the one to tell.
    std::error_code madeNot;
    std::filesystem::create_directories(options.dataFolder, madeNot);
    if (madeNot) {
      throw Error("cannot make the folder {}: {}", options.dataFolder.string(), madeNot.message());
    }
    lock = std::make_unique<FolderLock>(options.dataFolder);
    // A folder that cannot take a new file would lose every change made in the game.
    if (::access(options.dataFolder.c_str(), W_OK | X_OK) != 0) {
      throw Error("{} cannot be written", options.dataFolder.string());
    }
  } catch (const Error& error) {
    return Refuse(kFailure, fmt::format("the saves cannot be kept: {}; give --data-dir a folder "
                                        "that can be written",
                                        error.what()));
  }
  if (lock->taken_by_another()) {
    return Refuse(kFailure, fmt::format("another copy of the game is already using {}; close it "
                                        "first, or give this one --data-dir",
                                        options.dataFolder.string()));
  }
  std::error_code ignored;
  std::filesystem::create_directories(logFolder, ignored);
  log::OpenFile(logFolder / kLogFileName);

  options.seed = std::random_device()();
  options.useSoundDevice = true;
  options.device = DeviceInfo::OfThisMachine();
  try {
    return Play(options, options.settings.Get(kFullScreen) == "true");
  } catch (const Error& error) {
    LogError("{}", error.what());
    return Refuse(kFailure, error.what());
  }
}

}  // namespace muster
