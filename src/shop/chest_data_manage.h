#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "profile/save_store_base.h"

namespace muster {

struct ChestStruct;

/// A chest the player holds and has not opened yet.
struct ChestSaveData {
  /// Unique among held chests: the UTC second it was added, or the next free one.
  int64_t once_id = 0;
  int _chest_id = 0;
  ChestOpenType _open_type{};
  /// Local times, as save times.
  std::string _chest_end_time;
  std::string _open_start_time;
  /// The chest screen has started its timer.
  bool _is_calculation_time = false;

  void Fields(FieldList& field);

  bool IsOverdue() const;
  /// Seconds until it is due, 0 when it is.
  double RemainingTime() const;
  /// Moves the end `minutes` earlier; the caller saves.
  void ExpediteAD(double minutes);
  /// Starts the timer the first time the chest screen shows it running; the caller saves.
  void UpdateChestTime();
};

/// Every chest the player holds, in the order they came.
class ChestDataManage : public SaveStore<ChestDataManage, std::vector<ChestSaveData>> {
 public:
  static constexpr std::string_view kSaveFile = "ChestDataManage.json";
  /// What `UpChestID` answers for a chest that is not held.
  static constexpr int kNoChest = 1001;

  int64_t AddChestByID(int _id);
  /// Charges what is left of the timer in diamonds, grants what lies inside, removes the chest.
  std::vector<int> ReceiveAwards(int64_t _once_id);
  /// One diamond per started five minutes left.
  int GetReceiveDiamond(int64_t _once_id) const;
  double GetChestRemainingTime(int64_t _once_id) const;
  int UpChestID(int64_t _once_id);
  bool IsEqChest(int _chest_id) const;
  bool IsChestOverdue(int64_t _once_id) const;
  ChestSaveData* GetChestByData(int64_t _once_id);
  void DeleChestByOnceID(int64_t _once_id);
  /// The local day of the month moved on since the store started.
  bool isNextDay() const;

  int landDay = 0;

 protected:
  void Start() override;

 private:
  std::vector<int> PayFragments(const ChestStruct& row);
  int PayEquipment(const ChestStruct& row);
};

}  // namespace muster
