/*
 * Calls up an elite's minions and holds back the skill while enough of them stand. Init gathers
 * the points and draws the monster id, and PlaySkill hands one of three spawn calls to the
 * animator controller for the clip to fire. Near and far minions enter m_SubElite at once, while
 * dropped ones wait in m_BerElite, switched off, until Fly brings them to Land. A minion gets its
 * StuckCheck when it enters m_SubElite. The three ways share m_LastBirthIndex, which carries the
 * point search on from one spawn to the next.
 */
#include "battle/monsters/spawn_skill.h"

#include <algorithm>

#include "battle/monsters/elite_animator_controller.h"
#include "battle/monsters/monster_manage.h"
#include "battle/monsters/skill_effect_base.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster::Elite {
namespace {

constexpr float kArcHeight = 20;
constexpr float kLanded = 0.5f;
constexpr float kFlightPace = 10;
constexpr float kSamePlace = 0.00001f;

Vec3 Beside(Vec3 centre) {
  return centre + Vec3(RandomFloat(-SpawnSkill::MinSpawnDistanc, SpawnSkill::MinSpawnDistanc), 0,
                       RandomFloat(-SpawnSkill::MinSpawnDistanc, SpawnSkill::MinSpawnDistanc));
}

// Switches the minion's logic and its agent together, so that neither steers it while Fly sets its
// position.
void SetThinking(EliteMonsterSub& minion, bool on) {
  minion.SetEnabled(on);
  if (const Ref<NavMeshAgent> agent = minion.GetComponent<NavMeshAgent>()) agent->SetEnabled(on);
}

}  // namespace

REGISTER_COMPONENT(SpawnSkill);

void SpawnSkill::Fields(FieldList& field) {
  EliteSkillBase::Fields(field);
  field("m_SpawnPrefabs", m_SpawnPrefabs)("m_BerTrailPrefab", m_BerTrailPrefab)("m_SpawnFunction",
                                                                                m_SpawnFunction);
}

void SpawnSkill::Init(EliteMonsterBase& eliteMonsterBase) {
  m_SubElite.clear();
  m_BerElite.clear();
  EliteSkillBase::Init(eliteMonsterBase);
  m_Points = Navigation::Instance().Triangulate().vertices;
  LogInfo("{}: {} nav mesh vertices to call minions near", object().path(), m_Points.size());
  // Zero ids are passed over. One id is drawn here and serves every minion until the next Init; if
  // none is left, _create_monster_id keeps the value it had.
  std::vector<int> ids;
  for (int id : eliteMonsterBase.baseAttribute.AllowLoadSkillID) {
    if (id != 0) ids.push_back(id);
  }
  if (!ids.empty()) _create_monster_id = RandomItem(ids);
}

void SpawnSkill::PlaySkill() {
  EliteSkillBase::PlaySkill();
  if (!m_EliteMonsterBase || !m_EliteMonsterBase->m_EliteAnimatorController) return;
  EliteAnimatorController& driver = *m_EliteMonsterBase->m_EliteAnimatorController;
  switch (m_SpawnFunction) {
    case SpawnFunction::BerSpawn:
      // The action is in place before SetState asks for the clip, and it tests its Ref when
      // called, since the skill may be gone by then.
      driver.m_SkillAction = [self = Ref<SpawnSkill>(this)] {
        if (self) self->BerSpawn();
      };
      break;
    case SpawnFunction::FarSpawn:
      driver.m_SkillAction = [self = Ref<SpawnSkill>(this)] {
        if (self) self->FarSpawn();
      };
      break;
    case SpawnFunction::NearSpawn:
      driver.m_SkillAction = [self = Ref<SpawnSkill>(this)] {
        if (self) self->NearSpawn();
      };
      break;
  }
  driver.SetState(m_SkillState, false);
}

void SpawnSkill::Update() {
  EliteSkillBase::Update();
  // Lost minions are erased before the count, so that they free their place: five left enable the
  // skill, six disable it. Fliers in m_BerElite are not counted until they land.
  std::erase_if(m_SubElite, [](const Ref<EliteMonsterSub>& minion) { return !minion; });
  m_SkillEnable = static_cast<int>(m_SubElite.size()) < kMostMinions;
}

void SpawnSkill::OnDestroy() { ReleaseFlying(); }

// A missing owner counts as dead, so a caller that got false can use m_EliteMonsterBase without a
// null check.
bool SpawnSkill::OwnerDead() const {
  return !m_EliteMonsterBase || m_EliteMonsterBase->m_EliteState == EliteState::Die;
}

void SpawnSkill::RemoveSubElite(EliteMonsterSub& minion) {
  std::erase_if(m_SubElite, [&](const Ref<EliteMonsterSub>& one) { return one.get() == &minion; });
}

// Choosing where.

std::optional<size_t> SpawnSkill::ChoosePoint(const std::vector<Vec3>& points, float inner,
                                              float outer) {
  const Vec3 elite = m_EliteMonsterBase->position();
  const auto accepted = [&](size_t i) {
    const float d = glm::distance(points[i], elite);
    return d > inner && d < outer;
  };
  // The first pass runs to the end of the list, so the last accepted point at or after
  // m_LastBirthIndex wins; the second returns the first accepted one below it. In a list of seven
  // with points 1, 4 and 6 accepted, an index of 3 gives 6. SetUpMinion then makes the index 7,
  // and the next search comes round to 1.
  bool found = false;
  for (size_t i = static_cast<size_t>(std::max(m_LastBirthIndex, 0)); i < points.size(); ++i) {
    if (accepted(i)) {
      m_LastBirthIndex = static_cast<int>(i);
      found = true;
    }
  }
  if (found) return static_cast<size_t>(m_LastBirthIndex);
  // From index 0 the first pass has already covered the whole list.
  if (m_LastBirthIndex < 1) return std::nullopt;
  // The index can lie past the end, as SetUpMinion raises it without looking at the list.
  const size_t below = std::min(static_cast<size_t>(m_LastBirthIndex), points.size());
  for (size_t i = 0; i < below; ++i) {
    if (accepted(i)) {
      m_LastBirthIndex = static_cast<int>(i);
      return i;
    }
  }
  return std::nullopt;
}

