/*
 * Sets up an ordinary zombie and runs its hunt as cooperating routines. SetMonsterData loads and
 * scales the table row; StartDetectionPlayer, reached after the climb or the leap, starts two
 * loops on a 0.1 s tick. DetectionPlayer chooses target, speed, clip and blow, while SeekPlayer
 * sends the nav agent after _target_obj. The loops meet in shared fields: is_ActivationState gates
 * both, is_attack keeps the agent from being steered during a blow or a stun, and _is_death ends
 * both. StopMove raises is_attack without lowering it, so whoever stops the zombie has to release
 * it.
 */
#include "battle/monsters/common_monster_base.h"

#include <cmath>

#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "core/tables/monster_tables.h"
#include "engine/animation/crowd_player.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster {
namespace {

// Both climb times count from SetMonsterData: the clip starts at 0.5 s and the zombie goes live at
// 2.7 s, which leaves 2.2 s for the climb.
constexpr float kClimbStartDelay = 0.5f;
constexpr float kClimbSeconds = 2.7f;
constexpr float kAttachDelay = 0.5f;
constexpr float kStrikeDelay = 0.5f;
/// The strike is over once the clip is this far through.
constexpr float kStrikeRecovery = 0.8f;
constexpr float kFrontHalfAngle = 60;
constexpr float kEscapeLeash = 30;
constexpr float kFastRunFactor = 1.5f;
constexpr float kWanderSpeed = 0.5f;
constexpr float kWanderInner = 2;
constexpr float kWanderOuter = 3;
constexpr float kWanderStopping = 0.1f;
constexpr float kChaseStopping = 5;
constexpr float kUiScale = 35;
constexpr float kAttractHeight = 2.5f;
constexpr char kShadowTemplate[] = "Prefab/Monster/Shadow/ShadowTexture";
constexpr char kStunTemplate[] = "Prefab/Buff/lightning";
constexpr char kAttractTemplate[] = "Prefab/Buff/Attract";

// A template that cannot be loaded gives an empty reference, so test the result before using it.
Ref<Object> InstantiateTemplate(const char* path, Ref<Object> parent) {
  Ref<Object> original = TryLoadTemplate(path);
  return original ? Instantiate(original, parent) : Ref<Object>();
}

}  // namespace

REGISTER_COMPONENT(CommonMonsterBase);

void CommonMonsterBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("_monster_id", _monster_id)("_monster_die_effect", _monster_die_effect)(
      "_hit_effect", _hit_effect)("_climb_up_effect", _climb_up_effect)(
      "_monster_scale", _monster_scale)("_is_show_shadow", _is_show_shadow)(
      "_shadow_obj", _shadow_obj)("is_walk_state", is_walk_state)("_is_death", _is_death);
}

// Set-up.

void CommonMonsterBase::SetMonsterData() {
  const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(_monster_id);
  _attack_number = row.Attack;
  _attack_range = row.Attack_Range;
  _track_range = row.Run_Range;
  _max_speed = row.Run_Speed;
  _min_speed = row.Speed;
  _attack_rate = row.Attack_Rate;
  _max_hp = row.HP;
  _row_size = row.Size;
  // For a zombie that leaps in, SetTargetAndMove has to run before this: with _is_jump still unset
  // it is sent through the climb. A leaper skips both timers and goes live from StartMoveJump.
  if (!_is_jump) {
    // Climbing out, it can neither be hit nor act.
    _is_death = true;
    _is_Crawl = true;
    Invoke(&CommonMonsterBase::PlayInAction, kClimbStartDelay);
    Invoke(&CommonMonsterBase::StartDetectionPlayer, kClimbSeconds);
  }
  ScaledStats scaled = ScaleZombie(_max_hp, _attack_number, CurrentScalingInputs(), false);
  _max_hp = scaled.hp;
  _attack_number = scaled.attack;
  _hp = _max_hp;
}

void CommonMonsterBase::SetMonsterData(int monsterId) {
  _monster_id = monsterId;
  // The qualified call keeps to this class's steps even where a derived kind overrides the version
  // without an argument.
  CommonMonsterBase::SetMonsterData();
  // Set up by id, a cavern factor of 0 counts; the shared steps above left it out.
  ScalingInputs in = CurrentScalingInputs();
  if (in.playType == PlayType::CAVERN) {
    const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(_monster_id);
    // Scales from the raw row again, because the call above has already scaled _max_hp and
    // _attack_number; reusing those would apply the factors twice.
    ScaledStats scaled = ScaleZombie(row.HP, row.Attack, in, true);
    _max_hp = _hp = scaled.hp;
    _attack_number = scaled.attack;
  }
}

