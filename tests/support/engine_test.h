#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace muster {

/// A fresh world on the baked resources, with a throw-away data folder, a fixed clock and 60
/// frames a second. Any engine error fails the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  void StepFrames(int frames = 1, float secondsEach = kFrame);
  /// Real seconds.
  void StepSeconds(float seconds);
  /// Answers whether the condition came true in time.
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 30);
  /// Ends the world and makes a new one from `options_`, on the same data folder and clock.
  void Restart();
  /// Builds live objects from JSON text in the templates' format.
  static Ref<Object> Build(std::string_view json, Ref<Object> parent = {});
  /// Restarts on a private resource folder, if not done yet, and puts a file there.
  void AddResource(const std::string& file, std::string_view bytes);
  /// Expects that an engine error containing `part` was logged, and forgives all so far.
  static void ExpectEngineError(std::string_view part);

  std::filesystem::path scratch_;
  WorldOptions options_;
  std::unique_ptr<World> world_;
};

}  // namespace muster
