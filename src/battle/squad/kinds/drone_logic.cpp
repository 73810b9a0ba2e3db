/*
 * Launches the operator's drones and flies each as a small state machine. FindTarget looks for
 * enemies round the operator five times a second and sets the target, Update moves the drone
 * according to _move_state, and the AttackTarget routine does the damage. State changes after the
 * start-up easing go through ChangeUAVState, which also starts or stops the shooting, except for
 * the last step home, which Update makes itself. A drone has two positions: its own object, the
 * centre, and the visible model in _rotate_target, which circles that centre.
 */
#include "battle/squad/kinds/drone_logic.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "battle/flow/drops/drop_item_data.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kSearchLift = 1.5f;
constexpr int kBigModelLevel = 7;
constexpr float kBigModelScale = 2;

}  // namespace

void GamerLogic::Fields(FieldList& field) { RoleBase::Fields(field); }

// Each call launches a further set of drones, so call it once per operator. One drone comes
// without the skill; with it, a Number of 2 makes three in all.
void GamerLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  _role_data.Attack_Rate = kOperatorRate;
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  _skill_UAV_number = skill.Number;
  // A percentage turned into a factor: 50 gives 1.5. It is set before the launches because each
  // drone takes its own copy, and the drone that needs no skill gets it too.
  _skill_add_attack = skill.Attack * 0.01f + 1;
  LaunchDrone();
  if (_is_can_used_skill) {
    for (int i = 0; i < _skill_UAV_number; ++i) LaunchDrone();
  }
}

void GamerLogic::LaunchDrone() {
  if (!_weapon_obj) return;
  // The drone becomes a sibling of the operator, not a child, and so can leave it; Update places
  // it at the operator's side again while it hovers.
  const Ref<Object> drone = Instantiate(_weapon_obj, position() + Vec3(0, kHoverHeight, 0),
                                        kNoRotation, Ref<Object>(object().parent()));
  if (const Ref<GamerUAV> uav = drone->GetComponent<GamerUAV>()) {
    // GamerUAV::Start reads the weapon level from this data, so it has to be in place before Start
    // runs.
    uav->_move_target = &object();
    uav->_struct_data = _role_data;
    uav->_add_attack = _skill_add_attack;
  }
  _UAV_list.push_back(drone);
}

void GamerLogic::RoleDeath() {
  // The base's death step is not run: the drones fall with the operator instead.
  for (const Ref<Object>& drone : _UAV_list) {
    if (!drone) continue;
    if (const Ref<GamerUAV> uav = drone->GetComponent<GamerUAV>()) uav->UAVDeath();
  }
}

void GamerUAV::Fields(FieldList& field) {
  Component::Fields(field);
  field("_rotate_target", _rotate_target)("_bullet_effect", _bullet_effect);
  field("_bullet_target", _bullet_target)("_UAV_Animator", _UAV_Animator);
  field("_audioSource", _audioSource)("_move_state", _move_state);
}

void GamerUAV::Start() {
  _point_target = {};
  const std::string look =
      fmt::format("Prefab/Role/Bullet/Gamer/Weapon/Weapon012_{}", _struct_data.Weapon_Level);
  // A missing look for the level leaves the drone without a visible model.
  if (const Ref<Object> original = TryLoadTemplate(look)) {
    const Ref<Object> model = Instantiate(original, Ref<Object>(&object()));
    if (_rotate_target) {
      model->SetPosition(_rotate_target->position());
      _rotate_target->SetActive(false);
    }
    _rotate_target = model;
    // The look brings the animator that plays the drone's fall.
    if (const Ref<Animator> animator = model->GetComponent<Animator>()) _UAV_Animator = animator;
    model->SetLocalScale(_struct_data.Weapon_Level == kBigModelLevel ? kBigModelScale : 1);
    model->SetLocalPosition(Vec3(0));
  }
  // A random spot on a circle of radius 1.5, so that several drones do not all ease out the same
  // way. An angle of 90 degrees gives (0, 0, 1.5).
  const float angle = glm::radians(static_cast<float>(RandomInt(0, 360)));
  _rotate_move_target = Vec3(kCircle * std::cos(angle), 0, kCircle * std::sin(angle));
  _move_state = -1;
  Run(&GamerUAV::FindTarget);
}

