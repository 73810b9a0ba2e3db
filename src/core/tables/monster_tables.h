#pragma once

#include "core/tables/sub_records.h"
#include "core/tables/table.h"
#include "engine/scene/service.h"

namespace muster {

/// A zombie, elite or boss before the battle scales it.
struct MosterBaseAttribute {
  static constexpr std::string_view kTable = "monster";

  int ID = 0;
  /// The number in its template's path.
  int Key = 0;
  MonsterType Type{};
  int64_t Attack = 0;
  int64_t HP = 0;
  float Speed = 0;
  float Run_Speed = 0;
  float Attack_Rate = 0;
  float Size = 0;
  float Attack_Range = 0;
  float Hit_Range = 0;
  float Run_Range = 0;
  /// The chance in percent that it drops anything.
  int Drop_Pro = 0;
  std::string Reward;
  std::vector<MonsterDrop> _reward_list;
  std::string Skill_Type;
  std::vector<int> _skill_type_list;
  std::string Skill_ID;
  /// A boss's skill rows; an elite's minions.
  std::vector<int> AllowLoadSkillID;
  int Skin = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// The numbers of one boss skill.
struct BossSkillAttribute {
  static constexpr std::string_view kTable = "monster_skill";

  int ID = 0;
  int Type = 0;
  /// The skill may start once the boss is down to this share of its HP.
  float HP_Pro = 0;
  int64_t Attack = 0;
  /// How near the target must be.
  float Attack_Dis = 0;
  float Attack_Range = 0;
  float Attack_Width = 0;
  float Duration = 0;
  float CD_Time = 0;

  void Fields(FieldList& field);
};

/// The template that a monster of the kind is made from, by the number of its row's `Key`.
std::string MonsterTemplatePath(MonsterType type, int key);

/// The monster table.
class ReadMonsterTable : public Service<ReadMonsterTable> {
 public:
  ReadMonsterTable();

  static constexpr int kFallbackId = 1001;

  /// Logs a miss and answers the fallback monster.
  const MosterBaseAttribute& GetDataByID(int _id) const;

  RowsById<MosterBaseAttribute> AllMonsterDataDic;
};

/// The boss skill table.
class ReadBossSkillTable : public Service<ReadBossSkillTable> {
 public:
  ReadBossSkillTable();

  RowsById<BossSkillAttribute> AllBossSkillDataDic;
};

}  // namespace muster
