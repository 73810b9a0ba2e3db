#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw/draw_stats.h"
#include "engine/scene/world.h"

namespace muster {
class OffscreenContext;
class Renderer;
}  // namespace muster

namespace muster::playtest {

class FrameWatchdog;

/// What every verb takes from the command line.
struct PlaythroughOptions {
  uint64_t seed = 1;
  /// The machine's language, as a locale code.
  std::string language = "en";
  /// "key=value".
  std::vector<std::string> settings;
  /// A saved player keeps the language chosen in its settings; with this, each save folder put
  /// in is switched to the machine's language, as if its player had chosen that one, and the
  /// game is started again.
  bool profilesInMachineLanguage = false;
};

/// The real game on the baked content, in a throw-away data folder, with a clock that moves only
/// with its frames. It draws only when asked for a picture. Any engine error throws a Failure.
class Playthrough {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  explicit Playthrough(const PlaythroughOptions& options);
  ~Playthrough();
  Playthrough(const Playthrough&) = delete;
  Playthrough& operator=(const Playthrough&) = delete;

  /// Begins a new world on the same data folder, at `scene`, or with no scene when it is empty.
  void Start(const std::string& scene);
  /// Begins a new world at the scene that the game begins with.
  void StartAtFirstScene();
  /// Ends the world, and throws a Failure for what went wrong as it ended.
  void End();
  /// Ends the world and starts afresh at the first scene, as the game does when it restarts.
  void Restart();
  /// Puts the files of a folder of saves into the data folder, and starts afresh.
  void UseProfile(const std::filesystem::path& folder);
  /// A setting, "key=value", for the worlds that start after it.
  void Set(const std::string& assignment);

  void StepFrames(int frames);
  void StepSeconds(float seconds);

  /// Draws the world as the window would show it.
  Bitmap Picture(int width = 720, int height = 1280);
  /// Draws as the window would, at a size of the window, and waits for the last pixel.
  void DrawOffscreen(int width, int height);
  /// Of the last picture drawn.
  DrawStats draw_stats() const;
  /// Throws a Failure for the engine errors logged since the last look.
  void ThrowOnEngineErrors();

  World& world() { return *world_; }
  const std::filesystem::path& data_folder() const { return options_.dataFolder; }
  int64_t frames() const { return frames_; }

 private:
  /// A fresh world with the desktop host, as the game makes one.
  void MakeWorld();
  void ShowScene(const std::string& scene);
  Renderer& renderer();

  WorldOptions options_;
  std::unique_ptr<FrameWatchdog> watchdog_;
  std::unique_ptr<World> world_;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<Renderer> renderer_;
  int64_t frames_ = 0;
  bool profilesInMachineLanguage_ = false;
};

}  // namespace muster::playtest
