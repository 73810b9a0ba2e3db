// The hits, heals, states and merges of a role controller: the one way in for every enemy.
#include <cmath>

#include "battle/flow/hud/role_blood.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/role_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/scene_look/interaction_grass.h"
#include "core/ui/screen_parts.h"
#include "devtools/gm.h"
#include "engine/animation/tween/tweens.h"
#include "engine/math/scalar.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/roles_data_manage.h"

namespace muster {

namespace {

// Taken from the HP that is left, not from the maximum: a role at 1000 loses 50.
constexpr float kNegativeHitShare = 0.05f;
constexpr float kMergeScale = 1.2f;
constexpr float kMergeHp = 1.5f;
constexpr int kTopMergeLevel = 3;
constexpr float kFlashSeconds = 0.2f;
constexpr float kShieldHeight = 0.1f;
constexpr float kShieldGrow = 0.25f;
constexpr float kShieldShrunk = 0.1f;

// Saturates where a plain cast could overflow. The value passes through a float, so large amounts
// lose their last digits: 16777217 times 1 gives 16777216.
int64_t Scaled(int64_t value, float factor) {
  return SaturateToInt64(static_cast<double>(static_cast<float>(value) * factor));
}

}  // namespace

void RoleController::HitPlayer(int64_t _hp, bool _is_play_sound) {
  // Noted before the checks below, so `GetTmpHP` also reports hits that an invincible or dead role
  // ignores, and reports them before harm reduction.
  tmp_hp = _hp;
  attack_new = true;
  const bool invincible = (_invincible_time > 0 || _invincible_time_hd > 0) && !_is_revive;
  const GMSaveData developer = GM::Flags();
  // A role that can never join takes no damage, while one still waiting to join does. The check
  // for death keeps `Death` from running twice for one role.
  if (!_is_can_join || invincible || BattleIsOver() || developer._role_invincible || _is_death) {
    return;
  }
  int64_t damage = Scaled(_hp, _harm_reduction_pro);
  // An amount that overflowed takes a share of what is left, and the health bar is lowered by
  // the same amount as the HP, so that the two never part.
  if (damage < 0) damage = Scaled(_role_hp, kNegativeHitShare);
  if (blood_) blood_->ReduceBlood(damage);
  _role_hp -= damage;
  if (_role_hp < 0) {
    // The flag goes up before anything else, since it stops further hits and keeps `GuardOverflow`
    // from turning the negative HP into the largest value.
    _is_death = true;
    SetRoleState(RoleAnimationType::StartDie);
    if (_role_base) _role_base->StopAttack();
    Death();
    return;
  }
  if (developer._hide_hit_effect) return;
  // An earlier flash must end first, or its switch back to 0 would cut the new one short.
  Stop(flash_);
  flash_ = Run(HitFlash());
  if (_is_play_sound) PlaySquadSound(EffectSoundType::玩家受击);
}

Routine RoleController::HitFlash() {
  const auto flash = [this](float value) {
    if (!_role_obj) return;
    for (const Ref<MaterialRenderer>& renderer :
         _role_obj->GetComponentsInChildren<MaterialRenderer>()) {
      // Starts from the values the renderer already has, so that only the flash changes and its
      // other settings survive.
      ShaderValues values = renderer->values();
      values.SetFloat("_HitRole", value);
      renderer->SetValues(std::move(values));
    }
  };
  flash(1);
  co_await Seconds(kFlashSeconds);
  flash(0);
}

void RoleController::Death() {
  PlaySquadSound(DeathSoundOf(_role_type));
  SetShown(_synthesis_range, false);
  if (const Ref<InteractionGrass> grass = InteractionGrass::Find())
    grass->RemoveObjectTransform(_role_obj);
  SetShown(_arrow_obj, false);
  if (_role_base) _role_base->RoleDeath();
  SoldierMgr& squad = SoldierMgr::Instance();
  // The squad manager is told in one of three ways. Joining is tested first, so a role that dies
  // while waiting never counts as a loss of captain or follower.
  if (!_is_join) {
    squad.DieLandSolid(Ref<Object>(&object()));
  } else if (_is_Captain) {
    // Its stick must stop steering it before the next captain takes the stick.
    CancelRoleJoystick();
    squad.DieCaptain();
  } else {
    squad.DiePlayer(Ref<Object>(&object()));
  }
}

void RoleController::ContinuousDamage(float _time, int64_t _attack) {
  // A new call replaces the time and amount of the old one instead of adding to them. The progress
  // towards the next tick is kept, so repeated calls do not put it off.
  _continuous_all_time = _time;
  _continuous_attack = _attack;
}

void RoleController::VertigoState(Ref<Object> effect, float _time) {
  AddBuffByObj(effect, _time);
  // A stun is a speed scale of 0 plus a ban on scanning, each with its own clock: `StepTimers`
  // restores the speed, the delayed call below the scanning.
  _continuous_speed_scale = 0;
  _continuous_speed_all_time = _time;
  _is_no_attack = true;
  // Drops the recovery of an earlier stun. Without this, a 3 second stun given 1 second into a 2
  // second one would let the role scan again after 1 second.
  CancelInvoke(&RoleController::RecoveryNoAttackState);
  Invoke(&RoleController::RecoveryNoAttackState, _time);
}

void RoleController::SlowDownBySpeed(float _time, float _speed_scale) {
  // Shares scale and timer with `VertigoState`, so whichever is called last decides both.
  _continuous_speed_scale = _speed_scale;
  _continuous_speed_all_time = _time;
  if (_speed_scale > 1) SetShown(_jia_shu_effect, true);
}

void RoleController::MoveToPointByTime(Vec3 point, float _time) {
  _move_role_state = true;
  _move_role_star_point = position();
  _move_role_end_point = point;
  _move_role_used_time = 0;
  _move_role_all_time = _time;
}

void RoleController::AddBuffByObj(Ref<Object> effect, float _time) {
  if (!effect) return;
  const Ref<Object> buff = Instantiate(effect, position(), kNoRotation, Ref<Object>(&object()));
  Destroy(buff, _time);
}

void RoleController::Hudun(float invincibleTime) {
  _invincible_time_hd = invincibleTime;
  if (!shield) return;
  const Vec3 at = position();
  const Ref<Object> bubble =
      Instantiate(shield, Vec3(at.x, kShieldHeight, at.z), kNoRotation, Ref<Object>(&object()));
  // The middle tween goes from 1 to 1 and only holds the bubble for the shield's time. Protection
  // starts at once, so it ends as the bubble, a quarter second behind, is about to shrink.
  Sequence(bubble)
      .Append(TweenScale(bubble, 1, kShieldGrow))
      .Append(TweenScale(bubble, 1, invincibleTime))
      .Append(TweenScale(bubble, kShieldShrunk, kShieldGrow));
}

void RoleController::RestoreHP(int64_t _hp_scale) {
  // A percentage of max HP, worked out in hundreds and remainder so that the product does not
  // overflow early. For 1250 and 30 it adds 12 * 30 = 360 and 50 * 30 / 100 = 15, in all 375.
  const int64_t add = SaturatingAdd(SaturatingMul(_role_max_hp / 100, _hp_scale),
                                    _role_max_hp % 100 * _hp_scale / 100);
  _role_hp = std::min(SaturatingAdd(_role_hp, add), _role_max_hp);
  if (blood_) blood_->AddBlood(add);
}

void RoleController::RestoreHPbyVal(int64_t _hp_value) {
  // Saturating, since late survival waves heal by amounts near the 64-bit limit.
  const int64_t room = _role_max_hp - _role_hp;
  // Comparing with the room left avoids a sum that could overflow. At 70 of 100 the room is 30, so
  // a heal of 50 fills the role to 100.
  _role_hp = _hp_value >= room ? _role_max_hp : _role_hp + _hp_value;
  if (blood_) blood_->AddBlood(_hp_value);
}

void RoleController::GetTmpHP(int64_t& _tmp_hp, bool& _new_attack) {
  _tmp_hp = tmp_hp;
  _new_attack = attack_new;
  // Reading uses up the mark, so a caller can tell a new hit from one it has already seen, even if
  // both have the same amount.
  attack_new = false;
}

void RoleController::RoleSynthesis() {
  if (_role_synthesis_level >= kTopMergeLevel) return;
  ++_role_synthesis_level;
  object().SetLocalScale(object().local_scale() * kMergeScale);
  const int64_t newMax = Scaled(_role_max_hp, kMergeHp);
  // HP grows by as much as the maximum, so the damage taken stays the same: 700 of 1000 becomes
  // 1200 of 1500.
  _role_hp += newMax - _role_max_hp;
  _role_max_hp = newMax;
  if (_role_base) _role_base->Synthesis();
  SetShown(_star_2_effect, _role_synthesis_level == 2);
  SetShown(_star_3_effect, _role_synthesis_level == 3);
  _is_show_star = true;
  if (blood_) blood_->InitBlood(newMax, true);
  if (_synthesis_effect) {
    // Switched off and on again so that an effect still active from the last merge starts anew.
    _synthesis_effect->SetActive(false);
    _synthesis_effect->SetActive(true);
  }
  PlaySquadSound(MergeSoundOf(_role_type));
}

void RoleController::RoleSynthesisDisappear() {
  if (Ref<Soldier> place = GetComponent<Soldier>()) {
    // Removing the holder takes the mover's target along with the member, as `Soldier::Init` puts
    // both under it.
    Destroy(place->holder());
  }
}

void RoleController::ChangeMaxHP(int64_t _hp) {
  _role_max_hp = SaturatingAdd(_role_max_hp, _hp);
  _role_hp = SaturatingAdd(_role_hp, _hp);
}

void RoleController::UpMaxHp(float _multiple) {
  if (_max_hp_up) return;
  _max_hp_up = true;
  // The share comes on top of the whole, so 0.5 turns 1000 into 1500 and HP rises by 500 too.
  const int64_t newMax = Scaled(_role_max_hp, _multiple + 1);
  _role_hp += newMax - _role_max_hp;
  _role_max_hp = newMax;
  if (blood_) blood_->ChangeMaxHp(newMax);
}

void RoleController::HideMaxHp() {
  _max_hp_up = false;
  _role_max_hp = RolesDataManage::Instance().GetRoleAddEqData(_role_type).HP;
  if (blood_) blood_->ChangeMaxHp(_role_max_hp);
}

void RoleController::ResetHP(float _hp_rate, bool UI_Show) {
  // The cap keeps a rate above 1 from lifting HP over the maximum.
  _role_hp = std::min(Scaled(_role_max_hp, _hp_rate), _role_max_hp);
  // The bar learns the new HP without a redraw: the next change draws it.
  if (UI_Show && blood_) blood_->now_blood = _role_hp;
}

}  // namespace muster
