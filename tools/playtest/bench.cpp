#include <chrono>
#include <iostream>

#include "engine/scene/scenes.h"
#include "playtest/verbs.h"

namespace muster::playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// A phone's screen at the render scale that the game draws battles with.
constexpr int kDrawWidth = 540;
constexpr int kDrawHeight = 960;
/// Draws of a frame that are timed, after as many that warm the caches.
constexpr int kDrawSamples = 30;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(std::string_view name, double value) {
  std::cout << fmt::format("{} {:.3f}\n", name, value);
}

void Print(std::string_view name, int value) { std::cout << fmt::format("{} {}\n", name, value); }

}  // namespace

int Bench(const VerbArguments& arguments) {
  Playthrough playthrough(arguments.playthrough);
  Clock::time_point start = Clock::now();
  if (arguments.paths.empty()) {
    playthrough.StartAtFirstScene();
  } else {
    playthrough.Start(arguments.paths.front());
  }
  Print("start_ms", MillisecondsSince(start));

  start = Clock::now();
  playthrough.StepFrames(arguments.frames);
  Print("update_ms", MillisecondsSince(start) / arguments.frames);

  for (int i = 0; i < kDrawSamples; ++i) playthrough.DrawOffscreen(kDrawWidth, kDrawHeight);
  start = Clock::now();
  for (int i = 0; i < kDrawSamples; ++i) playthrough.DrawOffscreen(kDrawWidth, kDrawHeight);
  Print("draw_ms", MillisecondsSince(start) / kDrawSamples);
  Print("draw_calls", playthrough.draw_stats().drawCalls);
  Print("triangles", playthrough.draw_stats().triangles);

  // A copy: the name lives in the world, which End takes down.
  std::string benched = scenes::current();
  playthrough.End();
  std::cout << fmt::format("bench: {} frames of \"{}\"\n", arguments.frames, benched);
  return 0;
}

}  // namespace muster::playtest
