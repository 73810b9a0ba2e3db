/*
 * Plays the scenario files that the command line names, one after another, and turns the outcomes
 * into an exit code of 0 or 1. The paths are flattened into a list of files first; each file is
 * then read and played inside its own try block, so a failure is reported and counted while the
 * rest still run.
 */
#include <iostream>

#include "playtest/failure.h"
#include "playtest/scenario.h"
#include "playtest/verbs.h"

namespace muster::playtest {
namespace {

constexpr std::string_view kScenarioExtension = ".scenario";

/// The scenario files named, or found inside the folders named, each folder's sorted by path.
std::vector<std::filesystem::path> FindScenarios(const std::vector<std::string>& paths) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path path : paths) {
    if (!std::filesystem::is_directory(path)) {
      // A path that is no folder is taken as it stands, whatever its extension.
      files.push_back(path);
      continue;
    }
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (entry.is_regular_file() && entry.path().extension() == kScenarioExtension) {
        found.push_back(entry.path());
      }
    }
    // Directory iteration has no fixed order; sorting makes each run play a folder alike.
    std::ranges::sort(found);
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

}  // namespace

int RunScenarios(const VerbArguments& arguments) {
  const std::vector<std::filesystem::path> files = FindScenarios(arguments.paths);
  int failed = 0;
  for (const std::filesystem::path& file : files) {
    try {
      Play(Scenario::Read(file), arguments.playthrough, {.pictureFolder = arguments.out});
      std::cout << "ok " << file.string() << '\n';
    } catch (const std::exception& error) {
      ++failed;
      Report(error.what());
    }
  }
  if (files.empty()) {
    ++failed;
    Report("no scenario was found");
  }
  // An empty list counts one failure without a file, so the min keeps the unsigned subtraction
  // from wrapping: 0 - min(1, 0) = 0 passed.
  std::cout << fmt::format("run: {} scenarios, {} passed, {} failed\n", files.size(),
                           files.size() - std::min<size_t>(failed, files.size()), failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace muster::playtest
