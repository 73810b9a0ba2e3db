/*
 * Drives a minion that runs at its target and blows up once. Update chases until the target is
 * inside Attack_Range and then starts Detonate, while CheckNavMesh, started from Start, does the
 * same for a scorpion that has not moved. Detonate blinks, calls Blast to hit players within
 * Hit_Range, then kills and destroys its own object. The m_Detonate flag lets the first of these
 * starts through and turns the later ones away.
 */
#include "battle/bosses/newer/minions/scorpion_monster_controller.h"

#include "battle/bosses/newer/minions/minion_steps.h"
#include "battle/monsters/elite_animator_controller.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/time/time.h"

namespace muster::BossNew {

using Elite::EliteState;

namespace {

constexpr float kSamePlace = 0.00001f;
const Color kBlinkTint{1, 0.25f, 0.2f, 1};
const Color kNoTint{1, 1, 1, 1};

}  // namespace

REGISTER_COMPONENT(ScorpionMonsterController);

void ScorpionMonsterController::Fields(FieldList& field) {
  EliteMonsterBase::Fields(field);
  field("m_DontDamageFlag", m_DontDamageFlag)("m_ShowEffect", m_ShowEffect)("m_BoomEffect",
                                                                            m_BoomEffect);
}

void ScorpionMonsterController::Awake() {
  _mesh_agent = GetComponent<NavMeshAgent>();
  m_Self = &object();
}

void ScorpionMonsterController::InitAttribute(int MonsterID) {
  ReadMinionRow(*this, MonsterID);
  BindParts(true);
}

void ScorpionMonsterController::Start() {
  LeaveBehind(m_ShowEffect);
  Run(&ScorpionMonsterController::CheckNavMesh);
}

// Hangs the effect beside the scorpion instead of below it, so that it plays on after the
// scorpion's object is destroyed.
void ScorpionMonsterController::LeaveBehind(const Ref<ParticleSystem>& effect) {
  if (!effect) return;
  effect->object().SetParent(object().parent());
  effect->object().SetActive(true);
  effect->Play();
}

bool ScorpionMonsterController::Dead() const {
  return _is_death || m_EliteState == EliteState::Die;
}

void ScorpionMonsterController::Update() {
  // A killed scorpion lies still: its body must not wake and blow up beside a passing member.
  if (Dead()) return;
  if (!FindMinionTarget(*this)) return;
  if (m_DistanceForTarget < baseAttribute.Attack_Range) {
    m_DontMoveAndAttack = true;
    m_EliteAnimatorController->SetState(EliteState::Attack);
    m_EliteState = EliteState::Attack;
    Run(&ScorpionMonsterController::Detonate);
  } else {
    ChaseMinionTarget(*this, false);
  }
  CountDownSlowAndDeepen(Time::delta());
}

void ScorpionMonsterController::UpdateHp(int64_t Value) {
  // The flag drops gains as well as damage, so Detonate has to clear it before its own killing
  // blow.
  if (m_DontDamageFlag) return;
  EliteMonsterBase::UpdateHp(Value);
}

Routine ScorpionMonsterController::CheckNavMesh() {
  const Vec3 start = position();
  co_await Seconds(kStuckSeconds);
  // Compares the two end positions with a tolerance, not the path walked between them.
  if (glm::distance(start, position()) <= kSamePlace) Run(&ScorpionMonsterController::Detonate);
}

void ScorpionMonsterController::SetBlink(bool lit) {
  for (const Ref<SolidRenderer>& renderer : m_Materials) {
    if (renderer) renderer->SetTint(lit ? kBlinkTint : kNoTint);
  }
}

Routine ScorpionMonsterController::Detonate() {
  if (m_Detonate) co_return;
  // Set before the first wait, since Update may start this routine again on each frame that the
  // target stays in range.
  m_Detonate = true;
  if (m_Agent) m_Agent->SetEnabled(false);
  // The count is not in seconds: it drops 0.6 a pass, 2.0, 1.4, 0.8, 0.2, then ends below zero.
  // That makes four blinks of 0.2 seconds.
  for (float count = kBlinkStart; count >= 0;) {
    SetBlink(false);
    co_await Seconds(kBlinkSeconds);
    count -= kBlinkStep;
    SetBlink(true);
    co_await Seconds(kBlinkSeconds);
    count -= kBlinkStep;
  }
  // A scorpion killed while it blinks deals no blast, but still shows the effect and is removed.
  if (!Dead()) Blast();
  LeaveBehind(m_BoomEffect);
  m_DontDamageFlag = false;
  // Twice the total outweighs a full HP bar, and the saturating sum keeps a huge total from
  // wrapping before it is negated.
  UpdateHp(-SaturatingAdd(TotleHp, TotleHp));
  Destroy(&object());
}

void ScorpionMonsterController::Blast() {
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
    if (const auto kind = EffectSoundManager::KindByName("小蝎子自爆"))
      sound->PlaySingleMusic(*kind);
  }
  const std::vector<Ref<Collider>> found = Physics::Instance().OverlapSphere(
      position(), baseAttribute.Hit_Range, LayerMask::Of("Player"));
  for (const Ref<Collider>& collider : found) {
    if (!collider) continue;
    const Ref<RoleController> role = collider->object().GetComponent<RoleController>();
    if (!role) continue;
    // The row's whole attack: cut to 32 bits it would wrap.
    role->HitPlayer(baseAttribute.Attack, true);
  }
}

}  // namespace muster::BossNew
