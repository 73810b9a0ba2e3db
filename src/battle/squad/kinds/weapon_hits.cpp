/*
 * Finds enemies by tag and physics query, deals area hits, and builds curve points and short-lived
 * effects for the squad's weapons. NearestLiveEnemy and HitEnemiesInSphere both draw on
 * EnemiesInSphere, the first leaving out the dead and the second keeping them. The damage itself
 * goes through HitEnemy, and nothing is kept between calls.
 */
#include "battle/squad/kinds/weapon_hits.h"

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/role_base.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace muster {

bool IsEnemy(const Object& object) {
  return object.HasTag("Monster") || object.HasTag("MonsterBoss");
}

bool IsDeadEnemy(const Object& enemy) {
  if (enemy.HasTag("Monster")) {
    // The tagged collider may sit on a child, so the monster is looked up through the parents; a
    // tagged object without that component counts as not dead.
    const Ref<CommonMonsterBase> zombie = enemy.GetComponentInParent<CommonMonsterBase>();
    return zombie && zombie->_is_death;
  }
  if (enemy.HasTag("MonsterBoss")) {
    const Ref<MonsterBase> boss = enemy.GetComponentInParent<MonsterBase>();
    return boss && boss->_is_death;
  }
  return false;
}

int64_t ScaleAttack(int64_t attack, float factor) {
  // A hero at the top of the curve hits near the largest figure there is.
  return SaturateToInt64(static_cast<double>(static_cast<float>(attack) * factor));
}

std::vector<Ref<Object>> EnemiesInSphere(Vec3 center, float radius, bool withDead) {
  std::vector<Ref<Object>> found;
  for (const Ref<Collider>& collider : Physics::Instance().OverlapSphere(center, radius)) {
    Object& object = collider->object();
    if (!IsEnemy(object) || (!withDead && IsDeadEnemy(object))) continue;
    found.emplace_back(&object);
  }
  return found;
}

Ref<Object> NearestLiveEnemy(Vec3 center, float radius) {
  Ref<Object> nearest;
  // Squared distances give the same order without a root. With radius 5 a squared gap of 25 is
  // refused and 24.9 is accepted.
  float nearestGap = radius * radius;
  for (const Ref<Object>& enemy : EnemiesInSphere(center, radius, false)) {
    const float gap = SqrDistance(enemy->position(), center);
    if (gap < nearestGap) {
      nearestGap = gap;
      nearest = enemy;
    }
  }
  return nearest;
}

int HitEnemiesInSphere(Vec3 center, float radius, int64_t attack, RoleType kind, float repel) {
  int struck = 0;
  for (const Ref<Object>& enemy : EnemiesInSphere(center, radius, true)) {
    // An earlier hit of this blast may have finished off and removed a monster.
    if (!enemy) continue;
    HitEnemy(*enemy, attack, kind, repel);
    ++struck;
  }
  return struck;
}

std::vector<Vec3> CurvePoints(Vec3 a, Vec3 b, Vec3 c, int count) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    // Two lerps and a lerp between them give the curve: for 0, 10, 0 along one axis and a count of
    // 4, the points are 0, 3.75, 5 and 3.75.
    points.push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
  }
  return points;
}

Ref<Object> SpawnEffect(Ref<Object> effect, Vec3 at, Vec3 towards, float seconds) {
  if (!effect) return {};
  const Ref<Object> copy = Instantiate(effect, at, kNoRotation);
  copy->SetActive(true);
  const Vec3 level(towards.x, at.y, towards.z);
  // A target straight above or below leaves no level direction to face, so the copy then keeps its
  // unrotated pose.
  if (level != at) copy->LookAt(level);
  Destroy(copy, seconds);
  return copy;
}

}  // namespace muster
