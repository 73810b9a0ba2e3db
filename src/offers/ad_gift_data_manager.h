#pragma once

#include <string>

#include "engine/time/clock.h"
#include "profile/save_store_base.h"

namespace muster {

/// The no-ads purchase and its daily gift.
struct AdGiftSaveData {
  bool isBuyAdGift = false;
  /// Today's gift was taken.
  bool isRecive = false;
  /// When the gift was last taken, as a save time; empty before the first.
  std::string lastTime;

  void Fields(FieldList& field);
};

/// The owner of the no-ads pack: whether it is owned and whether its daily gift waits.
class AdGiftDataManager : public SaveStore<AdGiftDataManager, AdGiftSaveData> {
 public:
  static constexpr std::string_view kSaveFile = "AdGiftDataManager.json";
  static constexpr int64_t kGiftGold = 8000;
  static constexpr int64_t kGiftDiamonds = 50;
  static constexpr int64_t kGiftShovels = 2;

  bool IsBuyAdGift() const { return _save_data.isBuyAdGift; }
  /// Saves.
  void SetIsBuyAdGift(bool bought);
  /// Whether the daily gift of an owned pack waits to be taken.
  bool IsShowDayGift() const;
  /// Whether the last claim fell on today's date.
  bool TakenToday() const;
  /// Pays the daily gift; a gift given back from an earlier day counts as taken too.
  void GetRewardDayGift(bool isBack);

  /// When the current claim began.
  DateTime OpenLayerTime;
};

}  // namespace muster
