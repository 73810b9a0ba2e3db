#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/monsters/monster_manage.h"
#include "core/tables/stage_tables.h"
#include "engine/time/routine.h"

namespace muster {

class CavernStageDataManage;

/// The spawner of the cavern: five levels of one difficulty, each a single wave drawn by weight
/// from the kinds of the difficulty's first row, won when the fifth is cleared. Once the endless
/// variant is on, every battle plays the endless row level after level until the squad falls,
/// posting each cleared level to the ranking and keeping a checkpoint every thirty.
class CavernMonsterManage : public MonsterManage {
 public:
  static constexpr int kEndlessDifficulty = 2020;
  static constexpr int kEndlessLevel = 666;
  static constexpr int kRunLevels = 5;
  /// Endless levels between two checkpoints.
  static constexpr int kCheckpointLevels = 30;
  /// The level counter's second number, which the HUD does not show for the cavern.
  static constexpr int kCounterTotal = 15;

  /// The kind that a draw `r` (0 to the weights' sum − 1) picks, walking the map in order; kind 0
  /// when no weight is above what is left of the draw.
  static int WeightedIndex(const std::map<int, int>& weights, int r);
  /// The elites of an endless level, from a draw of 0..99.
  static int EndlessElites(int draw);
  /// The bosses of an endless level, from a draw of 0..99 and the endless level reached.
  static int EndlessBosses(int draw, int endlessLevel);
  /// Rescued roles of an endless level, from a draw of 0..99, before the battle's budget caps it.
  static int EndlessRescues(int draw);
  /// The endless level a battle starts from: the checkpoint, or for a saved difficulty past the
  /// top with no checkpoint the last multiple of thirty below it.
  static int EndlessStart(int checkpoint, int difficulty);
  /// The score that a cleared endless level posts.
  static int EndlessScore(int difficulty, int endlessLevel);

  void Fields(FieldList& field) override;
  void InitMonsterData(int _stage_id) override;
  void AddNormalMonster() override;
  void AddEliteMonster() override;
  void AddBOSSMonster() override;
  void CreateNormalMonster() override;
  void CreateEliteMonster() override;
  void CreateBossMonster() override;

  /// The counts and the creation interval of the level now starting.
  void SetCreateNumber();
  bool endless() const { return endless_; }

  int _play_difficulty = 1;
  std::map<int, int> _n_weight_list;
  int _all_weight_n = 0;
  std::map<int, int> _e_weight_list;
  int _all_weight_e = 0;
  std::map<int, int> _b_weight_list;
  int _all_weight_b = 0;
  float _carete_cd = 0.6f;
  int _max_number_d = 9;
  /// The monster id of each template, at the template's index: templates are shared, so the id
  /// goes to each copy rather than onto the template.
  std::vector<int> _n_monster_id;
  std::vector<int> _e_monster_id;
  std::vector<int> _b_monster_id;

 private:
  void Start() override {}

  Routine CreateMonster();
  Routine NextLevel();
  void StartNextLevel();
  void AddKinds(MonsterType kind);
  /// A template and its id by weight; none when the class has no template.
  std::optional<std::pair<Ref<Object>, int>> ChooseKind(MonsterType kind) const;
  /// A far point, or a near one while none is far.
  std::optional<Vec3> FarPoint() const;
  std::optional<Vec3> NearPoint() const;
  void Place(const Ref<Object>& original, Vec3 at, MonsterType kind, int id);
  void PointAtTheLast() const;
  void ShowLevel() const;
  bool BattleEnded() const;

  bool endless_ = false;
  /// The row of the level being played; a later level without a row keeps the last one.
  CavernStageStruct row_;
};

}  // namespace muster
