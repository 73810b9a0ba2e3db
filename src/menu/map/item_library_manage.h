#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"
#include "profile/save_store_base.h"

namespace muster {

/// What digging remembers: each shovel library's misses since it was last drawn, and the daily
/// shovel gift.
struct lItemLibrarySave {
  /// Library id to shovel draws since it was last drawn.
  std::map<int, int> _shovel_library;
  int _shovel_eq_number = 0;
  /// When the shovel gift was last re-armed, as a save time.
  std::string _shovel_Gift_time;
  bool _is_shovel_Gift = false;

  void Fields(FieldList& field);
};

/// Weighted draws from the item libraries: a library of a kind, then one of its items. Digging
/// with a shovel also grants what it finds; the other callers grant their draws themselves.
class ItemLibraryManage : public SaveStore<ItemLibraryManage, lItemLibrarySave> {
 public:
  static constexpr std::string_view kSaveFile = "ItemLibraryManage.json";
  /// Shovel results: the cavern challenge opened, and a shovel-gift offer opened.
  static constexpr int kCavernOpened = 0;
  static constexpr int kShovelGift = 6;

  /// One item of that library; nothing is granted.
  RewardData GetItemIDByID(int _library_id) const;
  /// A library of the kind, then one of its items; a shovel draw also grants and counts it.
  RewardData GetItemIDByType(ItemLibraryType _type);
  int GetItemLibraryIDByType(ItemLibraryType _type);
  /// Re-arms the shovel gift on a new calendar day; always saves.
  void UpdateByDay() override;

  /// The place of the first weight that is at least `roll`, the roll falling by each weight
  /// passed; a draw rolls from 0 to the sum, excluded. -1 for no weights.
  static int PickAt(const std::vector<int>& weights, int roll);
  static int Pick(const std::vector<int>& weights);

 protected:
  lItemLibrarySave NewRecord() const override;

 private:
  /// The shovel gift, when it is armed and its roll comes up: a limited offer opens in place of
  /// the shovel's find. Nothing when no offer opens.
  std::optional<RewardData> TryShovelGift();
  RewardData GrantShovelFind(RewardData found);
};

}  // namespace muster
