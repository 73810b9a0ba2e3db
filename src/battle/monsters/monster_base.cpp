/*
 * Carries a monster from its table row to its death: scaled numbers, health, slowing, sleep,
 * repelling and drops. InitAttribute has to run before the rest, as it fills baseAttribute, from
 * which later steps read type, speeds and drops. Damage and healing both enter through UpdateHp,
 * which ends in a hit flash, in BossDie or, for an escape stage's boss, in a delayed
 * ResurrectionBoss. Update counts the timers down, and _is_death holds back both it and UpdateHp.
 */
#include "battle/monsters/monster_base.h"

#include <limits>

#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/hud/boss_blood.h"
#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/device/device_settings.h"
#include "core/sound/sound_manager.h"
#include "devtools/gm.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "menu/map/item_library_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"

namespace muster {
namespace {

constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();
constexpr float kHitFlashSeconds = 0.1f;
constexpr float kHitEffectScale = 2;
constexpr float kResurrectionDelay = 2;
constexpr float kReviveSleepSeconds = 3.5f;
constexpr float kReviveEffectDelay = 0.5f;
constexpr char kShadowTemplate[] = "Prefab/Monster/Shadow/ShadowTexture";
constexpr char kStunTemplate[] = "Prefab/Buff/lightning";
/// How far over the top of the body the stun's crackle sits.
constexpr float kStunMarkLift = 0.6f;

void SetColliderEnabled(const Object& object, bool enabled) {
  if (Ref<CharacterController> body = object.GetComponent<CharacterController>()) {
    body->SetEnabled(enabled);
  }
}

}  // namespace

REGISTER_COMPONENT(MonsterBase);

void MonsterBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("_blood_obj", _blood_obj)("_hit_effect", _hit_effect)(
      "_resurrection_Buff", _resurrection_Buff)("_is_show_shadow", _is_show_shadow)(
      "_is_vanish", _is_vanish)("_is_reward", _is_reward);
}

void MonsterBase::Awake() { _mesh_agent = GetComponent<NavMeshAgent>(); }

void MonsterBase::Start() { PlayerRoleTarget = CaptainObject(); }

void MonsterBase::InitAttribute(int monsterId) {
  baseAttribute = ReadMonsterTable::Instance().GetDataByID(monsterId);
  // The scaled numbers are written back into baseAttribute as well, so whatever reads it later
  // works with scaled health and attack, not with the table's.
  ScaledStats scaled =
      ScaleMonsterBase(baseAttribute.HP, baseAttribute.Attack, CurrentScalingInputs());
  baseAttribute.HP = scaled.hp;
  baseAttribute.Attack = scaled.attack;
  _skill_attack_scale = scaled.skillAttackScale;
  moveSpeed = baseAttribute.Speed;
  runSpeed = baseAttribute.Run_Speed;
  // Must be set before AddBossBar(), which takes the bar's full length from TotleHp.
  TotleHp = CurrentHp = scaled.hp;
  AttackNumber = scaled.attack;
  if (baseAttribute.Type == MonsterType::Boss) {
    _is_vanish = false;
    if (const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find())
      tips->AddArrowTip(Ref<Object>(&object()), ArrowUITipControl::kBoss);
    AddBossBar();
  }
  // Collected before the shadow is made, so the blob neither flashes on a hit nor counts towards
  // the height in ShowStunMark().
  m_Materials = object().GetComponentsInChildren<SolidRenderer>();
  object().SetLocalScale(baseAttribute.Size);
  // A strong device lets the sun cast the shadow; the others get the blob under the body. An
  // unknown level keeps the template's choice.
  const Ref<InitDeviceSetting> device = InitDeviceSetting::Find();
  const int level = device ? device->RetrunLevelLv() : 0;
  if (level == 1 || level == 2) _is_show_shadow = true;
  if (level == 3) _is_show_shadow = false;
  if (_is_show_shadow) CreateShadow();
}

