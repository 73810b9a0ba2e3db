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
};

/// Each prints its findings, then a one-line summary, and answers the exit status.
int CheckContent(const VerbArguments& arguments);
int RunScenarios(const VerbArguments& arguments);
int MakeGallery(const VerbArguments& arguments);
int Bench(const VerbArguments& arguments);

/// Prints a fault as a line of its own.
void Report(std::string_view fault);

}  // namespace muster::playtest
