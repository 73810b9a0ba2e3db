/*
 * Runs a medic on two clocks. The Attack routine chooses, once per attack interval, between the
 * shared shield and an electric strike, while Update charges the shield, keeps the arcs attached
 * to moving targets and times the healing. The charge lives in MedicShieldCharge, and the medic
 * that owns it both fills and spends it. The owner gives it up in OnDestroy, after which a joined,
 * living medic takes it in its own Update. Strike fills two lists, arcs and targets, that are
 * paired by index.
 */
#include "battle/squad/kinds/doctor_logic.h"

#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kStrikeEffectSeconds = 0.25f;
constexpr float kArcSeconds = 0.3f;
constexpr float kClearDelay = 0.25f;
constexpr float kHealEffectSeconds = 3;
constexpr float kShieldGrow = 0.25f;
constexpr float kShieldShrunk = 0.1f;

}  // namespace

void DoctorLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("_target_effect", _target_effect)("_skill_cd", _skill_cd)("_hfz_effect", _hfz_effect);
  field("_add_hp_effect", _add_hp_effect)("_add_hp_cd", _add_hp_cd);
}

void DoctorLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  // The shield outlasts the table's Time by three seconds: a Time of 2 gives 5.
  _hfz_time = ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level).Time + 3;
  // The first medic set up owns the shared shield, joined or still waiting.
  if (!MedicShieldCharge::Instance()._used_skill_obj) TakeSkill();
}

// The shared flag says that there is an owner and the medic's own flag says who it is, so both
// change together. The charge is left as it stands, and a new owner carries on from there.
void DoctorLogic::TakeSkill() {
  MedicShieldCharge::Instance()._used_skill_obj = true;
  _is_used_skill_obj = true;
}

void DoctorLogic::OnDestroy() {
  ClearUpAttack();
  if (_is_used_skill_obj) {
    MedicShieldCharge::Instance()._used_skill_obj = false;
    _is_used_skill_obj = false;
  }
}

void DoctorLogic::StartAttack() {
  RoleBase::StartAttack();
  // Ends a loop that is still waiting, so that a second call does not leave two loops striking
  // side by side.
  Stop(&DoctorLogic::Attack);
  Run(&DoctorLogic::Attack);
}

float DoctorLogic::GetSkillPro() {
  const MedicShieldCharge& charge = MedicShieldCharge::Instance();
  // The timer is back at 0 once the charge is full, so the flag is asked first. While charging, 5
  // of 20 seconds gives 0.25.
  return charge._is_can_skill ? 1 : charge._skill_time / _skill_cd;
}

void DoctorLogic::Update() {
  // The developer's key shields the squad at once, charged or not.
  if (Input::DeveloperKeyPressed(Key::F)) SKill_FHZ();
  MedicShieldCharge& charge = MedicShieldCharge::Instance();
  // The owner alone adds time; if two medics did, the shield would charge twice as fast.
  if (!charge._is_can_skill && _is_used_skill_obj) {
    charge._skill_time += Time::delta();
    if (charge._skill_time >= _skill_cd) {
      charge._skill_time = 0;
      charge._is_can_skill = true;
    }
  }
  if (_is_join && !_is_death && !charge._used_skill_obj) TakeSkill();
  // ClearUpAttack empties the arcs but leaves the targets, so the lists can differ in length and
  // the shorter one sets the bound.
  for (size_t i = 0; i < _attack_line_list.size() && i < _attack_target_list.size(); ++i) {
    const Ref<Object> line = _attack_line_list[i];
    const Ref<Object> target = _attack_target_list[i];
    if (!line || !target || !_weapon_obj) continue;
    if (Ref<LineRenderer> arc = line->GetComponent<LineRenderer>()) {
      arc->SetPoints(
          {position() + Vec3(0, kEffectHeight, 0), target->position() + Vec3(0, kEffectHeight, 0)});
    }
  }
  _add_hp_time += Time::delta();
  if (_add_hp_time >= _add_hp_cd) {
    // The turn is spent even if AddHPSkill then returns early or finds nobody wounded.
    _add_hp_time = 0;
    AddHPSkill();
  }
}

