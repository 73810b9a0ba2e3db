#pragma once

#include <string>

#include "profile/save_store_base.h"

namespace muster {

/// Where the rotating hero-return pack stands: the pack of the rotation on offer and since when.
struct LoopRollGiftDataManager {
  /// The place in the rotation, from 0.
  int index = 0;
  /// When that pack came on offer, as a save time; empty before the first.
  std::string beginTime;

  void Fields(FieldList& field);
};

/// The owner of the rotating hero-return pack's state.
class LoopRoolGiftManager : public SaveStore<LoopRoolGiftManager, LoopRollGiftDataManager> {
 public:
  static constexpr std::string_view kSaveFile = "LoopRoolGiftManager.json";
};

}  // namespace muster
