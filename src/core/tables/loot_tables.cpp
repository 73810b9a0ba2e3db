#include "core/tables/loot_tables.h"

#include "core/tables/guard_tables.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace muster {
namespace {

void Strengthen(AirdropStruct& item, const DefenseStrengthData& strength) {
  const auto add = [&](size_t index, double amount) {
    int& number = item._number_list.at(index);
    number = RoundToInt(number + amount);
  };
  const auto raiseDamage = [&] {
    int& damage = item._number_list.at(0);
    damage = RoundToInt(damage * (1 + strength.ValueAttack));
  };
  switch (item.Open_Type) {
    case AirdropType::Battery:
      raiseDamage();
      add(1, strength.TimeContinue);
      add(2, strength.ScopeAttack);
      break;
    case AirdropType::Warping_Point:
      add(1, strength.TimeContinue);
      break;
    case AirdropType::Fire_Bomb:
      raiseDamage();
      add(1, strength.TimeContinue);
      break;
    case AirdropType::Electron_Shock:
      add(0, strength.TimeContinue);
      break;
    default:
      break;
  }
}

}  // namespace

void AirdropStruct::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("Open_Type", Open_Type)("Number", Number)("Weight", Weight);
}

void AirdropStruct::Unpack(const PackedRow& row) { _number_list = row.Ints("Number"); }

void ChestStruct::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("Open_Type", Open_Type)("Number", Number)("min_number", min_number);
  field("max_number", max_number)("Rank", Rank)("PeopleNumber", PeopleNumber)("Content", Content);
  field("Time", Time)("UP_ID", UP_ID);
}

void ChestStruct::Unpack(const PackedRow& row) {
  if (std::ranges::count(row.Text("Number"), '|') == 1) {
    const std::vector<int> bounds = row.Ints("Number");
    min_number = bounds[0];
    max_number = bounds[1];
  }
  _reward_list = row.Items<ChestReward>("Content", Malformed::Skip);
}

void ItemLibraryStruct::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("Weight", Weight)("ADD", ADD)("Items", Items);
}

void ItemLibraryStruct::Unpack(const PackedRow& row) {
  _items_list = row.Items<ItemLibrData>("Items", Malformed::Skip);
}

ReadAirdropData::ReadAirdropData() {
  LoadTable(AirdropDataList);
  AirdropDataListDefense = AirdropDataList;
}

int ReadAirdropData::GetAirDropIDByType(AirdropScenes _type) const {
  int total = 0;
  for (const AirdropStruct& row : AirdropDataList) {
    if (row.Type == _type) total += row.Weight;
  }
  int draw = RandomInt(0, total);
  for (const AirdropStruct& row : AirdropDataList) {
    if (row.Type != _type) continue;
    if (row.Weight >= draw) return row.ID;
    draw -= row.Weight;
  }
  return kFallbackId;
}

int ReadAirdropData::GetAirDropIDByAirdropType(AirdropType type) const {
  return FirstRow(AirdropDataList, [&](const AirdropStruct& row) { return row.Open_Type == type; })
      .ID;
}

void ReadAirdropData::StregthAirDrop(AirdropType Open_Type, const DefenseStrengthData& strength) {
  for (AirdropStruct& row : AirdropDataListDefense) {
    if (row.Open_Type == Open_Type) Strengthen(row, strength);
  }
}

ReadChestData::ReadChestData() { LoadTable(ChestDataList); }

ReadItemLibraryData::ReadItemLibraryData() { LoadTable(ItemLibraryList); }

}  // namespace muster
