#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/singleton.h"

namespace muster {

/// Grass that bends away from the squad: it hands the shaders where its members stand.
class InteractionGrass : public Singleton<InteractionGrass> {
 public:
  /// As many as the shaders take; the squad never holds that many.
  static constexpr size_t kMaxObjects = 100;
  static constexpr std::string_view kCount = "_PositionArray";
  static constexpr std::string_view kPositions = "_Positions";

  void AddNewObjectTransform(const Ref<Object>& tracked);
  void RemoveObjectTransform(const Ref<Object>& tracked);

  std::vector<Ref<Object>> objects;
  std::array<Vec4, kMaxObjects> positions{};

 private:
  void Update() override;
};

}  // namespace muster
