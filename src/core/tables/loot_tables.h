#pragma once

#include "core/tables/sub_records.h"
#include "core/tables/table.h"
#include "engine/scene/service.h"

namespace muster {

/// One thing that an airdrop box may hold.
struct AirdropStruct {
  static constexpr std::string_view kTable = "AirdropData";

  int ID = 0;
  AirdropScenes Type{};
  AirdropType Open_Type{};
  std::string Number;
  /// Currencies: least and most (excluded). Chest: its id. Guides: the amount. Turret: damage,
  /// seconds, range. Attraction point: radius, seconds, damage. Bomb: damage, seconds. Field:
  /// seconds.
  std::vector<int> _number_list;
  int Weight = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// One kind of chest.
struct ChestStruct {
  static constexpr std::string_view kTable = "chestData";

  int ID = 0;
  ChestType Type{};
  ChestOpenType Open_Type{};
  std::string Number;
  /// The gold, diamonds or fragments inside; `max_number` is excluded.
  int min_number = 0;
  int max_number = 0;
  int Rank = 0;
  /// How many roles share the fragments.
  int PeopleNumber = 0;
  std::string Content;
  std::vector<ChestReward> _reward_list;
  /// Seconds until it opens.
  int Time = 0;
  /// The chest it can be upgraded to, or 0.
  int UP_ID = 0;

  /// What a chest answers in place of a role or a piece when it has none to give: the chest
  /// screens pay 1000 gold for it.
  static constexpr int kNothing = 9999;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);

  /// The equipment id that an equipment chest gives, drawn among the pieces that an unlocked role
  /// can still use; `kNothing` when there is none. Throws for a piece the tables or the role
  /// store lack.
  int GetRoleFragment() const;
  /// The role kinds that get the chest's fragments, one entry per fragment; [kNothing] when no
  /// role can take any, and empty when the count comes out below 1. Throws for a role kind the
  /// role store lacks, and for a card chest that lists a role twice.
  std::vector<int> GetRoleIDFragment() const;
};

/// A weighted list of rewards.
struct ItemLibraryStruct {
  static constexpr std::string_view kTable = "itemLibrary";

  int ID = 0;
  ItemLibraryType Type{};
  int Weight = 0;
  /// The weight it gains with every draw that it loses.
  int ADD = 0;
  std::string Items;
  std::vector<ItemLibrData> _items_list;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

struct DefenseStrengthData;

/// The airdrop table, and a copy of it that the guard mode strengthens.
class ReadAirdropData : public Service<ReadAirdropData> {
 public:
  ReadAirdropData();

  static constexpr int kFallbackId = 1001;

  /// These throw when there is no such row.
  const AirdropStruct& GetDataByID(int _id) const { return AirdropDataList.at(_id); }
  const AirdropStruct& GetDataAfterStrengthById(int _id) const {
    return AirdropDataListDefense.at(_id);
  }
  /// A weighted draw among the rows of one kind of battle.
  int GetAirDropIDByType(AirdropScenes _type) const;
  /// The first row with these contents, or 0.
  int GetAirDropIDByAirdropType(AirdropType type) const;
  /// Raises the guard's copies of an item, for the rest of the run.
  void StregthAirDrop(AirdropType Open_Type, const DefenseStrengthData& strength);

  RowsById<AirdropStruct> AirdropDataList;
  RowsById<AirdropStruct> AirdropDataListDefense;
};

/// The chest table.
class ReadChestData : public Service<ReadChestData> {
 public:
  ReadChestData();

  /// Throws when there is no such row.
  const ChestStruct& GetDataByID(int _id) const { return ChestDataList.at(_id); }

  RowsById<ChestStruct> ChestDataList;
};

/// The item library table.
class ReadItemLibraryData : public Service<ReadItemLibraryData> {
 public:
  ReadItemLibraryData();

  /// Throws when there is no such row.
  const ItemLibraryStruct& GetDataByID(int _id) const { return ItemLibraryList.at(_id); }

  RowsById<ItemLibraryStruct> ItemLibraryList;
};

}  // namespace muster
