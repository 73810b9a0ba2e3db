#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/playthrough.h"

namespace muster::playtest {

/// What a verb was given beyond the playthrough's options.
struct VerbArguments {
  PlaythroughOptions playthrough;
  std::vector<std::string> paths;
  std::filesystem::path out;
  int frames = 600;
  /// The chapter that `campaign` plays to the end of, and the last that `sweep` fights.
  int toChapter = 0;
  /// The first chapter that `sweep` fights; 0 for all, with the guard mode.
  int fromChapter = 0;
  /// The share of each stage's reference strength that sweep's squads are raised to.
  double strength = 1;
  /// Game minutes that monkey plays.
  float minutes = 10;
};

/// Each prints its findings, then a one-line summary, and answers the exit status.
int CheckContent(const VerbArguments& arguments);
int RunScenarios(const VerbArguments& arguments);
int MakeGallery(const VerbArguments& arguments);
int Bench(const VerbArguments& arguments);
int PlayCampaign(const VerbArguments& arguments);
int PlayMonkey(const VerbArguments& arguments);
int PlaySweep(const VerbArguments& arguments);

/// Prints a fault as a line of its own.
void Report(std::string_view fault);

}  // namespace muster::playtest
