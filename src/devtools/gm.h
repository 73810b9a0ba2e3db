#pragma once

#include "profile/save_store_base.h"

namespace muster {

/// The developer's switches that gameplay reads. Off for every player: a release build has no
/// developer record.
struct GMSaveData {
  /// Hits on the squad are ignored.
  bool _role_invincible = false;
  /// No hit flash and no hit sound.
  bool _hide_hit_effect = false;
  /// Every map counts as complete.
  bool _unlock_map = false;

  void Fields(FieldList& field);
};

/// The owner of the developer record; never part of the cloud bundle or of a reset.
class GM : public SaveStore<GM, GMSaveData> {
 public:
  static constexpr std::string_view kSaveFile = "GMDataManage.json";

  /// The switches in force: the record's, or all off without one.
  static GMSaveData Flags();
};

}  // namespace muster
