#pragma once

#include <cstdint>
#include <vector>

#include "core/tables/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace muster {

class Object;

/// A zombie ("Monster") or a boss or elite ("MonsterBoss").
bool IsEnemy(const Object& object);
/// An enemy whose monster has died; false for anything else.
bool IsDeadEnemy(const Object& enemy);

/// A whole hit scaled by a factor as the rules scale it: in single precision, toward zero.
int64_t ScaleAttack(int64_t attack, float factor);

/// The colliders of enemies within `radius` of `center`, in the order the physics query gives
/// them, one entry a collider; dead ones only when `withDead`.
std::vector<Ref<Object>> EnemiesInSphere(Vec3 center, float radius, bool withDead);
/// The live enemy collider nearest to `center`, strictly within `radius`; the first found wins a
/// tie. None when there is none.
Ref<Object> NearestLiveEnemy(Vec3 center, float radius);

/// The area hit: every enemy collider within `radius` is struck once, dead ones included, so a
/// monster with two colliders in range takes two hits. Answers the number struck.
int HitEnemiesInSphere(Vec3 center, float radius, int64_t attack, RoleType kind, float repel);

/// `count` points of the quadratic curve from `a` through the pull of `b` to `c`, at t = i / count
/// for i from 0: the end itself is left out.
std::vector<Vec3> CurvePoints(Vec3 a, Vec3 b, Vec3 c, int count);

/// A copy of an effect template at a place, facing level towards `towards`, removed after
/// `seconds`. Nothing when the template is missing.
Ref<Object> SpawnEffect(Ref<Object> effect, Vec3 at, Vec3 towards, float seconds);

}  // namespace muster
