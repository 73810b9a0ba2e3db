#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/settings.h"
#include "engine/platform/device.h"
#include "engine/scene/service.h"
#include "engine/time/clock.h"

namespace muster {

/// All that a run takes from outside.
struct WorldOptions {
  std::filesystem::path resourceFolder;
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  /// When set, the device clock starts here and moves with the frames; else it is the machine's.
  std::optional<DateTime> fixedStartTime;
  /// Off for throw-away data folders, whose files need not survive a power cut.
  bool syncWrites = true;
  /// Off when nobody is listening: no sound device is opened.
  bool useSoundDevice = false;
  /// The same in every test, so that the machine cannot change a run.
  DeviceInfo device{"test", 8, 3000, 8192, "en"};
  Settings settings;
};

/// One run of the engine: it owns every object and service. One exists at a time.
class World {
 public:
  explicit World(WorldOptions options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Throws when none runs.
  static World& Current();
  /// Null when none runs.
  static World* Find();
  const WorldOptions& options() const { return options_; }

  /// Runs one frame of `realSeconds`.
  void Step(float realSeconds);
  /// Tells every component on an active object, enabled or not.
  void SetInBackground(bool inBackground);
  void NotifyQuit();
  /// Tells every service that the old scene's objects are gone.
  void NotifySceneUnloaded();

  /// The app ends, or starts afresh, after this frame.
  enum class Exit { None, Quit, Restart };
  void RequestExit(Exit exit) { exit_ = exit; }
  Exit exit_request() const { return exit_; }

 private:
  friend class ServiceBase;
  struct ServiceEntry {
    std::unique_ptr<ServiceBase> service;
    ServiceBase** slot;
  };

  void RunPhase(Phase phase);
  void RunPhysicsSteps();
  void RunFrameSteps();
  template <class F>
  void ForEachComponent(F&& call);

  WorldOptions options_;
  std::vector<ServiceEntry> services_;
  Exit exit_ = Exit::None;
};

}  // namespace muster
