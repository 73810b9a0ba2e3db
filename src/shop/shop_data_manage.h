#pragma once

#include <string>
#include <vector>

#include "core/tables/sub_records.h"
#include "profile/save_store_base.h"

namespace muster {

/// The shop's four free gifts of the day and how far their claims have come.
struct ShopDayGift {
  /// Midnight after the last draw, as a save time.
  std::string _day_time;
  /// From when the current gift may be claimed.
  std::string _receive_time;
  std::vector<RewardData> _reward_list;
  /// Gifts claimed since the draw, 0 to 4; also the current gift's place.
  int _receive_number = 0;

  void Fields(FieldList& field);
};

/// The owner of the day's free gifts: drawn once a day, claimed one after another with waits of
/// 10, 30 and 60 minutes between them.
class ShopDataManage : public SaveStore<ShopDataManage, ShopDayGift> {
 public:
  static constexpr std::string_view kSaveFile = "ShopDataManage.json";
  static constexpr int kGifts = 4;

  /// Draws the day's four gifts; the first may be claimed at once. Saves.
  void UpdateByDay() override;
  /// Grants the current gift and starts the wait for the next. Saves.
  void ReceiveReward();
  /// The wait `minutes` shorter; the caller saves.
  void ExpediteAD(double minutes);
  /// Seconds until the current gift may be claimed, 0 when it may.
  double GetReceiveBySurplus() const;
  /// Seconds until the next draw is due.
  double GetDayBySurplus() const;

  ShopDayGift& _day_gift = _save_data;

 protected:
  void OnNewPlayer() override { UpdateByDay(); }
};

}  // namespace muster
