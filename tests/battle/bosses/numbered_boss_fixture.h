#pragma once

#include <optional>
#include <string_view>

#include "battle/bosses/numbered/boss_monster.h"
#include "battle/monsters/monster_fixture.h"
#include "battle/squad/role_controller.h"

namespace muster {

/// A numbered boss's test: a flat arena whose monster and skill tables are the test's own, squad
/// members of a fixed HP, and bosses built from JSON, set up and in play but with no clips, so
/// that the tests play the clips' events themselves.
class NumberedBossTest : public MonsterTest {
 protected:
  using BossState = BossMonster::BossState;

  static constexpr int64_t kFull = 100000;

  NumberedBossTest(const char* monsters, const char* skills) : MonsterTest(monsters) {
    AddResource("Json/monster_skill.json", skills);
  }

  /// Builds the boss under "Monster" at the point, reads its row and wakes it; a given skill
  /// attack scale replaces the one its row gave.
  template <class Boss = BossMonster>
  Boss& SpawnBoss(std::string_view json, int id, Vec3 at, std::optional<double> attackScale = {}) {
    const Ref<Object> boss = Build(json, Object::Create("Monster"));
    boss->SetPosition(at);
    Boss& base = boss->Require<Boss>();
    base.InitAttribute(id);
    if (attackScale) base._skill_attack_scale = *attackScale;
    base.ActivationMonster();
    return base;
  }

  RoleController& Member(Vec3 at) { return SquadMember(at, kFull); }

  /// Keeps the boss where it stands, so that distances stay as set.
  static void Hold(BossMonster& boss) {
    boss.baseAttribute.Speed = boss.baseAttribute.Run_Speed = 0;
    boss.moveSpeed = boss.runSpeed = 0;
  }

  template <class S>
  static S& Skill(BossMonster& boss) {
    return boss.object().Require<S>();
  }
};

}  // namespace muster
