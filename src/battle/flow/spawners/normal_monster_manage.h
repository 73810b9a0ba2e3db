#pragma once

#include <vector>

#include "battle/monsters/monster_manage.h"
#include "core/tables/stage_tables.h"
#include "engine/time/routine.h"

namespace muster {

/// The spawner of chapter stages: it creates the stage's waves a tick at a time around the
/// captain and wins the battle once every wave is out and nothing is left alive.
class NormalMonsterManage : public MonsterManage {
 public:
  void InitMonsterData(int _id) override;
  void AddNormalMonster() override;
  void AddEliteMonster() override;
  void AddBOSSMonster() override;
  void StarGame() override;
  void CreateNormalMonster() override;
  void CreateEliteMonster() override;
  void CreateBossMonster() override;
  void MonsterDeath() override;

  void GameVictory();

  StageStaticStruct _stage_data;
  std::vector<Ref<Object>> _create_n_monster;
  std::vector<int> _show_monster_id;

 private:
  Routine CreateMonster();
  Routine IsGameOver();
  /// One tick: at most one monster of each kind, and a waiting role.
  void CreateTick();
  void StartWave(int wave);
  void FillWaveTemplates();
  void AddTemplates(const std::vector<std::vector<int>>& waves, std::vector<Ref<Object>>& into,
                    MonsterType type);
  void CreateSpecial(int& left, const std::vector<Ref<Object>>& templates);
  void RunCrowd(int state) const;
  void ShowMonsterTip();
  void ShowLayer();
  /// The last few zombies get arrows at the screen's edge.
  void PointAtTheLast() const;
  /// A far point, or a near one when none is far; none when the arena has neither.
  std::optional<Vec3> FarPoint() const;
  void CountCreated();
};

}  // namespace muster