Vec3 GamerUAV::Home() const {
  const Vec3 base = _move_target ? _move_target->position() : position();
  return base + Vec3(0, GamerLogic::kHoverHeight, 0);
}

// The target's place at the drone's own height, which makes the distances measured to it purely
// horizontal. Callers must have checked _point_target first.
Vec3 GamerUAV::FlatTarget() const {
  const Vec3 target = _point_target->position();
  return Vec3(target.x, position().y, target.z);
}

void GamerUAV::EaseModel() {
  if (!_rotate_target) return;
  const Vec3 at = _rotate_target->local_position();
  // Covers a tenth of the remaining gap per call. From the centre to the circle, 1.5 shrinks to
  // 1.35, then 1.215, and falls under 0.1 after 26 calls.
  _rotate_target->SetLocalPosition(at + (_rotate_move_target - at) * kEase);
}

void GamerUAV::Circle() {
  if (_rotate_target) _rotate_target->RotateAround(position(), kUp, kTurn);
}

void GamerUAV::StepTowards(Vec3 point) {
  const Vec3 to = point - position();
  const float gap = glm::length(to);
  // Snapping to the point within one step prevents overshoot and also avoids dividing by a gap of
  // 0. A gap of 0.6 goes to 0.35, then 0.1, then 0. The step is per update, not per second.
  object().SetPosition(gap <= kStep ? point : position() + to / gap * kStep);
}

void GamerUAV::Update() {
  if (_is_death) return;
  const Vec3 home = Home();
  // The state blocks are separate ifs, in this order, so a state set by one block can be acted on
  // by a later one in the same update: -1 runs on into 0, and 1 into 2.
  if (_move_state == -1) {
    object().SetPosition(home);
    const Vec3 at = _rotate_target ? _rotate_target->local_position() : _rotate_move_target;
    if (Distance(at, _rotate_move_target) <= kEase) {
      _move_state = 0;
    } else {
      EaseModel();
    }
  }
  if (_move_state == 0) {
    object().SetPosition(home);
    Circle();
  }
  if (_move_state == 1 && _point_target) {
    const float gap = Distance(position(), FlatTarget());
    if (gap <= kOver) {
      // From far off the drone steps closer until the gap is under 5, then holds its place and
      // shoots. It moves over the target when the gap is 2 or less.
      ChangeUAVState(2);
    } else if (gap < kNear) {
      StartShooting();
    } else {
      StepTowards(FlatTarget());
    }
  }
  if (_move_state == 2 && _point_target) {
    // The centre was put over the target in the last update, so this gap is how far the target has
    // moved since then.
    if (Distance(position(), FlatTarget()) > kOver) {
      ChangeUAVState(1);
    } else {
      const Vec3 at = _rotate_target ? _rotate_target->local_position() : _rotate_move_target;
      if (Distance(at, _rotate_move_target) > kEase) {
        EaseModel();
      } else {
        // Circling carries the model away from the spot it eased to. Moving that spot along keeps
        // the next update from easing it back.
        _rotate_move_target = at;
        Circle();
      }
      const Vec3 target = _point_target->position();
      object().SetPosition(Vec3(target.x, home.y, target.z));
    }
  }
  if (_move_state == 3) {
    if (Distance(position(), home) < kOver) {
      // The next update puts the centre on home. Giving the model the difference as its offset
      // keeps it where it is on screen, and it circles on from there.
      if (_rotate_target) _rotate_target->SetLocalPosition(position() - home);
      _point_target = {};
      _move_state = 0;
    } else {
      StepTowards(home);
    }
  }
  // Covers a target that vanished between two searches while the drone was shooting.
  if (!_point_target && _is_open_attack && _move_state != 3) ChangeUAVState(3);
}

