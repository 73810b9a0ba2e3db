/*
 * Gives the battle items one shared way to find monsters around a point and to hurt them. The
 * sphere search sorts hits by tag into two callbacks, and the callers' callbacks usually pass
 * their damage on to StrikeZombie or StrikeBoss.
 */
#include "battle/airdrop/item_hits.h"

#include <vector>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace muster {

namespace {

constexpr float kItemRepel = 1;

}  // namespace

int64_t PercentOfHp(float percent, int64_t hp, float scale, float factor) {
  return static_cast<int64_t>(percent * static_cast<float>(hp) * scale * factor);
}

void ForEachMonsterInSphere(Vec3 center, float radius,
                            const std::function<void(CommonMonsterBase&)>& zombie,
                            const std::function<void(MonsterBase&)>& boss) {
  // Held as handles: a blow may remove a monster before its second collider comes up.
  std::vector<Ref<Object>> found;
  for (const Ref<Collider>& collider : Physics::Instance().OverlapSphere(center, radius)) {
    found.emplace_back(&collider->object());
  }
  for (const Ref<Object>& object : found) {
    if (!object) continue;
    if (object->HasTag("Monster")) {
      // The collider may sit on a child object, so the component is searched upward; a tagged
      // object without one is skipped.
      if (const Ref<CommonMonsterBase> body = object->GetComponentInParent<CommonMonsterBase>()) {
        zombie(*body);
      }
    } else if (object->HasTag("MonsterBoss")) {
      if (const Ref<MonsterBase> body = object->GetComponentInParent<MonsterBase>()) boss(*body);
    }
  }
}

void StrikeZombie(CommonMonsterBase& zombie, int64_t damage) {
  zombie.MonsterBeHit(damage, RoleType::No_Role, kItemRepel);
}

// UpdateHp takes a signed change, hence the negation.
void StrikeBoss(MonsterBase& boss, int64_t damage) { boss.UpdateHp(-damage); }

}  // namespace muster
