/*
 * Turns a drop's kind and number into an object on the ground. DropItemByType scales the amount
 * for the play mode, picks a template, copies it, hands the data to the copy's DropItemData and
 * starts its hop. The list it fills is shortened by the drops themselves through RemoveDrop when
 * they are paid or spoil. At the end of a battle GameOverDrop pays what is still listed.
 */
#include "battle/flow/drops/drop_item_manage.h"

#include <algorithm>

#include "battle/flow/drops/drop_item_data.h"
#include "core/tables/loot_tables.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(DropItemManage);

namespace {

constexpr int kGuardShare = 3;
constexpr int kCavernShare = 2;

}  // namespace

int DropAmountInMode(DropType type, int number, PlayType playMode) {
  // A chest's number is an id, and dividing it would name another chest.
  if (type == DropType::CHEST) return number;
  // Integer division drops the remainder: 10 become 3 here and 5 in a cavern, and 2 become 0 here.
  if (playMode == PlayType::DEFENSE) return number / kGuardShare;
  if (playMode == PlayType::CAVERN) return number / kCavernShare;
  return number;
}

void DropItemManage::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("_drop_obj_gold", _drop_obj_gold)("_drop_obj_diamond", _drop_obj_diamond);
  field("_drop_obj_chest_1", _drop_obj_chest_1)("_drop_obj_chest_2", _drop_obj_chest_2);
  field("_drop_obj_chest_3", _drop_obj_chest_3)("_drop_obj_chest_4", _drop_obj_chest_4);
  field("_drop_obj_eq", _drop_obj_eq)("_drop_obj_military_exploits", _drop_obj_military_exploits);
  field("_drop_shovel", _drop_shovel)("_drop_tacticalGuide", _drop_tacticalGuide);
  field("_drop_meat", _drop_meat);
}

Ref<Object> DropItemManage::TemplateOf(DropType type, int number) const {
  switch (type) {
    case DropType::GOLD:
      return _drop_obj_gold;
    case DropType::DIAMOND:
      return _drop_obj_diamond;
    case DropType::SHOVEL:
      return _drop_shovel;
    case DropType::MILITARYEXPLOITS:
      return _drop_obj_military_exploits;
    case DropType::TACTICALGUIDE:
      return _drop_tacticalGuide;
    case DropType::MEAT:
      return _drop_meat;
    case DropType::CHEST: {
      const ChestStruct* chest = ReadChestData::Instance().ChestDataList.Find(number);
      if (!chest) return {};
      // Equipment chests look the same whatever their rank, so this comes before the ranks.
      if (chest->Type == ChestType::ROLE_EQ) return _drop_obj_eq;
      switch (chest->Rank) {
        case 2:
          return _drop_obj_chest_2;
        case 3:
          return _drop_obj_chest_3;
        case 4:
          return _drop_obj_chest_4;
        // Ranks above those drawn here show as the finest chest.
        default:
          return chest->Rank > 4 ? _drop_obj_chest_4 : _drop_obj_chest_1;
      }
    }
    default:
      return {};
  }
}

Ref<Object> DropItemManage::DropItemByType(DropType _type, int _number, Vec3 _star_point) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const int number =
      DropAmountInMode(_type, _number, profile ? profile->_play_mode : PlayType::NORMAL);
  // Looked up with the unscaled number. An empty result means an unknown kind or chest id, or a
  // template that was not set, and nothing is dropped.
  const Ref<Object> original = TemplateOf(_type, _number);
  if (!original) {
    LogWarning("nothing to drop for kind {} with {}", ToInt(_type), _number);
    return {};
  }
  const Ref<Object> drop = Instantiate(original, _star_point);
  // Each template must carry a DropItemData.
  DropItemData& data = drop->Require<DropItemData>();
  data.SetDataByType(_type, number);
  data.OpenBeiserMove(true);
  _drop_list.push_back(drop);
  return drop;
}

void DropItemManage::RemoveDrop(Ref<Object> _obj) {
  const auto found = std::find(_drop_list.begin(), _drop_list.end(), _obj);
  // An object that is not on the list is ignored.
  if (found != _drop_list.end()) _drop_list.erase(found);
}

void DropItemManage::GameOverDrop() {
  // Walks a copy, so the loop stays valid if paying changes the list.
  for (const Ref<Object>& drop : std::vector<Ref<Object>>(_drop_list)) {
    if (drop) drop->Require<DropItemData>().GameOverDrop();
  }
}

}  // namespace muster
