#pragma once

#include <array>
#include <vector>

#include "engine/scene/singleton.h"

namespace muster {

/// The monsters of one group of an escape stage: the ordinary zombies, the elites, the boss.
using MonsterGroup = std::array<std::vector<Ref<Object>>, 3>;

/// The spawner of a battle, and the base of every play mode's spawner. It sits on "MonsterPoint",
/// whose children are the spawn points, and puts what it creates under "Monster". Monsters reach
/// the current one through `Find()`.
class MonsterManage : public Singleton<MonsterManage> {
 public:
  static constexpr int kNoCallUpMonster = 1024;

  void Fields(FieldList& field) override;

  virtual void InitMonsterData(int /*stageId*/) {}
  virtual void AddNormalMonster() {}
  virtual void AddEliteMonster() {}
  virtual void AddBOSSMonster() {}
  virtual void StarGame() {}
  virtual void CreateNormalMonster() {}
  virtual void CreateEliteMonster() {}
  virtual void CreateBossMonster() {}
  virtual void CreateJumpMonster() {}
  /// Sets an escape stage up; the other spawners are set up by `InitMonsterData`.
  virtual void Init(int /*stageId*/) {}

  // What the trigger zones of an escape stage ask of the spawner; other spawners make nothing.
  virtual MonsterGroup CreateIdleMonster(Ref<Object> /*bossPoint*/, Ref<Object> /*point*/) {
    return {};
  }
  virtual MonsterGroup CreateWalkMonster(Ref<Object> /*bossPoint*/, Ref<Object> /*point*/) {
    return {};
  }
  virtual void CreateJumpMonster(Ref<Object> /*jumpPoint*/, Ref<Object> /*player*/) {}
  virtual void ActiveMonster(const MonsterGroup& /*monsters*/, Ref<Object> /*target*/) {}
  /// The captain reached the exit; `target` are the points of the walk out.
  virtual void Success(const std::vector<Ref<Object>>& /*target*/) {}
  /// A clone of a boss for a boss skill, on a far point. None when the row has no template.
  virtual Ref<Object> CreateMonsterByID(int monsterId);
  /// Kind 0 calls up an ordinary zombie near `point`; other kinds make nothing.
  virtual Ref<Object> CreateMonsterByType(int kind, Vec3 point);
  virtual void MonsterDeath();

  /// Sorts the spawn points into the near ring (13 to 30 from the captain) and the far one.
  void UpdateCreatePoint();
  /// The same around any centre, for callers that know where the captain stands.
  void SortCreatePoints(Vec3 centre);
  /// An ordinary zombie on a spawn point 4 to 20 from `point`, or on the nearest one when none
  /// lies in that ring; none when no template may be called up.
  Ref<Object> CreateMonsterByNormal(Vec3 point);
  void CreateDownPlayer();
  int monster_life_number() const { return _monster_life_number; }
  /// What is still to come and what still lives.
  int remaining_monsters() const;
  void UpdateNumberText();

  Ref<Object> _monster_parent;
  std::vector<Vec3> _monster_create_point;
  std::vector<Vec3> _monster_point_far;
  std::vector<Vec3> _monster_point_near;
  int _monster_life_number = 0;
  int _monster_max_number = 100;
  /// The captain that centres the rings.
  Ref<Object> _target_obj;
  bool is_create_over = false;
  bool is_game_over = false;
  float _create_cd_time = 0.1f;
  int _stage_id = 0;
  int _n_number = 10;
  int _e_number = 0;
  int _b_number = 0;
  std::vector<Ref<Object>> _n_monster;
  std::vector<Ref<Object>> _e_monster;
  std::vector<Ref<Object>> _b_monster;
  int _wave = 0;
  int _max_wave = 0;
  int _down_number = 0;
  Ref<Object> _jump_point_start;
  std::vector<Ref<Object>> _jump_point_end;
  float _all_create_number = 0;
  float _create_number = 0;
  int _play_chapter = 1;
  int _play_level = 1;

 protected:
  void Awake() override;
  void Start() override;

  /// Puts a new monster under the monster parent and counts it.
  void Adopt(Object& monster);
};

/// The captain's object; false while there is none (before the squad lands, during a revive).
Ref<Object> CaptainObject();

}  // namespace muster