void DoctorLogic::AddHPSkill() {
  if (!_is_join || _is_death) return;
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad) return;
  // Remembers that someone was healed, so the sound plays once per round, and not at all for a
  // squad at full health.
  bool healed = false;
  for (const Ref<Soldier>& member : squad->_soldiers) {
    if (!member) continue;
    RoleController& role = member->Require<RoleController>();
    if (role.GetHP() >= role.GetMaxHP()) continue;
    healed = true;
    role.RestoreHP(_role_data.Recovery_Pro);
    if (_add_hp_effect) {
      Destroy(Instantiate(_add_hp_effect, member->position(), kNoRotation,
                          Ref<Object>(&member->object())),
              kHealEffectSeconds);
    }
  }
  if (healed) PlaySquadSound(EffectSoundType::医务兵加血);
}

Routine DoctorLogic::Attack() {
  while (is_attack) {
    MedicShieldCharge& charge = MedicShieldCharge::Instance();
    // A full shield takes the place of this cycle's strike. Medics that do not own it strike in
    // every cycle.
    if (charge._is_can_skill && _is_can_used_skill && _is_used_skill_obj) {
      charge._is_can_skill = false;
      charge._skill_time = 0;
      SKill_FHZ();
    } else {
      Strike();
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

void DoctorLogic::Strike() {
  // The old arcs must go before new targets are listed, or the new arcs would be appended behind
  // them and pair with the wrong monsters.
  ClearUpAttack();
  _attack_target_list.clear();
  if (_launch_target_point) {
    for (const Ref<Collider>& collider :
         Physics::Instance().OverlapSphere(_launch_target_point->position(), _role_data.Boom)) {
      // Shot caps the number of monsters struck, in the order the physics query returns them.
      if (static_cast<int>(_attack_target_list.size()) >= _role_data.Shot) break;
      Object& monster = collider->object();
      if (!IsEnemy(monster) || IsDeadEnemy(monster)) continue;
      HitEnemy(monster, _role_data.Attack, RoleType::Role_Medic, 1);
      _attack_target_list.push_back(&monster);
      if (_target_effect) {
        const Ref<Object> spark =
            Instantiate(_target_effect, monster.position() + Vec3(0, kEffectHeight, 0), kNoRotation,
                        Ref<Object>(&monster));
        spark->SetActive(true);
        Destroy(spark, kStrikeEffectSeconds);
      }
    }
  }
  if (_weapon_obj) {
    for (size_t i = 0; i < _attack_target_list.size(); ++i) {
      const Ref<Object> arc = Instantiate(_weapon_obj, position() + Vec3(0, kEffectHeight, 0));
      arc->SetActive(true);
      if (_bullet_parent) arc->SetParent(_bullet_parent);
      _attack_line_list.push_back(arc);
      Destroy(arc, kArcSeconds);
    }
  }
  // With an interval under 0.25 seconds, the clear-up of the previous strike would still be
  // pending and would cut the new arcs short.
  CancelInvoke(&DoctorLogic::ClearUpAttack);
  Invoke(&DoctorLogic::ClearUpAttack, kClearDelay);
  if (_role_controller)
    PlaySquadSound3D(EffectSoundType::武器_电击, _role_controller->_audioSource);
  SetRoleAction(RoleAnimationType::Attack);
}

void DoctorLogic::ClearUpAttack() {
  for (const Ref<Object>& line : _attack_line_list) {
    if (line) Destroy(line);
  }
  _attack_line_list.clear();
}

void DoctorLogic::SKill_FHZ() {
  ShowSkillUsed();
  PlaySkillEffectSound(0);
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad) return;
  for (const Ref<Soldier>& member : squad->_soldiers) {
    if (!member) continue;
    member->Require<RoleController>().SetSuperTime(_hfz_time);
    if (!_hfz_effect) continue;
    const Vec3 at = member->position();
    // The bubble takes the member's x and z but a fixed world height, whatever height the member
    // stands at.
    const Ref<Object> bubble = Instantiate(_hfz_effect, Vec3(at.x, kShieldHeight, at.z),
                                           kNoRotation, Ref<Object>(&member->object()));
    bubble->SetLocalScale(kShieldShrunk);
    Sequence(bubble)
        .Append(TweenScale(bubble, 1, kShieldGrow))
        .AppendInterval(_hfz_time)
        .Append(TweenScale(bubble, kShieldShrunk, kShieldGrow));
    // The bubble is gone after its tweens are done: with a shield of 5 seconds they end at 0.25 +
    // 5 + 0.25 = 5.5, and it is destroyed at 6.
    Destroy(bubble, _hfz_time + 1);
  }
  SetRoleAction(RoleAnimationType::Skill);
}

REGISTER_COMPONENT(DoctorLogic);

}  // namespace muster