// Making a minion.

Ref<EliteMonsterSub> SpawnSkill::MakeMinion(Vec3 at) {
  if (m_SpawnPrefabs.empty()) throw Error("{}: a spawn skill without minions", object().path());
  const Ref<Object> original = RandomItem(m_SpawnPrefabs);
  const Ref<Object> made = Instantiate(original, at, m_EliteMonsterBase->object().rotation(),
                                       m_EliteMonsterBase->object().parent());
  const Ref<EliteMonsterSub> minion = made->GetComponent<EliteMonsterSub>();
  if (!minion) throw Error("{}: a minion template without its logic", original->name());
  minion->m_SpawnSkill = this;
  return minion;
}

void SpawnSkill::SetUpMinion(EliteMonsterSub& minion) {
  minion.InitAttribute(_create_monster_id);
  minion.ActivationMonster();
  minion._is_vanish = true;
  if (const Ref<MonsterManage> spawner = MonsterManage::Find()) {
    ++spawner->_monster_life_number;
    spawner->UpdateNumberText();
  }
  // Moves the next search past the point just used.
  ++m_LastBirthIndex;
}

void SpawnSkill::NearSpawn() {
  // The point found only shows that a nav mesh vertex lies within kNearReach; the minion itself
  // goes beside the elite. The inner bound of -1 lets a vertex at distance 0 pass too.
  if (OwnerDead() || !ChoosePoint(m_Points, -1, kNearReach)) return;
  const Ref<EliteMonsterSub> minion = MakeMinion(Beside(m_EliteMonsterBase->position()));
  m_SubElite.push_back(minion);
  SetUpMinion(*minion);
  Run(&SpawnSkill::StuckCheck, minion);
}

void SpawnSkill::FarSpawn() {
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  if (OwnerDead() || !spawner) return;
  const std::optional<size_t> point =
      ChoosePoint(spawner->_monster_create_point, kFarInner, kFarOuter);
  if (!point) return;
  const Ref<EliteMonsterSub> minion = MakeMinion(spawner->_monster_create_point[*point]);
  m_SubElite.push_back(minion);
  SetUpMinion(*minion);
  Run(&SpawnSkill::StuckCheck, minion);
}

void SpawnSkill::BerSpawn() {
  if (OwnerDead()) return;
  const Ref<EliteMonsterSub> minion = MakeMinion(m_EliteMonsterBase->position());
  m_BerElite.push_back(minion);
  Ref<Object> trail;
  if (m_BerTrailPrefab) {
    trail = Instantiate(m_BerTrailPrefab, minion->position(), minion->object().rotation(),
                        Ref<Object>(&minion->object()));
  }
  SetThinking(*minion, false);
  Run(&SpawnSkill::Fly, minion, Beside(m_EliteMonsterBase->position()), trail);
  SetUpMinion(*minion);
}

Routine SpawnSkill::Fly(Ref<EliteMonsterSub> minion, Vec3 target, Ref<Object> trail) {
  // The flier chases a control point that itself slides towards the target, which draws it up
  // first and then down. The height is a world height, not one above the elite: a flight from x =
  // 0 to x = 6 starts with the control point at x = 3, y = 20.
  Vec3 control = (minion->position() + target) * 0.5f;
  control.y = kArcHeight;
  while (minion && glm::distance(minion->position(), target) > kLanded && !OwnerDead()) {
    // A frame of 0.02 s gives a step of 0.2 for both the control point and the flier.
    const float step = Time::delta() * kFlightPace;
    control = Slerp(control, target, step);
    minion->object().SetPosition(Slerp(minion->position(), control, step));
    co_await NextFrame();
  }
  // The minion can disappear while the loop waits for the next frame.
  if (!minion) co_return;
  // An owner that fell lets every flier land where it is.
  if (OwnerDead()) ReleaseFlying();
  Land(*minion, trail);
}

void SpawnSkill::Land(EliteMonsterSub& minion, Ref<Object> trail) {
  std::erase_if(m_BerElite, [&](const Ref<EliteMonsterSub>& one) { return one.get() == &minion; });
  m_SubElite.push_back(&minion);
  if (trail) trail->SetActive(false);
  SetThinking(minion, true);
  // The check starts only now because it measures from where the minion stands, and a flier has to
  // land first.
  Run(&SpawnSkill::StuckCheck, Ref<EliteMonsterSub>(&minion));
}

void SpawnSkill::ReleaseFlying() {
  // BerSpawn switched these off, so they must be switched on again when the owner falls or the
  // skill is destroyed. The list is only read here; Land takes the entries out.
  for (const Ref<EliteMonsterSub>& minion : m_BerElite) {
    if (minion) SetThinking(*minion, true);
  }
}

Routine SpawnSkill::StuckCheck(Ref<EliteMonsterSub> minion) {
  if (!minion) co_return;
  const Vec3 start = minion->position();
  co_await Seconds(kStuckSeconds);
  // One that has not moved at all stands off the mesh or is caught: it is taken away as a kill.
  if (minion && glm::distance(minion->position(), start) < kSamePlace)
    minion->UpdateHp(-kStuckDamage);
}

}  // namespace muster::Elite
