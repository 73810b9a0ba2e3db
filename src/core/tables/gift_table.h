#pragma once

#include "core/tables/sub_records.h"
#include "core/tables/table.h"
#include "engine/scene/service.h"

namespace muster {

/// A pack or an offer.
struct GiftStrct {
  static constexpr std::string_view kTable = "GiftData";

  int ID = 0;
  std::string Reward;
  /// 2 marks an offer that digging opens.
  int Type = 0;
  /// The spending score that it needs, and that buying it adds.
  int NeedScore = 0;
  int GetScore = 0;
  std::vector<rewardStruct> RewardList;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// The amounts of a reward by kind, in the order in which they are shown.
using GiftAmounts = std::vector<std::pair<GiftType, int64_t>>;

/// The contents of a pack. `chestID` runs parallel to `GiftList`.
struct GiftDataStruct {
  int id = 0;
  GiftAmounts GiftList;
  std::vector<int> chestID;
};

/// The gift table.
class ReadGiftPackage : public Service<ReadGiftPackage> {
 public:
  ReadGiftPackage();

  /// The first with this id, or null.
  const GiftDataStruct* GetStructByID(int id) const;
  /// The last with this id, or a row of zeros.
  const GiftStrct& GetStaticDataByID(int id) const;
  const std::vector<GiftDataStruct>& GetGiftDataStructList() const { return giftDataStructList; }
  /// The resource path of a pack's picture; empty when it has none.
  static std::string_view GiftSprit(int id);

  std::vector<GiftStrct> giftStaticStruct;
  /// The offers that digging opens.
  std::vector<GiftStrct> shovolGiftList;
  std::vector<GiftDataStruct> giftDataStructList;

 private:
  void ListContents();
};

}  // namespace muster
