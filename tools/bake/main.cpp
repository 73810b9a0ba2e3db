// Bakes content/ into the resources that the game loads: `bake <content dir> <resources dir>`.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bake/run/bake_run.h"
#include "engine/data/files.h"

namespace {

/// The bake's own program: when its code changes, so may what it makes.
std::string ProgramStamp() {
  const std::optional<std::string> bytes = muster::ReadFile("/proc/self/exe");
  return bytes ? muster::bake::HashText(*bytes) : "";
}

int ThreadsFromEnvironment() {
  const char* asked = std::getenv("MUSTER_BAKE_THREADS");
  return asked ? std::atoi(asked) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bake <content folder> <resources folder>\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  muster::bake::BakeOptions options{argv[1], argv[2], ThreadsFromEnvironment(), ProgramStamp()};
  muster::bake::BakeReport report;
  try {
    report = muster::bake::RunBake(options);
  } catch (const std::exception& error) {
    // The resources folder itself failed: it cannot be written, or a disk is full.
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
  }
  for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("bake: %d baked, %d up to date, %d copied, %d removed, %zu errors in %.2f s\n",
              report.baked, report.upToDate, report.copied, report.removed, report.errors.size(),
              seconds.count());
  return report.errors.empty() ? 0 : 1;
}