void MonsterBase::AddBossBar() {
  // A bar already on the object is used again, so setting the monster up twice does not add a
  // second one.
  Ref<BossBlood> bar = GetComponent<BossBlood>();
  if (!bar) bar = object().AddComponent<BossBlood>();
  // A boss whose template brings no bar of its own gets the standard one.
  if (!_blood_obj && !bar->Blood_Obj) bar->CloneBlood();
  bar->InitBlood(TotleHp, false, _blood_obj, BossBlood::kAlwaysShown);
}

void MonsterBase::CreateShadow() {
  Ref<Object> original = TryLoadTemplate(kShadowTemplate);
  if (!original) return;
  // A child of the body, so it follows it and its scale multiplies with the body's: at a body
  // scale of 2, the 2.5 below becomes 5. The small lift keeps the flat picture off the ground.
  _shadow = Instantiate(original, object());
  _shadow->SetLocalPosition({0, 0.2f, 0});
  _shadow->SetLocalEulerAngles({90, 0, 0});
  _shadow->SetLocalScale(2.5f);
}

Routine MonsterBase::RecoverAttack_Rate() {
  co_await Seconds(baseAttribute.Attack_Rate);
  IsAttack_Rate = false;
}

void MonsterBase::Update() {
  // Timers stand still during death, so a slow that was running when an escape boss fell goes on
  // after it has risen.
  if (_is_death) return;
  GuardOverflow();
  CountDownTimers(Time::delta());
  ShowDistance();
}

void MonsterBase::ShowDistance() {
  const Ref<EnemyDirectTip> tip = GetComponent<EnemyDirectTip>();
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!tip || !squad || !squad->_captain) return;
  const float distance = Distance(squad->_captain->position(), position());
  // The cast cuts the fraction: 12.9 shows as 12.
  tip->UpdataDistance(static_cast<int>(distance), squad->_Scout_life);
}

// A value below zero is taken as a sum that ran past the largest number and is set to that number.
// This fits CurrentHp too, because UpdateHp() never leaves it below 0.
void MonsterBase::GuardOverflow() {
  for (int64_t* value : {&TotleHp, &CurrentHp, &AttackNumber}) {
    if (*value < 0) *value = kMaxInt64;
  }
}

void MonsterBase::CountDownTimers(float seconds) {
  BeHitTimePass += seconds;
  CountDownSlowAndDeepen(seconds);
}

// True means the monster still sleeps and the caller should end its frame. The call in which the
// time runs out also returns true, so acting resumes one call later: 3.5 seconds at 0.5 a call
// gives seven true results, and the eighth is false.
bool MonsterBase::SleepsAfterRevive(float seconds) {
  if (_sleep_all_time <= 0) return false;
  // The sleep starts here, on the first call after Repel(), and the flag keeps later calls from
  // starting it again.
  if (_is_soldier_revive) {
    _is_soldier_revive = false;
    SleepMonster();
  }
  _sleep_all_time -= seconds;
  if (_sleep_all_time > 0) return true;
  _sleep_all_time = 0;
  ActivationMonster();
  if (_revive_effect) Destroy(_revive_effect);
  _revive_effect = {};
  return true;
}

void MonsterBase::CountDownSlowAndDeepen(float seconds) {
  if (IsSlow) {
    CurrentUsedSlowSustainTime += seconds;
    if (CurrentUsedSlowSustainTime >= SlowSustainTime) {
      CurrentUsedSlowSustainTime = SlowSustainTime = 0;
      // Takes the speeds back to the table's, which ends every slow laid on the monster, not just
      // the latest.
      RecoverMonsterSpeed();
      IsSlow = false;
      if (_down_speed_obj) Destroy(_down_speed_obj);
    }
  }
  if (_is_hit_scale) {
    _hit_scale_time += seconds;
    if (_hit_scale_time >= _hit_scale_cd) {
      _is_hit_scale = false;
      _hit_scale = 1;
      _hit_scale_time = 0;
    }
  }
}

