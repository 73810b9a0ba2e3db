/*
 * Turns a hero's step into a zone into monsters appearing, monsters waking or the stage being won.
 * The first two work together through the scene tree: a spawn zone stores what it made in the
 * component on its parent object, and an attack zone under the same parent later hands that record
 * to the spawner. The exit stands apart from this and reports the win to the game rule.
 */
#include "modes/escape/escape_zones.h"

#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/physics/collider.h"
#include "modes/escape/escape_game_rule.h"

namespace muster {
namespace {

constexpr std::string_view kStandingGroups = "ZombieKenShi";
constexpr std::string_view kWanderingGroups = "ZombieYouZou";
constexpr std::string_view kJumpingGroups = "ZombieTiaoLou";

}  // namespace

REGISTER_COMPONENT(EscapeMonstersGroup);
REGISTER_COMPONENT(TriggerCheck);
REGISTER_COMPONENT(EndCheck);

bool IsJoinedMember(const Object& other) {
  if (!other.HasTag("Player")) return false;
  const Ref<RoleController> role = other.GetComponent<RoleController>();
  return role && role->_is_join;
}

void TriggerCheck::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_CheckType", m_CheckType);
}

void TriggerCheck::OnTriggerEnter(Collider& other) {
  if (!IsJoinedMember(other.object())) return;
  const Ref<Object> member(&other.object());
  if (m_CheckType == TriggerCheckType::Attack) {
    Attack(member);
  } else if (m_CheckType == TriggerCheckType::Spawn) {
    Spawn(member);
  } else {
    // Any other type leaves the zone active, while the two above spend it even if they found no
    // group or spawner to work with.
    return;
  }
  object().SetActive(false);
}

void TriggerCheck::Attack(Ref<Object> member) {
  const Ref<Object> group = object().parent();
  const Ref<EscapeMonstersGroup> monsters =
      group ? group->GetComponent<EscapeMonstersGroup>() : nullptr;
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  // A group that its spawn zone has not filled yet has nothing to wake, and wakes nothing else.
  if (!monsters || !spawner) return;
  spawner->ActiveMonster(monsters->m_Monsters, member);
}

// The tree is read as kind, group, zone: the name of the zone's grandparent picks what is made,
// and a name outside the three constants makes nothing.
void TriggerCheck::Spawn(Ref<Object> member) {
  const Ref<Object> group = object().parent();
  const Ref<Object> kind = group ? group->parent() : nullptr;
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  if (!kind || !spawner) return;
  const Ref<EscapeMonstersGroup> monsters = group->GetComponent<EscapeMonstersGroup>();
  const std::string& name = kind->name();
  if (name == kStandingGroups || name == kWanderingGroups) {
    const Ref<Object> bossPoint = group->Find("BossPoint");
    const Ref<Object> points = group->Find("SpawnPoints");
    MonsterGroup made = name == kStandingGroups ? spawner->CreateIdleMonster(bossPoint, points)
                                                : spawner->CreateWalkMonster(bossPoint, points);
    if (monsters) monsters->m_Monsters = std::move(made);
  } else if (name == kJumpingGroups) {
    // Jumpers get the member who set them off and are not recorded in m_Monsters, so an attack
    // zone cannot pass them on.
    spawner->CreateJumpMonster(group->Find("JumpPoints"), member);
  }
}

void EndCheck::OnTriggerEnter(Collider& other) {
  const Ref<EscapeGameRule> rule = EscapeGameRule::Current();
  if (!rule || !rule->m_MoveMiddleEndFlag || !other.object().HasTag("Player")) return;
  const Ref<Soldier> soldier = other.object().GetComponent<Soldier>();
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  // A squad mate other than the captain leaves the exit active, so the captain can still set it
  // off later.
  if (!soldier || !squad || squad->_captain != soldier) return;
  rule->Success(object().children());
  object().SetActive(false);
}

}  // namespace muster
