#include "support/engine_test.h"

#include <unistd.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/files.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

/// The resources that the build baked beside the test programs.
std::filesystem::path BakedResources() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return program.parent_path().parent_path() / "resources";
}

std::filesystem::path NewScratchFolder() {
  static int made = 0;  // one process, many tests
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("muster-test-{}-{}", ::getpid(), ++made);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "data");
  return folder;
}

void FailOnEngineErrors() {
  for (const std::string& error : log::TakeEngineErrors())
    ADD_FAILURE() << "engine error: " << error;
}

}  // namespace

EngineTest::EngineTest() : scratch_(NewScratchFolder()) {
  log::TakeEngineErrors();
  options_.resourceFolder = BakedResources();
  options_.dataFolder = scratch_ / "data";
  options_.fixedStartTime = DateTime(2026, 6, 1, 12, 0, 0);
  options_.syncWrites = false;
  world_ = std::make_unique<World>(options_);
}

EngineTest::~EngineTest() {
  world_.reset();
  FailOnEngineErrors();
  std::error_code error;
  std::filesystem::remove_all(scratch_, error);
}

void EngineTest::StepFrames(int frames, float secondsEach) {
  for (int i = 0; i < frames; ++i) world_->Step(secondsEach);
}

void EngineTest::StepSeconds(float seconds) {
  StepFrames(std::max(1, static_cast<int>(std::lround(seconds / kFrame))));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (float waited = 0; waited < maxSeconds; waited += kFrame) {
    if (condition()) return true;
    StepFrames();
  }
  return condition();
}

void EngineTest::Restart() {
  options_.fixedStartTime = DateTime::Now();
  world_.reset();
  world_ = std::make_unique<World>(options_);
}

Ref<Object> EngineTest::Build(std::string_view json, Ref<Object> parent) {
  return BuildObject(Json::Parse(json), parent);
}

void EngineTest::AddResource(const std::string& file, std::string_view bytes) {
  const std::filesystem::path folder = scratch_ / "resources";
  if (options_.resourceFolder != folder) {
    std::filesystem::create_directories(folder);
    options_.resourceFolder = folder;
    Restart();
  }
  ReplaceFile(folder / file, bytes, false);
}

void EngineTest::ExpectEngineError(std::string_view part) {
  const std::vector<std::string> errors = log::TakeEngineErrors();
  const bool found = std::any_of(errors.begin(), errors.end(),
                                 [&](const std::string& error) { return Contains(error, part); });
  EXPECT_TRUE(found) << "no engine error containing \"" << part << "\" among "
                     << (errors.empty() ? "none" : Join(errors, "; "));
}

}  // namespace muster
