#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/source/node.h"

namespace muster::bake {

/// The names an expression can see.
class Names {
 public:
  virtual ~Names() = default;
  /// Null when the name is unknown. Throws SourceError when the name cannot be read as a value.
  virtual const Node* Find(std::string_view name) const = 0;
};

/// Local names over an outer set: parameters, `let` and `each`.
class Scope final : public Names {
 public:
  explicit Scope(const Names* outer) : outer_(outer) {}

  void Bind(std::string name, Node value);
  const Node* Find(std::string_view name) const override;

 private:
  const Names* outer_;
  std::vector<std::pair<std::string, Node>> names_;
};

/// Evaluates the text between "${" and "}". Throws SourceError at `where`.
Node Evaluate(std::string_view expression, const Names& names, const Location& where);

/// Whether a text holds anything to evaluate: "${", "$$" or a "$name".
bool NeedsInterpolation(std::string_view text);

/// Expands one text: "$name" and "${...}" alone give a value of any type; inside a longer text
/// they give its text; "$$" is a plain dollar sign.
Node Interpolate(const std::string& text, const Names& names, const Location& where);

}  // namespace muster::bake
