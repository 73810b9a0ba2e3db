// The two kinds that punish a kill: the burst of shards and the delayed blast.
#include "battle/monsters/die_effect_monster.h"

#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/area_damage.h"
#include "battle/squad/role_controller.h"
#include "core/pool/object_pool.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/actions.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace muster {
namespace {

constexpr float kHitEffectInterval = 0.5f;

/// A pooled copy of `prefab` under "AllBullet", active and kept until it is returned.
Ref<Object> TakeFromPool(const Ref<Object>& prefab, Vec3 at, Quat rotation = kNoRotation) {
  // The prefab is dereferenced for its name, so callers test it first. The copy has no lifetime of
  // its own here, which is why they also arrange its removal.
  return ObjectPool::Instance().Instantiate(prefab->name(), prefab, scenes::FindObject("AllBullet"),
                                            at, rotation, true, ObjectPool::kUntilReturned);
}

/// The hit intake that both kinds share up to their death.
bool TakeHit(CommonMonsterBase& zombie, int64_t damage, RoleType attacker, float distance) {
  // HP of exactly 0 counts as dead. A survivor is only pushed back here; the caller shows the hit
  // effect.
  zombie._hp -= zombie.ScaledHit(damage);
  if (zombie._hp > 0) {
    if (KnocksBack(attacker)) zombie.EnemyRepel(distance);
    return false;
  }
  // Set before the drop and the death steps, so that MonsterBeHit turns away further hits on the
  // same body and the kill is handled once.
  zombie._is_death = true;
  const Ref<StageDataManage> battle = StageDataManage::Find();
  if (battle && battle->_is_monster_drop) zombie.DropItem();
  return true;
}

}  // namespace

REGISTER_COMPONENT(DieEffectMonster);
REGISTER_COMPONENT(DieEffect);
REGISTER_COMPONENT(DieEffectSub);
REGISTER_COMPONENT(BoomMonster);

// The death-burst zombie.

void DieEffectMonster::Fields(FieldList& field) {
  CommonMonsterBase::Fields(field);
  field("m_DieEffectPrefab", m_DieEffectPrefab);
}

void DieEffectMonster::MonsterBeHit(int64_t damage, RoleType attacker, float distance) {
  // _no_attack_time is a short grace, 0.5 s by default, that StepTimers runs down; hits during it
  // are lost, not stored.
  if (_no_attack_time > 0 || _is_death) return;
  if (!TakeHit(*this, damage, attacker, distance)) {
    ShowHitEffect(kHitEffectInterval);
    return;
  }
  // Only a body that bursts lets its shards go; one that falls keeps them.
  if (MonsterDie(attacker, false)) ReleaseBurst();
}

void DieEffectMonster::ReleaseBurst() {
  if (!m_DieEffectPrefab) return;
  Ref<Object> burst = TakeFromPool(m_DieEffectPrefab, position());
  // The damage has to arrive before the burst's Start, because MakeShards copies m_Attack into
  // each shard and a later change would not reach them.
  SendAction(*burst, "SetAttack",
             ToJson(static_cast<int64_t>(static_cast<float>(_attack_number) * kShardShare)));
  Destroy(burst, kBurstSeconds);
}

// The burst and its shards.

void DieEffect::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_Effect", m_Effect)("m_Speed", m_Speed)("m_MaxEffectCount", m_MaxEffectCount)(
      "m_MinEffectCount", m_MinEffectCount)("m_Distance", m_Distance)("m_AttackMultiplier",
                                                                      m_AttackMultiplier);
}

void DieEffect::Actions(ActionList& action) { action("SetAttack", &DieEffect::SetAttack); }

void DieEffect::SetAttack(int64_t attack) {
  // Multiplies on top of the share that ReleaseBurst has already taken, so a shard's damage is the
  // zombie's attack times both factors.
  m_Attack = static_cast<int64_t>(static_cast<float>(attack) * m_AttackMultiplier);
}

void DieEffect::Start() { MakeShards(); }

void DieEffect::MakeShards() {
  if (!m_Effect) return;
  int wanted = RandomInt(m_MinEffectCount, m_MaxEffectCount);
  for (int made = 0; made < wanted;) {
    const Quat turn = Euler({0, static_cast<float>(RandomInt(0, 360)), 0});
    Ref<Object> shard = TakeFromPool(m_Effect, position() + Vec3(0, kShardHeight, 0), turn);
    Ref<DieEffectSub> sub = shard->GetComponent<DieEffectSub>();
    if (!sub) sub = shard->AddComponent<DieEffectSub>();
    sub->SetAttack(m_Attack);
    m_Effects.push_back(shard);
    ++made;
    // The goal is drawn anew after each shard, and the loop ends at the first draw that the count
    // has reached. The count still keeps to the two limits but leans towards the lower: with a
    // minimum of 3, a draw of 3 after the third shard ends it.
    wanted = RandomInt(m_MinEffectCount, m_MaxEffectCount);
  }
}

