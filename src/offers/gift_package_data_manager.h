#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/clock.h"
#include "profile/save_store_base.h"

namespace muster {

/// One of the shop's five gift-pack slots. The slots take turns: each is on sale for a day, then
/// waits while the other four have theirs.
struct GiftSaveData {
  /// The pack, 1 to 5.
  int id = 0;
  /// The slot is new to the player.
  bool is_showRedPoint = true;
  /// Its current day on sale, as save times.
  std::string beginTime;
  std::string endTime;

  void Fields(FieldList& field);
  /// The player has seen it. Saves the store.
  void SetRedPointTrue();
  /// Seconds left until its day on sale ends; a slot whose day is over moves on to its next turn.
  double GetTime();
};

/// The store of the shop's gift-pack slots, made once the player has cleared more than two
/// stages.
class GiftPackageDataManager : public SaveStore<GiftPackageDataManager, std::vector<GiftSaveData>> {
 public:
  static constexpr std::string_view kSaveFile = "GiftPacageDataManager.json";
  static constexpr int kSlots = 5;
  /// Stages that a player clears before the packs are offered.
  static constexpr int kStagesBeforePacks = 2;

  /// The slot on sale now, or none; slots whose day is over move on first.
  std::optional<GiftSaveData> GetShowGift();
  /// The slots, made first when the player has come far enough; saves when it made them.
  std::vector<GiftSaveData>& save_data();

 protected:
  void OnNewPlayer() override;

 private:
  friend struct GiftSaveData;
  /// Moves a slot whose day is over to its next turn; answers whether it moved.
  static bool Reschedule(GiftSaveData& slot, DateTime now);
  void MakeSlots();
};

}  // namespace muster
