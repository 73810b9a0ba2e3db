#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace muster::bake {

struct BakeOptions {
  std::filesystem::path content;
  std::filesystem::path resources;
  /// 0 chooses from the machine's cores.
  int threads = 0;
  /// Stands for the bakers' own code: when it changes, everything is baked again.
  std::string stamp;
};

struct BakeReport {
  int baked = 0;                        ///< Jobs run, whether they succeeded or not.
  int upToDate = 0;                     ///< Jobs whose inputs had not changed.
  int copied = 0;                       ///< Ready-made files copied from content/files.
  int removed = 0;                      ///< Outputs that nothing makes any more.
  std::vector<std::string> baked_keys;  ///< "kind:path" of each job run, sorted.
  std::vector<std::string> errors;      ///< "file:line: message" each.
};

/// Bakes content/ into the resources folder, running only what changed since the last run; the
/// folder's manifest remembers what each output was made from.
BakeReport RunBake(const BakeOptions& options);

/// The name of the manifest inside the resources folder. It has no extension, so that no loader
/// takes it for a resource.
inline constexpr std::string_view kManifestName = ".bake-manifest";

/// FNV-1a over the bytes, as 16 hex digits.
std::string HashText(std::string_view bytes);

}  // namespace muster::bake