void DieEffect::Update() {
  const float step = Time::delta() * m_Speed;
  // Tested before the move, so the shards go slightly past the limit: with m_Distance 10 and steps
  // of 0.5, step 20 reaches exactly 10, step 21 reaches 10.5, and the burst ends on the next
  // frame.
  if (m_Distance < m_NowDistance) {
    Destroy(&object());
    return;
  }
  for (const Ref<Object>& shard : m_Effects) {
    if (shard) shard->MoveBy(shard->forward() * step);
  }
  m_NowDistance += step;
}

void DieEffect::OnDestroy() { RemoveShards(); }

void DieEffect::RemoveShards() {
  // Shards left behind would hurt for ever: they go with their burst, however it ends.
  for (const Ref<Object>& shard : m_Effects) {
    if (shard) Destroy(shard);
  }
  m_Effects.clear();
}

void DieEffectSub::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_Attack", m_Attack);
}

// Hurts once per entry into the trigger. The shard is not used up by a hit, so it can go on to
// hurt other members on its way.
void DieEffectSub::OnTriggerEnter(Collider& other) {
  if (!other.object().HasTag("Player")) return;
  if (const Ref<RoleController> role = other.object().GetComponent<RoleController>()) {
    role->HitPlayer(m_Attack, true);
  }
}

// The exploding zombie.

void BoomMonster::Fields(FieldList& field) {
  CommonMonsterBase::Fields(field);
  field("m_BoomRange", m_BoomRange)("m_BoomMultiplier", m_BoomMultiplier)(
      "m_BoomReadyEffect", m_BoomReadyEffect)("m_BoomEffectPrefab", m_BoomEffectPrefab)(
      "m_BoomEffectDuration", m_BoomEffectDuration)("m_IsSustainedInjury", m_IsSustainedInjury);
}

void BoomMonster::MonsterBeHit(int64_t damage, RoleType attacker, float distance) {
  if (_no_attack_time > 0 || _is_death) return;
  if (!TakeHit(*this, damage, attacker, distance)) {
    ShowHitEffect(kHitEffectInterval);
    return;
  }
  // Asks for no burst, so that the body stays in place while the fuse runs.
  MonsterDie(attacker, true);
}

bool BoomMonster::MonsterDie(RoleType killer, bool noBurst) {
  Run(&BoomMonster::DelayDieHit);
  CommonMonsterBase::MonsterDie(killer, noBurst);
  // Reports an unburst body whatever the base steps answered.
  return false;
}

Routine BoomMonster::DelayDieHit() {
  if (m_BoomReadyEffect) m_BoomReadyEffect->SetActive(true);
  co_await Seconds(kFuseSeconds);
  // Damage and position are both read after the fuse, so the blast happens where the body is by
  // then.
  const auto blast = static_cast<int64_t>(static_cast<float>(_attack_number) * m_BoomMultiplier);
  const Vec3 at = position();
  if (m_BoomReadyEffect) m_BoomReadyEffect->SetActive(false);
  // The two modes exclude each other. A single blast hits everyone in range now, even with no
  // explosion prefab; sustained injury is left to the area component on the explosion, so it
  // depends on the prefab and on that component.
  if (!m_IsSustainedInjury) {
    for (const Ref<Collider>& collider :
         Physics::Instance().OverlapSphere(at, m_BoomRange, LayerMask::Of("Player"))) {
      if (!collider) continue;
      if (const Ref<RoleController> role = collider->object().GetComponent<RoleController>()) {
        role->HitPlayer(blast, true);
      }
    }
  }
  if (!m_BoomEffectPrefab) co_return;
  Ref<Object> explosion = TakeFromPool(m_BoomEffectPrefab, at + Vec3(0, kBlastHeight, 0));
  if (m_IsSustainedInjury) {
    if (const Ref<TrailDamageCheckCatch> area = explosion->GetComponent<TrailDamageCheckCatch>()) {
      area->Init(m_BoomEffectDuration, blast, m_BoomRange, kPoolSlow);
    }
  }
  Destroy(explosion, kBlastEffectSeconds);
}

}  // namespace muster
