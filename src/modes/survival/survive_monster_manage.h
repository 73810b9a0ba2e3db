#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/monsters/monster_manage.h"
#include "core/tables/stage_tables.h"
#include "engine/time/routine.h"

namespace muster {

/// The spawner of the survival chapters: one battle plays the block of ten levels after the best
/// level reached, level after level, and is won once the block's last level is cleared.
class SurviveMonsterManage : public MonsterManage {
 public:
  static constexpr int kLevelsPerChapter = 30;
  static constexpr int kBlockLevels = 10;
  static constexpr int kRoleDrops = 8;
  /// A new level begins once no more than this many of the last one still live.
  static constexpr int kNextLevelAlive = 50;

  void Fields(FieldList& field) override;

  /// The stage id is not read: the chapter comes from the profile, the block from the store.
  void InitMonsterData(int _id) override;
  void AddNormalMonster() override;
  void AddEliteMonster() override;
  void AddBOSSMonster() override;
  void CreateNormalMonster() override;
  void CreateEliteMonster() override;
  void CreateBossMonster() override;

  /// The counts, role drop, elite, boss and airdrop rolls of the wave line `_wave`.
  void SetCreateNumber();
  void ShowGamingUI();
  /// The level as the chapters number it, 1 to 840.
  int ShowSurviveLevel() const { return _play_level + _chapter_show_level; }

  /// The first and last level of the block that follows the best level `maxLevel`; a completed
  /// chapter replays all thirty.
  static std::pair<int, int> BlockAfter(int maxLevel);
  /// The chances of an elite after `missedLines` wave lines without one, and of a boss after
  /// `missedRolls` failed boss rolls.
  static float EliteChance(float missedLines);
  static float BossChance(float missedRolls);
  /// Whether `level` asks for a rescued role on a wave line of that divisor; a divisor below 1
  /// asks for none.
  static bool AsksForRole(int level, int divisor);
  /// The entry the roll `r` (0 to the sum - 1) lands on, walking the weights in order.
  static int WeightedIndex(const std::map<int, int>& weights, int r);

  std::map<int, int> _n_weight_list;
  int _all_weight_n = 0;
  std::map<int, int> _e_weight_list;
  int _all_weight_e = 0;
  std::map<int, int> _b_weight_list;
  int _all_weight_b = 0;
  int _max_role_number = kRoleDrops;
  int _start_level = 1;
  int _end_level = kLevelsPerChapter;
  int _chapter_show_level = 0;
  /// The monster id of each template, index for index: two ids of one kind share a template.
  std::vector<int> _n_monster_id;
  std::vector<int> _e_monster_id;
  std::vector<int> _b_monster_id;

 private:
  Routine CreateMonster();
  Routine NextWave();
  /// The row of the level being played; a level the table lacks keeps the last row found.
  const SurviveStageStruct& LevelRow();
  void AddTemplates(const std::vector<SurviveMonster>& list, MonsterType type,
                    std::map<int, int>& weights, int& sum, std::vector<Ref<Object>>& templates,
                    std::vector<int>& ids);
  int Pick(const std::map<int, int>& weights, int sum) const;
  void CreateSpecial(int& left, const std::map<int, int>& weights, int sum,
                     const std::vector<Ref<Object>>& templates, const std::vector<int>& ids);
  void RollAirdrop() const;
  void BeginNextLevel();
  void PointAtTheLast() const;
  /// Elites and bosses come from afar, or from near when no far point is left.
  std::optional<Vec3> FarPoint() const;
  std::optional<Vec3> NormalPoint() const;

  SurviveStageStruct row_;
};

}  // namespace muster