float CommonMonsterBase::body_scale() const { return _row_size * _monster_scale; }

void CommonMonsterBase::Start() {
  _mesh_agent = GetComponent<NavMeshAgent>();
  _animation = object().GetComponentInChildren<CrowdPlayer>();
  _body_renderers = object().GetComponentsInChildren<SolidRenderer>();
  _audio = GetComponent<AudioSource>();
  object().SetLocalScale(body_scale());
  Run(&CommonMonsterBase::Begin);
}

Routine CommonMonsterBase::Begin() {
  co_await Seconds(kAttachDelay);
  if (_is_ui_mode) {
    Play("Idle");
    object().SetLocalScale(kUiScale);
    co_return;
  }
  if (Ref<Object> captain = CaptainObject()) _target_obj = captain;
  if (_is_jump) {
    Vec3 ahead = _jump_target_position - position();
    ahead.y = 0;
    object().SetForward(ahead);
    Play("Drop");
    // StepJump writes the position during a leap, so the agent and the body stay off until
    // StartMoveJump turns them on again.
    if (_mesh_agent) _mesh_agent->SetEnabled(false);
    SetBodyEnabled(false);
  }
  if (_shadow_obj) _shadow_obj->SetActive(false);
  if (_is_show_shadow) {
    _shadow = InstantiateTemplate(kShadowTemplate, object());
    if (_shadow) {
      _shadow->SetLocalPosition({0, 0.2f, 0});
      _shadow->SetLocalEulerAngles({90, 0, 0});
    }
  }
}

void CommonMonsterBase::PlayInAction() {
  Play("Enter");
  if (_climb_up_effect) Destroy(Instantiate(_climb_up_effect, position()), kBodySeconds);
}

void CommonMonsterBase::StartDetectionPlayer() {
  // With _is_Crawl set, _is_death is only the climb's lock and is lifted now; without it the
  // zombie is really dead and no routine starts.
  if (_is_Crawl) {
    _is_death = false;
    _is_Crawl = false;
  } else if (_is_death) {
    return;
  }
  if (is_walk_state) {
    Play("Idle");
    _walk_start_point = position();
    Run(&CommonMonsterBase::FreeMove);
  } else {
    Play("Gnawing");
  }
  Run(&CommonMonsterBase::DetectionPlayer);
  Run(&CommonMonsterBase::SeekPlayer);
}

// Detection, chase and attack.

bool CommonMonsterBase::DetectionOver() const {
  if (_is_death) return true;
  Ref<StageDataManage> battle = StageDataManage::Find();
  return battle && battle->_is_game_over;
}

bool CommonMonsterBase::WakeFromEscape() {
  if (!_is_InEscape_Suspend || CurrentScalingInputs().playType != PlayType::ESCAPE) return false;
  Ref<Object> captain = CaptainObject();
  // Both bounds are strict: at 29 from the captain it wakes, at 31 ChaseWithoutTarget suspends it,
  // and at exactly 30 it stays as it is.
  if (!captain || glm::distance(captain->position(), position()) >= kEscapeLeash) return false;
  _is_InEscape_Suspend = false;
  is_ActivationState = true;
  return true;
}

Routine CommonMonsterBase::DetectionPlayer() {
  while (!DetectionOver()) {
    // Looping without a wait cannot spin, since waking clears _is_InEscape_Suspend and the next
    // call returns false.
    if (WakeFromEscape()) continue;
    if (!is_ActivationState) {
      co_await Seconds(kTickSeconds);
      continue;
    }
    float best = 0;
    Ref<Object> target = ChooseTarget(best);
    if (target) {
      best = ReachDistance(best);
      // Distances are compared squared. With a range of 5 and no extra scope the reach is 25, so
      // outside the guard mode a target 4 away (16) is struck and one 6 away (36) is chased.
      float reach = _attack_range * _attack_range + DefenseStaticHelper::GetExtScope(1);
      if (best > reach) {
        Play("Run");
        if (_mesh_agent) _mesh_agent->speed = _max_speed + _add_speed;
        _target_obj = target;
      } else if (_is_can_attack) {
        co_await Strike(target, best, reach);
      } else {
        _target_obj = target;
      }
    } else {
      ChaseWithoutTarget();
    }
    co_await Seconds(kTickSeconds);
  }
  // A zombie that outlives the battle halts. SeekPlayer is still running, but is_attack stays up
  // after StopMove and keeps it from sending the agent off again.
  if (!_is_death) StopMove();
}

