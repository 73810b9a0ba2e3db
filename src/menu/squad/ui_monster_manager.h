#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/tables/enums.h"
#include "core/tables/monster_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/scene/singleton.h"

namespace muster {

/// Builds the models that the squad window shows of a stage's monsters: one display-only model
/// for each distinct boss, elite and ordinary monster of the stage row, far out of view, bosses
/// first. It outlives scene switches and keeps the templates it has loaded for the whole run.
class UIMonsterManager : public Singleton<UIMonsterManager> {
 public:
  /// Where a new model waits until the window places it.
  static constexpr float kOutOfView = 10000;
  static constexpr float kBossScale = 25;

  void InitMonsterObj(int _level_id);
  void AddBOSSMonster();
  void AddEliteMonster();
  void AddNormalMonster();

  /// The uniform scale of an elite's model, by its monster id.
  static float EliteScale(int monsterId);

  /// Templates by kind and `Key`: a boss, an elite and an ordinary monster may share a `Key`.
  std::map<std::pair<MonsterType, int>, Ref<Object>> _obj_list;
  /// The models of the last build, in the order bosses, elites, ordinary monsters.
  std::vector<Ref<Object>> _show_list;

 private:
  void Start() override;
  void Update() override;
  /// The cached template of the row's kind and `Key`, loaded on first use; none when the game
  /// data lacks it.
  Ref<Object> TemplateOf(const MosterBaseAttribute& row, MonsterType kind);
  /// A model of the row, named and numbered for it, out of view.
  Ref<Object> NewModel(const Ref<Object>& original, const MosterBaseAttribute& row,
                       MonsterType kind);

  /// The inactive holder of the current scene's models, which goes with the scene.
  Ref<Object> _parking;
  /// A monster of the build lacked its template: the build goes no further.
  bool _stopped = false;
  StageStaticStruct _stage_data;
};

}  // namespace muster
