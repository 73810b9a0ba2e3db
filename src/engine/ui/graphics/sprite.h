#pragma once

#include <memory>
#include <string>

#include "engine/data/resources.h"
#include "engine/ui/anchor.h"

namespace muster {

class Texture;

/// A picture for the UI. Any PNG resource serves; the bake writes the density and the nine-slice
/// border of an icon beside it.
class Sprite {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  static std::shared_ptr<Sprite> Load(const std::string& path);
  void Fields(FieldList& field);

  const Texture& texture() const { return *texture_; }
  /// In units of the layout.
  Vec2 size() const;
  /// The rim that keeps its size when the picture is stretched.
  const Insets& border() const { return border_; }
  bool is_sliced() const { return border_.total() != Vec2(0); }

 private:
  std::shared_ptr<Texture> texture_;
  /// Pixels to a unit.
  float density_ = 1;
  Insets border_;
};

}  // namespace muster
