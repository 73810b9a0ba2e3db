/*
 * Loads the airdrop, chest and item library tables and draws what chests and airdrops give. A
 * chest filters its reward list by the current state of the role store before it draws, so the
 * same chest can answer differently as roles grow. The draws return only ids and change neither
 * the tables nor the store, which leaves the granting to the caller. Strengthening works on the
 * guard mode's own copy of the airdrop rows.
 */
#include "core/tables/loot_tables.h"

#include "core/tables/guard_tables.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "profile/roles_data_manage.h"

namespace muster {
namespace {

// Damage grows by a share and the other numbers by a fixed amount, each rounded back to a whole
// number. With ValueAttack 0.2, a damage of 100 becomes 120, and a second call makes it 144, since
// every call starts from the last result. The slots follow the layout of _number_list for each
// item, so a change to that layout must be made here too.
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
      // Only the seconds grow here; the radius in slot 0 and the damage in slot 2 stay as the
      // table gives them.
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
  // Only a cell with exactly one bar is a range: "5|10" gives a least of 5 and an excluded most of
  // 10. For other cells both bounds keep their default of 0.
  if (std::ranges::count(row.Text("Number"), '|') == 1) {
    const std::vector<int> bounds = row.Ints("Number");
    min_number = bounds[0];
    max_number = bounds[1];
  }
  _reward_list = row.Items<ChestReward>("Content", Malformed::Skip);
}

int ChestStruct::GetRoleFragment() const {
  const RolesDataManage& roles = RolesDataManage::Instance();
  std::vector<ChestReward> candidates;
  int total = 0;
  for (const ChestReward& item : _reward_list) {
    const RoleType owner = ReadRoleEqData::Instance().GetDataByID(item._id).Role_Type;
    if (!roles.IsGetRoleEq(item._id)) continue;
    const RolesDataSave* state = roles.GetRoleDataByType(owner);
    if (!state) throw Error("the role store has no role {}", ToInt(owner));
    if (state->_role_level < 1) continue;
    candidates.push_back(item);
    total += item._weight;
  }
  // Covers both an empty list and candidates that all weigh 0, so the draw below has a range to
  // pick from.
  if (total <= 0) return kNothing;
  int draw = RandomInt(0, total);
  // Walks the weights until the draw falls inside one. With weights 30, 50 and 20, a draw of 45
  // passes the first, becomes 15, and lands in the second.
  for (const ChestReward& candidate : candidates) {
    if (draw < candidate._weight) return candidate._id;
    draw -= candidate._weight;
  }
  return kNothing;
}

std::vector<int> ChestStruct::GetRoleIDFragment() const {
  const RolesDataManage& roles = RolesDataManage::Instance();
  std::vector<ChestReward> candidates;
  int total = 0;
  for (const ChestReward& item : _reward_list) {
    const auto kind = static_cast<RoleType>(item._id);
    const RolesDataSave* state = roles.GetRoleDataByType(kind);
    if (!state) throw Error("the role store has no role {}", item._id);
    // Only card chests filter their roles; the other types take every listed one. If
    // GetNeedFragmentByMax answers 40 and the role already holds 40, need is 0 and the role is
    // left out. Unlike in GetRoleFragment, a role below level 1 still counts unless its
    // Unlook_Type is 1.
    if (Type == ChestType::CHEST_PIECE) {
      const int need = ReadRolesData::Instance().GetNeedFragmentByMax(kind, state->_role_level,
                                                                      state->_role_rank) -
                       state->_role_fragment;
      const bool hidden = state->_role_level < 1 && roles.GetRoleStaticData(kind).Unlook_Type == 1;
      if (std::ranges::count(_reward_list, item._id, &ChestReward::_id) > 1) {
        throw Error("Json/chestData (ID {}) lists role {} twice", ID, item._id);
      }
      if (need < 1 || roles.IsRoleMaxLevel(kind) || hidden) continue;
    }
    candidates.push_back(item);
    total += item._weight;
  }
  if (candidates.empty()) return {kNothing};

  // Draw the roles that share the fragments, each once. Roles of weight 0 are never drawn, so the
  // draw ends once every role of some weight is chosen.
  const auto drawable = static_cast<size_t>(
      std::ranges::count_if(candidates, [](const ChestReward& c) { return c._weight > 0; }));
  const size_t people =
      std::min({static_cast<size_t>(std::max(PeopleNumber, 0)), candidates.size(), drawable});
  std::vector<int> chosen;
  while (chosen.size() < people) {
    int draw = RandomInt(0, total);
    for (const ChestReward& candidate : candidates) {
      if (draw < candidate._weight) {
        // A role drawn again is ignored and the outer loop draws anew. The total keeps the weights
        // of chosen roles, so the remaining ones keep their odds relative to each other.
        if (std::ranges::find(chosen, candidate._id) == chosen.end()) {
          chosen.push_back(candidate._id);
        }
        break;
      }
      draw -= candidate._weight;
    }
  }
  // With bounds 5 and 10 the count is 5 to 9. When the bounds leave no range, min_number is the
  // exact count.
  const int count = max_number > min_number ? RandomInt(min_number, max_number) : min_number;
  if (count < 1 || chosen.empty()) return {};
  std::vector<int> fragments;
  for (int i = 0; i < count; ++i) {
    // Each fragment picks among the chosen roles without regard to their weights, so a chosen role
    // may get several or none: three fragments for roles 2 and 7 may come out as 7, 2, 7.
    fragments.push_back(chosen[RandomInt(0, static_cast<int>(chosen.size()))]);
  }
  return fragments;
}

void ItemLibraryStruct::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("Weight", Weight)("ADD", ADD)("Items", Items);
}

void ItemLibraryStruct::Unpack(const PackedRow& row) {
  _items_list = row.Items<ItemLibrData>("Items", Malformed::Skip);
}

ReadAirdropData::ReadAirdropData() {
  LoadTable(AirdropDataList);
  // Copied after the load, so that strengthening never reaches the rows which other battles read.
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
