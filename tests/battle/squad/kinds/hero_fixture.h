#pragma once

#include <string>
#include <vector>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/squad_fixture.h"

namespace muster {

/// One hit as a monster took it.
struct TakenHit {
  int64_t damage;
  RoleType kind;
  float repel;
  float time;
};

/// A zombie that stands still and keeps the hits it takes; it dies when its HP runs out.
class DummyZombie : public CommonMonsterBase {
 public:
  void MonsterBeHit(int64_t damage, RoleType attacker, float distance) override;
  int64_t taken() const;

  std::vector<TakenHit> hits;

 private:
  void Start() override {}
  void Update() override {}
};

/// A boss or elite that stands still and keeps the HP changes it takes.
class DummyBoss : public MonsterBase {
 public:
  void UpdateHp(int64_t value) override;

  std::vector<int64_t> changes;

 private:
  void Start() override {}
  void Update() override {}
};

/// The squad's battle ground with role rows and skill rows for every kind and role models for
/// the heroes under test, and enemies that keep their hits.
class HeroTest : public SquadTest {
 protected:
  HeroTest();

  /// Sets one kind's row and skill row before the squad is made: `row` and `skill` are JSON
  /// members that replace the defaults (attack 100, a shot every 0.5 s at 20 units).
  void SetRow(RoleType kind, const std::string& row, const std::string& skill = "");
  /// A squad of one hero, its logic of type T.
  template <class T>
  T& MakeHero(RoleType kind) {
    WriteTables();
    MakeSquad({kind});
    return *Captain()._role_obj->template GetComponent<T>();
  }

  /// Its body at gun height over `at`; HP 1000 by default.
  DummyZombie& Zombie(Vec3 at, int64_t hp = 1000);
  DummyBoss& Boss(Vec3 at, int64_t hp, MonsterType type = MonsterType::Boss);
  Vec3 Home() const;

 private:
  void WriteTables();

  std::vector<std::string> rows_;
  std::vector<std::string> skills_;
};

}  // namespace muster