void GamerUAV::ChangeUAVState(int _state) {
  if (_state == 1 || _state == 3) {
    StopShooting();
    // The centre moves to where the model is, so that nothing jumps on screen.
    if (_rotate_target) {
      const Vec3 model = _rotate_target->position();
      object().SetPosition(Vec3(model.x, position().y, model.z));
      _rotate_target->SetLocalPosition(Vec3(0));
    }
  } else if (_state == 2 && _point_target) {
    StartShooting();
    // The offset has to be taken before the centre moves onto the target, or it would be zero and
    // the model would have no circle to ease out to.
    _rotate_move_target = position() - FlatTarget();
    object().SetPosition(FlatTarget());
  }
  _move_state = _state;
}

void GamerUAV::SetAttackTarget(Ref<Object> _target) {
  // Being given the same target again must not restart the flight or interrupt the shooting.
  if (!_target || _target == _point_target) return;
  _point_target = _target;
  ChangeUAVState(1);
}

void GamerUAV::StartShooting() {
  // Update calls this over and over while the drone is near its target, so a running routine is
  // left alone.
  if (IsRunning(shooting_)) return;
  _is_open_attack = true;
  shooting_ = Run(&GamerUAV::AttackTarget);
}

void GamerUAV::StopShooting() {
  _is_open_attack = false;
  Stop(shooting_);
}

void GamerUAV::UAVDeath() {
  _is_death = true;
  if (_UAV_Animator) _UAV_Animator->Play("Die");
}

void GamerUAV::Attack() {
  if (_bullet_effect && _point_target) _bullet_effect->object().LookAt(_point_target->position());
}

Routine GamerUAV::FindTarget() {
  while (!_is_death) {
    const Vec3 from =
        (_move_target ? _move_target->position() : position()) + Vec3(0, kSearchLift, 0);
    const std::vector<Ref<Object>> live =
        EnemiesInSphere(from, _struct_data.Attack_Distance, false);
    // A target is kept for as long as it is among the live enemies in range of the operator; only
    // then is another drawn at random.
    const bool kept = _point_target && std::ranges::find(live, _point_target) != live.end();
    if (!kept) {
      if (live.empty()) {
        _point_target = {};
        if (IsRunning(shooting_)) ChangeUAVState(3);
      } else {
        SetAttackTarget(RandomItem(live));
      }
    }
    GatherDrops();
    co_await Seconds(kSearchSeconds);
  }
}

void GamerUAV::GatherDrops() {
  const Ref<DropItemManage> drops = DropItemManage::Find();
  if (!drops) return;
  for (const Ref<Object>& drop : drops->_drop_list) {
    if (!drop) continue;
    const Ref<DropItemData> item = drop->GetComponent<DropItemData>();
    if (!item || item->_drop_type == DropType::CHEST) continue;
    // Compares squares to save a square root: the reach of 14 becomes 196. It is measured from the
    // drone, not the operator, and chests are left lying.
    if (SqrDistance(drop->position(), position()) < kPickupReach * kPickupReach) {
      item->SetTargetAndGet(&object());
    }
  }
}

Routine GamerUAV::AttackTarget() {
  while (!_is_death) {
    if (!_point_target) {
      ChangeUAVState(3);
      co_return;
    }
    if (_bullet_effect) {
      _bullet_effect->object().LookAt(_point_target->position());
      _bullet_effect->Play();
    }
    PlaySquadSound3D(EffectSoundType::武器_手枪, _audioSource);
    // Damage is dealt directly, with no bullet in flight. The first shot falls as soon as the
    // routine starts, the next ones half a second apart.
    HitEnemy(*_point_target, ScaleAttack(_struct_data.Attack, _add_attack), RoleType::Role_Player,
             1);
    co_await Seconds(kShotSeconds);
  }
}

void UAVWeapon::OnTriggerEnter(Collider& other) {
  // Several colliders can be entered before the bullet is really gone; this keeps it to one hit.
  if (object().awaiting_destruction()) return;
  if (HitEnemy(other.object(), _weapon_attack, RoleType::Role_Player, 1)) Destroy(object());
}

REGISTER_COMPONENT(GamerLogic);
REGISTER_COMPONENT(GamerUAV);
REGISTER_COMPONENT(UAVWeapon);

}  // namespace muster
