#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/vector.h"

namespace muster {

class CommonMonsterBase;
class MonsterBase;

/// A share of a monster's HP as the battle items count it: `percent` x `hp` x `scale` x `factor`,
/// in that order and in single precision, truncated toward zero.
int64_t PercentOfHp(float percent, int64_t hp, float scale, float factor = 1);

/// Hands every collider within `radius` of `center` to `zombie` or `boss` by its tag: "Monster"
/// with its zombie, "MonsterBoss" with its boss or elite. A monster with two colliders in range
/// is handed over twice; other colliders are passed by.
void ForEachMonsterInSphere(Vec3 center, float radius,
                            const std::function<void(CommonMonsterBase&)>& zombie,
                            const std::function<void(MonsterBase&)>& boss);

/// A battle item's blow: zombies take it through their hit, with no hero behind it; bosses and
/// elites lose the HP.
void StrikeZombie(CommonMonsterBase& zombie, int64_t damage);
void StrikeBoss(MonsterBase& boss, int64_t damage);

}  // namespace muster
