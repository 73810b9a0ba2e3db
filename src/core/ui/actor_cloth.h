#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace muster {

class Object;

/// Dresses a figure from part templates: each part is copied under the figure and its skinned
/// meshes follow the figure's skeleton by bone names, so one skeleton moves every piece.
class ActorCloth : public Service<ActorCloth> {
 public:
  static constexpr std::string_view kClothTag = "Cloth";

  /// The parts dressed before (the children tagged `kClothTag`) are taken off first; the
  /// skeleton and anything else under `clothParent` stays.
  void ChangeClothDontCombine(Ref<Object> bonesRoot, const std::vector<Ref<Object>>& parts,
                              Object& clothParent);
};

}  // namespace muster
