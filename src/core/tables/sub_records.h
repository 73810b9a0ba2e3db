#pragma once

#include "core/tables/enums.h"
#include "engine/data/fields.h"

// The items of the tables' packed strings, with their fields in the packed order.
namespace muster {

/// What `_type` means depends on the table.
struct RewardData {
  int _type = 0;
  int _number = 0;

  void Fields(FieldList& field) { field("_type", _type)("_number", _number); }
  bool operator==(const RewardData&) const = default;
};

/// A reward of the level track, and the percentage of the level at which it can be claimed.
struct UserRewardData {
  RewardData _data;
  int _exp_pro = 0;
};

/// One item of a gift pack; `type` is a GiftType.
struct rewardStruct {
  int type = 0;
  int number = 0;
  int id = 0;
};

/// An item library, and the chance in 1000 that a kill draws from it.
struct MonsterDrop {
  int _drop_id = 0;
  int _drop_weight = 0;
};

/// `_id` is a role kind in a card chest, an equipment id in an equipment chest.
struct ChestReward {
  int _id = 0;
  int _weight = 0;
};

struct TaskWeight {
  int _task_id = 0;
  int _weight = 0;
};

struct ItemLibrData {
  int _type = 0;
  int _number = 0;
  int _weight = 0;
};

/// One wave. `_down_number` counts the roles that parachute in.
struct StageTime {
  int _normal_number = 0;
  int _elite_number = 0;
  int _boss_number = 0;
  int _down_number = 0;

  bool operator==(const StageTime&) const = default;
};

/// `_number` drops of the kind `_type`, each worth `_price`.
struct StageReward_Escape {
  int _type = 0;
  int _number = 0;
  int _price = 0;
};

/// One survival wave. A role parachutes in on levels that are a multiple of `_down_number`.
struct SurviveTime {
  int _monster_number = 0;
  int _down_number = 0;
};

struct WeightedMonster {
  int _monster_id = 0;
  int _weight = 0;
};
using SurviveMonster = WeightedMonster;
using CavernMonster = WeightedMonster;

struct TwoIntValueClass {
  int oneValue = 0;
  int twoValue = 0;
};

struct ThreeIntValueClass {
  int oneValue = 0;
  int twoValue = 0;
  int threeValue = 0;
};

/// One value of a role's skill, as the role screens show it.
struct EqSkillData {
  EqSkill_Type _type = EqSkill_Type::Attack;
  float _number = 0;
};

}  // namespace muster