void MonsterBase::UpdateHp(int64_t value) {
  if (_is_death) return;
  // Negative values hurt and the others heal. The deepening factor applies to both: -100 at a
  // factor of 1.5 becomes -150. A result too large for 64 bits is held at the limit instead of
  // wrapping.
  int64_t v = SaturateToInt64(static_cast<double>(static_cast<float>(value) * _hit_scale));
  const Ref<BossBlood> bar = GetComponent<BossBlood>();
  if (v >= 0) {
    if (bar) bar->AddBlood(v);
    // Added with a limit first and capped after: 90 + 20 with a total of 100 gives 100, and a huge
    // heal cannot wrap below zero.
    CurrentHp = std::min(SaturatingAdd(CurrentHp, v), TotleHp);
  } else {
    // The guard mode's tower bar speaks for the whole fight there.
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    const bool guard = profile && profile->_play_mode == PlayType::DEFENSE;
    if (bar && !guard) bar->ReduceBlood(-v, _hit_scale > 1, position());
    CurrentHp = SaturatingAdd(CurrentHp, v);
  }
  // Tested before the ordinary death, so this boss skips BossDie() and CountKill(): no drops, no
  // kill counted. That holds for each of its falls, not just the first.
  bool escapeBoss = baseAttribute.Type == MonsterType::Boss &&
                    CurrentScalingInputs().playType == PlayType::ESCAPE;
  if (escapeBoss && CurrentHp <= 0) {
    // An escape stage's boss only falls for a moment and comes back stronger.
    CurrentHp = 0;
    // Makes UpdateHp() ignore further hits until ResurrectionBoss() clears the flag.
    _is_death = true;
    for (const Ref<Object>& effect : _buff_list) {
      if (effect) Destroy(effect);
    }
    StopMove();
    Invoke(&MonsterBase::ResurrectionBoss, kResurrectionDelay);
    return;
  }
  if (CurrentHp <= 0) {
    CurrentHp = 0;
    BossDie();
    _is_death = true;
    if (_shadow) _shadow->SetActive(false);
    CountKill();
    return;
  }
  // Stopped first so that quick hits restart one flash instead of running several side by side.
  Stop(&MonsterBase::SetHitColor);
  Run(&MonsterBase::SetHitColor);
  // BeHitTimePass counts from the last effect shown, not from the last hit, so steady fire still
  // shows one effect per interval.
  if (_hit_effect && BeHitTimePass > kHitEffectInterval && !GM::Flags()._hide_hit_effect)
    ShowHitEffect();
}

// Only elites and bosses are counted here; other types fall through without a count.
void MonsterBase::CountKill() {
  Ref<StageDataManage> battle = StageDataManage::Find();
  if (!battle) return;
  if (baseAttribute.Type == MonsterType::Elite) battle->Kill_ELITE();
  if (baseAttribute.Type != MonsterType::Boss) return;
  battle->Kill_BOSS();
  // Each boss has an achievement line of its own.
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::Kill_Boss_Monster, 1,
                                            baseAttribute.Key, true);
}

void MonsterBase::ShowHitEffect() {
  Ref<Object> effect = Instantiate(_hit_effect, position() + Vec3(0, kHitEffectHeight, 0));
  effect->SetLocalScale(kHitEffectScale);
  Destroy(effect, kBodySeconds);
  BeHitTimePass = 0;
}

Routine MonsterBase::SetHitColor() {
  for (const Ref<SolidRenderer>& renderer : m_Materials) {
    if (renderer) renderer->Flash(kHitFlashSeconds);
  }
  co_await Seconds(kHitFlashSeconds);
}

