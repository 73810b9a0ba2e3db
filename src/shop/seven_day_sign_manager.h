#pragma once

#include <map>
#include <string>

#include "profile/save_store_base.h"

namespace muster {

/// The sign-in cycle: seven claims, one a calendar day at most, then a new cycle.
struct SevenDaySignSaveData {
  /// When this cycle was last claimed, as a save time; empty before its first claim.
  std::string lastSignTime;
  /// Days 1 to 7, claimed or not.
  std::map<int, bool> signDic;
  /// Claims made in this cycle; the next claim pays day `signTime`.
  int signTime = 0;

  void Fields(FieldList& field);
};

/// The owner of the sign-in cycle and of what each of its days pays.
class SevenDaySignManager : public SaveStore<SevenDaySignManager, SevenDaySignSaveData> {
 public:
  static constexpr std::string_view kSaveFile = "SevenDaySignManager.json";
  static constexpr int kDays = 7;

  /// A fresh cycle, saved.
  void Init();
  /// Whether today is claimed; a finished cycle starts again when it is not.
  bool DayIsSign();
  /// Pays the cycle's next day and records the claim.
  void Sign();

 protected:
  SevenDaySignSaveData NewRecord() const override;
  void OnNewPlayer() override { SaveData(false); }
};

}  // namespace muster
