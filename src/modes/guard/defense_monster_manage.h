#pragma once

#include <map>
#include <optional>

#include "battle/monsters/monster_manage.h"
#include "core/tables/stage_tables.h"
#include "engine/time/routine.h"

namespace muster {

/// The spawner of the guard mode: layer after layer of zombies, elites and bosses drawn by
/// weight from one cavern row, with no last layer. Between layers it raises the layer and the
/// rank, offers the scroll and the strength choice, and saves the progress block.
class DefenseMonsterManage : public MonsterManage {
 public:
  /// How many of each kind a layer sends.
  struct LayerCounts {
    int elite = 0;
    int boss = 0;
  };
  static LayerCounts CountsOfLayer(int layer);
  /// The size of the next elite or boss batch, of `count` still to come; the third is the rest.
  static int BatchSize(int count, int batch);
  /// The index that a draw `r` below the weights' sum picks, walking them in order; 0 when none.
  static int WeightedIndex(const std::map<int, int>& weights, int r);

  void Fields(FieldList& field) override;
  void InitMonsterData(int _stage_id) override;
  void CreateNormalMonster() override;
  void CreateEliteMonster() override {}
  void CreateBossMonster() override {}

  void SetCreateNumber();
  /// Waits for the layer to be cleared, then starts the next.
  Routine NextLevel();

  std::map<int, int> _n_weight_list;
  int _all_weight_n = 0;
  std::map<int, int> _e_weight_list;
  int _all_weight_e = 0;
  std::map<int, int> _b_weight_list;
  int _all_weight_b = 0;
  float _carete_cd = 0.6f;
  bool isFirstLoad = false;
  bool isFinishNormalMonsterLoad = false;
  bool isFinishElitMonsterLoad = false;
  bool isFinishBossMonsterLoad = false;

 private:
  void Start() override {}

  Routine CreateMonster();
  Routine AddNormalMonsterCortinue();
  Routine AddEliteMonsterCortinue();
  Routine AddBOSSMonsterCortinue();
  Routine LoadTemplates(MonsterType kind);
  Routine CreateEliteMonsterIEnum();
  Routine CreateBossMonsterIEnum();
  Routine CreateBatches(MonsterType kind);
  void CreateSpecial(MonsterType kind);
  /// A far point, or a near one while none is far.
  std::optional<Vec3> FarPoint() const;
  void ShowLayer() const;
  bool BattleEnded() const;
  void ScrollOffer() const;

  CavernStageStruct _stage_row;
  TaskHandle eliteBatches_;
  TaskHandle bossBatches_;
};

}  // namespace muster