// Everything tied to the living monster is undone here: stun mark, slow effect, body collider,
// direction tip. The object itself stays unless _is_vanish is set.
void MonsterBase::BossDie() {
  ShowStunMark(false);
  if (_down_speed_obj) Destroy(_down_speed_obj);
  if (Ref<MonsterManage> spawner = MonsterManage::Find()) spawner->MonsterDeath();
  StopMove();
  SetColliderEnabled(object(), false);
  if (const Ref<EnemyDirectTip> tip = GetComponent<EnemyDirectTip>()) tip->DestroyDirect();
  // Detached so that the body does not go away together with its former parent.
  object().SetParent({});
  // Where bosses come one after another, their bodies cannot be left to pile up.
  const ScalingInputs mode = CurrentScalingInputs();
  const bool cavern = mode.playMode == PlayType::CAVERN;
  if ((cavern && mode.endlessOpen) || mode.playMode == PlayType::DEFENSE) _is_vanish = true;
  // The destruction is delayed, so the position is still there for the drops below.
  if (_is_vanish) Destroy(object(), kBodySeconds);
  for (const Ref<Object>& effect : _buff_list) {
    if (effect) Destroy(effect);
  }
  if (_is_reward) DropItem();
  // A cavern's boss music ends with its boss.
  const Ref<EffectSoundManager> sound = EffectSoundManager::Find();
  if (cavern && baseAttribute.Type == MonsterType::Boss && sound)
    sound->PlayLoopMusic(EffectSoundType::关卡1);
}

// Two rolls decide: Drop_Pro, in percent, opens the whole list, then each entry rolls its own
// weight in thousandths. A Drop_Pro of 50 and a weight of 200 give 0.5 * 0.2, or one in ten. The
// entries are independent, so one death may drop several.
void MonsterBase::DropItem() {
  if (RandomFloat(0, 1) > static_cast<float>(baseAttribute.Drop_Pro) / 100) return;
  for (const MonsterDrop& drop : baseAttribute._reward_list) {
    if (RandomFloat(0, 1) > static_cast<float>(drop._drop_weight) / 1000) continue;
    const Ref<ItemLibraryManage> library = ItemLibraryManage::Find();
    const Ref<DropItemManage> drops = DropItemManage::Find();
    if (!library || !drops) continue;
    const RewardData item = library->GetItemIDByID(drop._drop_id);
    drops->DropItemByType(static_cast<DropType>(item._type), item._number, position());
  }
}

// The factor multiplies the present numbers, so it builds up with each fall. The products stop at
// the largest value instead of wrapping.
void MonsterBase::ResurrectionBoss() {
  _is_death = false;
  baseAttribute.Attack = SaturatingMul(baseAttribute.Attack, kResurrectionFactor);
  AttackNumber = SaturatingMul(AttackNumber, kResurrectionFactor);
  TotleHp = SaturatingMul(TotleHp, kResurrectionFactor);
  // Follows the new total, so the boss rises with full health.
  CurrentHp = TotleHp;
  if (const Ref<BossBlood> bar = GetComponent<BossBlood>())
    bar->InitBlood(CurrentHp, false, {}, BossBlood::kAlwaysShown);
  StartMove();
  SetColliderEnabled(object(), true);
  if (_resurrection_Buff) _resurrection_Buff->SetActive(true);
}

// A new slow restarts the time but multiplies the speeds as they are now: a speed of 4 slowed
// twice by 0.5 is 1 until it recovers. The monster takes over the effect object and destroys it
// when the slow ends, when it dies or when another effect replaces it.
void MonsterBase::DownMonsterSpeed(float factor, float seconds, Ref<Object> effect) {
  SlowSustainTime = seconds;
  CurrentUsedSlowSustainTime = 0;
  IsSlow = true;
  DownMonsterSpeed(factor);
  if (_down_speed_obj && _down_speed_obj != effect) Destroy(_down_speed_obj);
  _down_speed_obj = effect;
  if (factor == 0) StopMove();
}

// Changes only the two numbers here; the agent takes moveSpeed when StartMove() runs.
void MonsterBase::DownMonsterSpeed(float factor) {
  moveSpeed *= factor;
  runSpeed *= factor;
}

void MonsterBase::RecoverMonsterSpeed() {
  moveSpeed = baseAttribute.Speed;
  runSpeed = baseAttribute.Run_Speed;
}

void MonsterBase::ActivationMonster() {
  is_ActivationState = true;
  ShowStunMark(false);
}

void MonsterBase::SleepMonster() {
  // A monster already asleep is left alone, so its mark is not made anew.
  if (!is_ActivationState) return;
  StopMove();
  is_ActivationState = false;
  ShowStunMark(true);
}

