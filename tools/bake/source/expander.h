#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "bake/source/expression.h"

namespace muster::bake {

/// Expands the language that content is written in: fragments from `define` with their `params`,
/// `use` and `with`, `each`, `let`, `if`, `splice`, `$name` and `${...}`. Fragments are global:
/// every file sees every other's. Expanding is safe from several threads once all are defined.
class Expander final : public Names {
 public:
  using Take = std::function<void(std::string key, const Location& where, Node value)>;

  /// Takes the entries of one file's `define`. Throws SourceError for a name defined twice.
  void Define(const Node& defines);
  bool IsDefined(std::string_view name) const { return fragments_.contains(name); }

  /// Expands one value; nothing when an `if` leaves it out. Throws SourceError.
  std::optional<Node> Expand(const Node& value, const Names& scope) const;
  /// Expands one map entry, which `each` may repeat, and hands each result to `take`.
  void ExpandEntry(const Node::Entry& entry, const Names& scope, const Take& take) const;

  /// A fragment without parameters, read as a value.
  const Node* Find(std::string_view name) const override;

 private:
  struct Fragment {
    Node body;
    const Node* params = nullptr;  ///< Inside `body`, or null.
    Location where;
  };
  struct Prepared;

  /// Calls `body` once for every combination of the map's `each`, or once without one.
  void ForEach(const Node& value, const Names& scope,
               const std::function<void(const Names&)>& body) const;
  Prepared Prepare(const Node& map, const Names& scope) const;
  Node Finish(const Node& map, const Names& scope) const;
  std::optional<Node> ExpandList(const Node& list, const Names& scope) const;
  Node Instantiate(const std::string& name, const Node& with, const Location& where) const;
  Node ExpandFragment(const Fragment& fragment, const Node& with) const;
  Node UseAll(const Node& map, const Names& scope) const;

  std::map<std::string, Fragment, std::less<>> fragments_;
  mutable std::mutex cacheGuard_;
  mutable std::map<std::string, std::unique_ptr<Node>, std::less<>> plainValues_;
};

/// Deep merge: maps key by key, anything else replaces; a null in `over` removes the key.
Node Merge(Node base, const Node& over);

/// Removes map entries whose value is null, at every depth.
void StripNulls(Node& node);

}  // namespace muster::bake
