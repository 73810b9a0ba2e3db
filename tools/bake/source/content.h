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
  /// Expands the entries of every kind in `kinds`; `define` is not one. Call once, after the
  /// last file.
  std::vector<Recipe> Expand(const std::set<std::string, std::less<>>& kinds);

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct File {
    const std::string* name;
    Node root;
  };

  void Fail(const std::string& message) { errors_.push_back(message); }

  std::deque<std::string> names_;  ///< Stable: every Location points into it.
  std::vector<File> files_;
  Expander expander_;
  std::vector<std::string> errors_;
};

/// Whether a text can serve as a resource path: steps split by '/', none empty, "." or "..".
bool IsResourcePath(std::string_view path);

}  // namespace muster::bake