void MonsterBase::ShowStunMark(bool shown) {
  // The old mark goes first, so there is at most one, and calling with false just clears it.
  if (_stun_mark) Destroy(_stun_mark);
  _stun_mark = {};
  if (!shown || _is_death) return;
  const Ref<Object> original = TryLoadTemplate(kStunTemplate);
  if (!original) return;
  // Bosses differ in height and in how their bodies are built: the mark goes over the highest
  // part of whatever is drawn.
  float top = position().y;
  for (const Ref<SolidRenderer>& renderer : m_Materials) {
    if (const Ref<MeshRenderer> mesh = renderer.As<MeshRenderer>())
      top = std::max(top, mesh->WorldExtent().max.y);
  }
  // Hung on the body so that it follows, then placed in world coordinates, because `top` is a
  // world height. With the highest part at 2.4 the mark sits at 3.0; with nothing drawn as a mesh
  // it sits 0.6 over the body's own position.
  _stun_mark = Instantiate(original, object());
  _stun_mark->SetPosition({position().x, top + kStunMarkLift, position().z});
}

void MonsterBase::StopMove() {
  if (!_mesh_agent) return;
  _mesh_agent->speed = 0;
  // Aiming the agent at its own place drops the old way, so raising the speed later does not carry
  // it on to the former goal.
  if (_mesh_agent->is_on_nav_mesh()) _mesh_agent->SetDestination(position());
}

void MonsterBase::StartMove() {
  if (!_mesh_agent || !_mesh_agent->is_on_nav_mesh() || !PlayerRoleTarget) return;
  _mesh_agent->SetDestination(PlayerRoleTarget->position());
  // Comes after the first destination because it may replace it with the tower.
  DefenseStaticHelper::SetTowerToDestination(*_mesh_agent, _is_only_one_target);
  _mesh_agent->speed = moveSpeed;
}

// A second call replaces factor and time; factors do not multiply.
void MonsterBase::DeepenDamage(float scale, float seconds) {
  _hit_scale = scale;
  _hit_scale_time = 0;
  _hit_scale_cd = seconds;
  _is_hit_scale = true;
}

void MonsterBase::SetOnlyOneTarget(Ref<Object> target) {
  _only_one_target = target;
  _is_only_one_target = true;
  PlayerRoleTarget = target;
}

void MonsterBase::SetUIState(int monsterId, Asset<Material> material) {
  // Marked dead from the start, so Update() and UpdateHp() do nothing to a figure that is only
  // shown. An id that is not in the table throws at the lookup below.
  _is_death = true;
  if (_blood_obj) _blood_obj->SetActive(false);
  baseAttribute = ReadMonsterTable::Instance().AllMonsterDataDic.at(monsterId);
  if (!material) return;
  for (const Ref<SolidRenderer>& renderer : object().GetComponentsInChildren<SolidRenderer>(true))
    renderer->SetMaterial(material);
}

void MonsterBase::Repel(Vec3 point, float distance, Ref<Object> effect) {
  Vec3 away = point - position();
  // Skipped when the point is the monster's own position, as a zero vector has no direction to
  // normalize. Otherwise the push leads straight away from the point: a monster at x = 5, a point
  // at x = 3 and a distance of 2 aim for x = 7.
  if (glm::dot(away, away) > 0)
    object().SetPosition(PushOverGround(position(), position() - glm::normalize(away) * distance));
  _sleep_all_time = kReviveSleepSeconds;
  _is_soldier_revive = true;
  Run(&MonsterBase::SetReviveEffect, effect);
}

// The former effect goes at once and the new one appears after the delay, where the monster stands
// by then. SleepsAfterRevive() removes it on waking.
Routine MonsterBase::SetReviveEffect(Ref<Object> effect) {
  if (_revive_effect) Destroy(_revive_effect);
  co_await Seconds(kReviveEffectDelay);
  if (effect) _revive_effect = Instantiate(effect, position());
}

}  // namespace muster
