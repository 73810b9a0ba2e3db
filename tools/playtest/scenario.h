#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "playtest/playthrough.h"

namespace muster::playtest {

/// One line of a scenario: a verb and its words, with quoted words unquoted.
struct Step {
  int line = 0;
  std::string verb;
  std::vector<std::string> words;
};

/// A played-through script, one step a line (docs/playtest.md).
struct Scenario {
  std::filesystem::path file;
  std::vector<Step> steps;

  /// Throws a Failure that names the file and line of a malformed step.
  static Scenario Read(const std::filesystem::path& file);
};

/// Splits a line into words; "..." keeps spaces, and \" and \\ stand for themselves. A '#' outside
/// quotes begins a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// Where a scenario's pictures go.
struct ScenarioOutput {
  std::filesystem::path pictureFolder;
  /// Called with each picture saved, while its world still stands, and with what is wrong on
  /// its screen; without it, a picture of a screen at fault fails the step.
  std::function<void(const std::filesystem::path& file, const Bitmap& picture,
                     const std::vector<std::string>& faults)>
      pictured;
};

/// Plays a scenario in a playthrough of its own. Throws a Failure that names the file and line of
/// the step that failed.
void Play(const Scenario& scenario, const PlaythroughOptions& options,
          const ScenarioOutput& output);

}  // namespace muster::playtest