Ref<Object> CommonMonsterBase::ChooseTarget(float& best, bool withTower) {
  // Squad members and the tower share one layer: nothing else could be chosen.
  Targets = Physics::Instance().OverlapSphere(position(), _track_range, kSquadAndTowerMask);
  Ref<Object> target;
  // The tower is only a fallback: it leaves best alone, so a squad member seen in front replaces
  // it below.
  if (withTower && GuardTower()) {
    for (const Ref<Collider>& collider : Targets) {
      if (collider && collider->object().HasTag("DefenseTower")) target = &collider->object();
    }
  }
  // With a range of 20 this starts at 400, which drops members whose collider touches the sphere
  // while their position lies outside it.
  best = _track_range * _track_range;
  for (const Ref<Collider>& collider : Targets) {
    if (!collider || !collider->object().HasTag("Player")) continue;
    Vec3 d = collider->position() - position();
    if (SqrLength(d) < best && Angle(d, forward()) < kFrontHalfAngle) {
      best = SqrLength(d);
      target = &collider->object();
    }
  }
  // A forced target overrides both range and field of view. Once its reference is empty the flag
  // is dropped and the choice made above stands.
  if (_is_only_one_target) {
    if (_only_one_target) {
      target = _only_one_target;
      best = SqrLength(_only_one_target->position() - position());
    } else {
      _is_only_one_target = false;
    }
  }
  return target;
}

float CommonMonsterBase::ReachDistance(float best) const {
  const Ref<DefenseTowerManager> tower = GuardTower();
  return tower ? SqrLength(tower->position() - position()) : best;
}

void CommonMonsterBase::HitTarget(Object& target, int64_t amount) const {
  if (target.HasTag("DefenseTower")) {
    if (const Ref<DefenseTowerManager> tower = GuardTower()) tower->HitPlayer(amount, true);
  } else if (const Ref<RoleController> role = target.GetComponent<RoleController>()) {
    role->HitPlayer(amount, true);
  }
}

// StopMove raises is_attack, which keeps FindPlayer from steering until the clip is 80% through,
// frame 40 of 50 for example. The pace of blows is separate: clearing _is_can_attack starts the
// cool-down in StepTimers.
Routine CommonMonsterBase::Strike(Ref<Object> target, float best, float reach) {
  _is_can_attack = false;
  StopMove();
  Play("Attack");
  if (RandomInt(0, 3) == 1) PlaySound(EffectSoundType::僵尸_攻击);
  co_await Seconds(kStrikeDelay);
  // The target may be gone after the wait, so it is tested again. Under a forced target the zombie
  // plays the blow but deals no damage.
  if (target && !_is_only_one_target && best <= reach) HitTarget(*target, _attack_number);
  while (_animation && _animation->frame() < kStrikeRecovery * _animation->frame_count()) {
    co_await NextFrame();
  }
  is_attack = false;
  _target_obj = target;
}

// Sets only pace and clip; the direction comes from FindPlayer, which falls back on the captain
// when there is no target. With _max_speed at 15, run state 1 gives 15 and state 2 or more gives
// 22.5, before _add_speed.
void CommonMonsterBase::ChaseWithoutTarget() {
  Ref<Object> captain = CaptainObject();
  if (!captain) return;
  if (CurrentScalingInputs().playType == PlayType::ESCAPE &&
      glm::distance(captain->position(), position()) > kEscapeLeash) {
    _is_InEscape_Suspend = true;
    is_ActivationState = false;
    return;
  }
  float speed = _max_speed;
  if (_is_run_state <= 0) speed = _min_speed;
  if (_is_run_state >= 2) speed = _max_speed * kFastRunFactor;
  Play(_is_run_state <= 0 ? "Walk" : "Run");
  if (_mesh_agent) _mesh_agent->speed = speed + _add_speed;
}

Routine CommonMonsterBase::SeekPlayer() {
  while (!_is_death) {
    FindPlayer();
    co_await Seconds(kTickSeconds);
  }
}

void CommonMonsterBase::FindPlayer() {
  if (!is_ActivationState || is_Repel) return;
  // An empty target costs one tick: the captain is taken now and the agent is sent on the next
  // pass.
  if (!_target_obj) {
    _target_obj = CaptainObject();
    return;
  }
  if (_mesh_agent && _mesh_agent->enabled() && !is_attack) {
    _mesh_agent->SetDestination(_target_obj->position());
    DefenseStaticHelper::SetTowerToDestination(*_mesh_agent, _is_only_one_target);
  }
}

void CommonMonsterBase::StopFind() { Stop(&CommonMonsterBase::SeekPlayer); }

