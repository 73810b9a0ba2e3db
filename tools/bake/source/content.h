#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/baker.h"
#include "bake/source/expander.h"

namespace muster::bake {

/// Every content file, read and expanded into recipes. Faults are collected, not thrown, so that
/// one run reports them all.
class Content {
 public:
  /// `name` is how messages name the file.
  void AddFile(std::string name, std::string_view text);
  /// Reads files, named and with their text, on up to `threads` threads.
  void AddFiles(const std::vector<std::pair<std::string, std::string>>& files, int threads);
  /// Expands the entries of every kind in `kinds`; `define` is not one. Call once, after the
  /// last file. The recipes follow the order of the files and of their entries.
  std::vector<Recipe> Expand(const std::set<std::string, std::less<>>& kinds, int threads = 1);

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct File {
    const std::string* name;
    Node root;
  };

  /// Expands one file's entries; its faults go to `errors`.
  std::vector<Recipe> ExpandFile(const File& file, const std::set<std::string, std::less<>>& kinds,
                                 std::vector<std::string>& errors) const;

  std::deque<std::string> names_;  ///< Stable: every Location points into it.
  std::vector<File> files_;
  Expander expander_;
  std::vector<std::string> errors_;
};

/// Whether a text can serve as a resource path: steps split by '/', none empty, "." or "..".
bool IsResourcePath(std::string_view path);

}  // namespace muster::bake
