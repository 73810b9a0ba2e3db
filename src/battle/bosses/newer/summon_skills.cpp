/*
 * Brings extra monsters into a boss battle: zombies, a wolf pack or scorpions. Casting stores a
 * callback in the animator driver's m_SkillAction and requests the skill state; the spawning
 * itself waits until that callback is run. Zombies are ordered from MonsterManage, while wolves
 * and scorpions are instantiated here from templates, so their code raises the spawner's living
 * count by hand and then refreshes its number text.
 */
#include "battle/bosses/newer/summon_skills.h"

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/bosses/newer/minions/scorpion_monster_controller.h"
#include "battle/bosses/newer/minions/wolf_monster_controller.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_manage.h"
#include "engine/scene/templates.h"

namespace muster::BossNew {
namespace {

// Set as a local position under the zombie, so the mark sits one unit above its origin and moves
// with it.
constexpr Vec3 kMarkHeight{0, 1, 0};

}  // namespace

REGISTER_COMPONENT(SpawnZombieSkill);
REGISTER_COMPONENT(SummonWolfSkill);
REGISTER_COMPONENT(SummonScorpionSkill);

// Zombies.

void SpawnZombieSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_SpawnZombieEffectPrefab", m_SpawnZombieEffectPrefab);
}

void SpawnZombieSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  // A crowded battle gets no more: the cooldown is spent all the same.
  if (!spawner || spawner->monster_life_number() > kCrowded) return;
  // The action runs later than this call, so the lambda holds a Ref and tests it before use.
  if (BossAnimatorController* driver = Driver()) {
    driver->m_SkillAction = [self = Ref<SpawnZombieSkill>(this)] {
      if (self) self->SpawnZombie();
    };
  }
  RequestState();
}

void SpawnZombieSkill::SpawnZombie() {
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  if (!spawner || !m_BossController) return;
  // A zombie that can't be made is skipped and the rest are still tried. Without a mark template
  // the zombies come unmarked.
  for (int i = 0; i < kZombies; ++i) {
    zombie = spawner->CreateMonsterByType(0, m_BossController->position());
    if (!zombie) continue;
    if (!m_SpawnZombieEffectPrefab) continue;
    const Ref<Object> mark = Instantiate(m_SpawnZombieEffectPrefab, zombie);
    mark->SetLocalPosition(kMarkHeight);
    if (const Ref<CommonMonsterBase> body = zombie->GetComponent<CommonMonsterBase>())
      body->AddBuffEffect(mark);
  }
}

// Wolves.

void SummonWolfSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_SummonPositionType", m_SummonPositionType)("m_SummonCount", m_SummonCount)(
      "m_SummonId", m_SummonId)("m_WolfPrefab", m_WolfPrefab)("m_IsUsed", m_IsUsed);
}

void SummonWolfSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    driver->m_SkillAction = [self = Ref<SummonWolfSkill>(this)] {
      if (self) self->SummonWolf();
    };
  }
  RequestState();
  // Set at the cast, not when the wolves appear; from here on Update no longer reaches the base
  // class.
  m_IsUsed = true;
}

void SummonWolfSkill::Update() {
  // Once cast, the cooldown stands still: the pack comes once per boss.
  if (!m_IsUsed) BossSkillBase::Update();
}

void SummonWolfSkill::SummonWolf() {
  if (!m_BossController || !m_WolfPrefab) return;
  BossController& boss = *m_BossController;
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  // FollowTarget falls back to the boss's own position when there is no target at the action
  // frame.
  const bool atTarget =
      m_SummonPositionType == SummonPositionType::FollowTarget && boss.m_FollowTarget;
  const Vec3 point = atTarget ? boss.m_FollowTarget->position() : boss.position();
  // A negative count is clamped to zero, since the cast to size_t would turn -1 into a huge size.
  // The entries of an earlier pack are replaced.
  m_Wolfs.assign(static_cast<size_t>(std::max(m_SummonCount, 0)), {});
  for (Ref<Object>& wolf : m_Wolfs) {
    if (spawner) ++spawner->_monster_life_number;
    wolf = Instantiate(m_WolfPrefab, point, kNoRotation, object().parent());
    const Ref<WolfMonsterController> logic = wolf->GetComponent<WolfMonsterController>();
    if (!logic) throw Error("{}: a pack template without its logic", m_WolfPrefab->name());
    logic->InitAttribute(m_SummonId);
    logic->ActivationMonster();
    logic->_is_vanish = true;
    logic->m_ParentMonster = &boss.object();
    // The row's Attack_Range is no hit radius here: the wolf receives it together with the boss it
    // belongs to.
    logic->m_ParentAttackRange = Data().Attack_Range;
  }
  if (spawner) spawner->UpdateNumberText();
}

// Scorpions.

void SummonScorpionSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_Count", m_Count)("m_ScorpionPrefab", m_ScorpionPrefab);
}

void SummonScorpionSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    driver->m_SkillAction = [self = Ref<SummonScorpionSkill>(this)] {
      if (self) self->SummonScorpion();
    };
  }
  RequestState();
}

void SummonScorpionSkill::SummonScorpion() {
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  // The count is divided by three as a whole number: 9, 10 and 11 give three scorpions, 3 gives
  // one, and anything below 3 gives none.
  if (m_Count >= 3 && m_BossController && m_ScorpionPrefab) {
    const BossController& boss = *m_BossController;
    // Worked out once per cast, so the scorpions of one cast all start from the same point.
    const Vec3 point = boss.position() + boss.forward() * kAhead;
    for (int i = 0; i < m_Count / 3; ++i) {
      const Ref<Object> made = Instantiate(m_ScorpionPrefab, point, kNoRotation, object().parent());
      // Appended, so scorpions of earlier casts stay in the list, unlike the wolves, whose list is
      // rebuilt.
      m_Scorpions.push_back(made);
      const Ref<ScorpionMonsterController> logic = made->GetComponent<ScorpionMonsterController>();
      if (!logic)
        throw Error("{}: a scorpion template without its logic", m_ScorpionPrefab->name());
      logic->InitAttribute(kScorpionId);
      logic->ActivationMonster();
      logic->_is_vanish = true;
      if (spawner) ++spawner->_monster_life_number;
    }
  }
  if (spawner) spawner->UpdateNumberText();
}

}  // namespace muster::BossNew