Routine CommonMonsterBase::FreeMove() {
  while (!is_ActivationState && is_walk_state && !_is_death) {
    // Counted frame by frame instead of in one wait, so that waking cuts the pause short.
    for (float pause = RandomFloat(3, 4); pause > 0 && !is_ActivationState;
         pause -= Time::delta()) {
      co_await NextFrame();
    }
    float angle = RandomFloat(0, glm::two_pi<float>());
    float radius = RandomFloat(kWanderInner, kWanderOuter);
    // Measured from where the wandering began, not from the present position, so the chosen points
    // stay within 3 of it however long it lasts.
    Vec3 point = _walk_start_point + radius * Vec3(std::cos(angle), 0, std::sin(angle));
    if (_mesh_agent && _mesh_agent->enabled() && !is_attack) {
      _mesh_agent->speed = kWanderSpeed;
      _mesh_agent->stoppingDistance = kWanderStopping;
      _mesh_agent->SetDestination(point);
      DefenseStaticHelper::SetTowerToDestination(*_mesh_agent, _is_only_one_target);
    }
    co_await NextFrame();
  }
  if (_mesh_agent) _mesh_agent->stoppingDistance = kChaseStopping;
}

void CommonMonsterBase::StartMove() {
  if (_mesh_agent) _mesh_agent->speed = _min_speed;
}

void CommonMonsterBase::StopMove() {
  is_attack = true;
  if (_mesh_agent) {
    _mesh_agent->SetDestination(position());
    _mesh_agent->speed = 0;
  }
  if (_target_obj) {
    Vec3 ahead = _target_obj->position() - position();
    ahead.y = 0;
    object().SetForward(ahead);
  }
}

void CommonMonsterBase::ActivationMonster() {
  is_ActivationState = true;
  if (_target_obj && _mesh_agent) {
    _mesh_agent->speed = _max_speed + _add_speed;
    _mesh_agent->SetDestination(_target_obj->position());
    DefenseStaticHelper::SetTowerToDestination(*_mesh_agent, _is_only_one_target);
  }
  // A held effect marks a stun or a lure to be ended. is_attack has to be lowered here because
  // SleepMonster raised it through StopMove, and the emptied target makes FindPlayer start afresh
  // from the captain.
  if (_temporary_effect) {
    StartMove();
    _target_obj = {};
    is_attack = false;
    Destroy(_temporary_effect);
    _temporary_effect = {};
  }
}

void CommonMonsterBase::SleepMonster() {
  // Refusing a sleeper matters: a second stun effect would overwrite the reference to the first,
  // which ActivationMonster could then no longer destroy.
  if (!is_ActivationState || _is_death) return;
  Play("Idle");
  StopMove();
  is_ActivationState = false;
  _temporary_effect = InstantiateTemplate(kStunTemplate, object());
}

// Only the first slow saves the normal speeds and later ones work from them, so slows replace each
// other instead of piling up: 15 at factor 0.5 is 7.5, and a second 0.5 gives 7.5 again, not 3.75.
// The newest call also sets the time left.
void CommonMonsterBase::DownMonsterSpeed(float factor, float seconds, Ref<Object> effect) {
  if (is_down_speed) {
    if (_down_speed_obj && _down_speed_obj != effect) Destroy(_down_speed_obj);
  } else {
    is_down_speed = true;
    _old_min_speed = _min_speed;
    _old_max_speed = _max_speed;
  }
  _down_time = seconds;
  _down_speed_obj = effect;
  _min_speed = _old_min_speed * factor;
  _max_speed = _old_max_speed * factor;
}

void CommonMonsterBase::DeepenDamage(float scale, float seconds) {
  _hit_scale = scale;
  _hit_scale_time = 0;
  _hit_scale_cd = seconds;
  _is_hit_scale = true;
}

void CommonMonsterBase::SetOnlyOneTarget(Ref<Object> target) {
  // The first lure holds; another is ignored until ChooseTarget has dropped the flag.
  if (_is_only_one_target) return;
  _only_one_target = target;
  _is_only_one_target = true;
  _temporary_effect = InstantiateTemplate(kAttractTemplate, object());
  if (_temporary_effect) {
    _temporary_effect->SetPosition({position().x, kAttractHeight, position().z});
  }
}

void CommonMonsterBase::SetUIState() {
  _is_death = true;
  _is_ui_mode = true;
}

void CommonMonsterBase::Play(std::string_view clip) {
  if (_animation) _animation->Play(clip);
}

void CommonMonsterBase::PlaySound(EffectSoundType kind) {
  if (Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
    sound->PlaySingleMusic3D(kind, _audio);
  }
}

void CommonMonsterBase::SetBodyEnabled(bool enabled) {
  if (Ref<CharacterController> body = GetComponent<CharacterController>()) {
    body->SetEnabled(enabled);
  }
}

}  // namespace muster
