/*
 * Holds the launcher and the fire shells it sends out. LaunchBullet draws targets from
 * CandidatePoints, makes a shell for each and passes it the airdrop row through SetEndPoint. From
 * there each shell runs alone: Update lowers it step by step, Boom switches it from falling to
 * burning, and Burn strikes what is near until the shell's time is up.
 */
#include <glm/geometric.hpp>

#include "battle/airdrop/battle_items.h"
#include "battle/airdrop/item_box_manager.h"
#include "battle/airdrop/item_hits.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_manage.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(IncendiaryBomb);
REGISTER_COMPONENT(IncendiaryBombBullet);

namespace {

constexpr std::string_view kGuardPoints = "IncendiaryBombPoint";
constexpr int kFewestShells = 2;
constexpr int kMostShells = 3;
constexpr float kPercent = 0.01f;
constexpr float kBossShare = 0.2f;
constexpr float kGuardZombie = 2;
constexpr float kGuardBoss = 5;

}  // namespace

void IncendiaryBomb::Fields(FieldList& field) {
  Component::Fields(field);
  field("_incendiary_bullet", _incendiary_bullet)("_incendiary_range", _incendiary_range);
  field("_launch_effect", _launch_effect)("_yw_effect", _yw_effect)("_audioSource", _audioSource);
}

void IncendiaryBomb::Actions(ActionList& action) {
  Component::Actions(action);
  // The bomb's clip reaches these methods through the names given here, so the strings must stay
  // as the clip has them.
  action("LaunchBullet", &IncendiaryBomb::LaunchBullet)("DestroyObj", &IncendiaryBomb::DestroyObj);
}

std::vector<Vec3> IncendiaryBomb::CandidatePoints() const {
  std::vector<Vec3> points;
  const auto take = [&](Vec3 point) {
    // Range is measured in all three dimensions, so a difference in height counts too, and a point
    // exactly at the range is left out.
    if (glm::distance(point, position()) < _incendiary_range) points.push_back(point);
  };
  if (IsGuardMode()) {
    if (const Ref<Object> host = scenes::FindObject(kGuardPoints)) {
      for (const Ref<Object>& child : host->children()) take(child->position());
    }
  } else if (const Ref<MonsterManage> spawner = MonsterManage::Find()) {
    for (const Vec3& point : spawner->_monster_create_point) take(point);
  }
  return points;
}

void IncendiaryBomb::LaunchBullet() {
  std::vector<Vec3> candidates = CandidatePoints();
  // With no point in range nothing is fired, and the launch effects and sound are skipped as well.
  if (candidates.empty()) return;
  Random& random = Random::Shared();
  // The upper bound is exclusive, so Int(2, 4) gives 2 or 3 shells.
  const int shells = random.Int(kFewestShells, kMostShells + 1);
  _incendiary_number = static_cast<float>(shells);
  for (int i = 0; i < shells; ++i) {
    const auto pick = static_cast<size_t>(random.Int(0, static_cast<int>(candidates.size())));
    // A copy, since the erase below shifts the candidates. Erasing keeps shells on different
    // points while there are enough: with 2 points and 3 shells, the third shell falls on the
    // point that is left.
    const Vec3 point = candidates[pick];
    // The last point left may be struck again.
    if (candidates.size() > 1) candidates.erase(candidates.begin() + static_cast<long>(pick));
    if (!_incendiary_bullet) continue;
    const Ref<Object> shell = Instantiate(_incendiary_bullet, point, kNoRotation);
    shell->SetActive(true);
    if (const Ref<IncendiaryBombBullet> bullet = shell->GetComponent<IncendiaryBombBullet>()) {
      bullet->SetEndPoint(point, _bomb_data);
    }
  }
  ShowEffect(_launch_effect);
  ShowEffect(_yw_effect);
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->PlaySingleMusic3D(EffectSoundType::空投_燃烧弹发射, _audioSource);
  }
}

void IncendiaryBomb::DestroyObj() { Destroy(object()); }

void IncendiaryBombBullet::Fields(FieldList& field) {
  Component::Fields(field);
  field("_move_time", _move_time)("MoveEffect", MoveEffect)("BoombEffect", BoombEffect);
  field("_boom_range", _boom_range)("_audioSource", _audioSource);
}

void IncendiaryBombBullet::SetEndPoint(Vec3 end_point, const AirdropStruct& data) {
  _target_point = end_point;
  // The shell starts straight above its target at a fixed world height, not at a height relative
  // to the target.
  _start_point = {end_point.x, kFallHeight, end_point.z};
  object().SetPosition(_start_point);
  _is_move = true;
  if (MoveEffect) MoveEffect->SetActive(true);
  const std::vector<int>& n = data._number_list;
  // The row's first number is the damage in percent and the second the burning time in seconds. A
  // missing number leaves the field's value in place.
  if (!n.empty()) _boom_attack = static_cast<float>(n[0]);
  // The extra seconds make room for the fall, which uses up the same clock: a row of 10 gives the
  // shell 15 seconds in all.
  if (n.size() > 1) _show_time = static_cast<float>(n[1]) + kExtraSeconds;
}

void IncendiaryBombBullet::Update() {
  // Until SetEndPoint has been called the shell neither falls nor ages.
  if (!_is_move) return;
  _used_time += Time::delta();
  // At most one step is taken a frame, so the fall depends on the frame rate: with the default
  // _move_time, some fifty steps at 60 frames a second take a little over 0.8 seconds. After the
  // burst _is_boom ends the steps, so Boom and its Burn routine start only once.
  if (_used_time >= _move_time && !_is_boom) {
    _used_time = 0;
    _move_pro += kStep;
    // The clamp keeps a last step that overshoots 1 from carrying the shell past its target.
    object().SetPosition(Lerp(_start_point, _target_point, std::min(_move_pro, 1.0f)));
    if (_move_pro >= 1) Boom();
  }
  _show_time -= Time::delta();
  if (_show_time <= 0) Destroy(object());
}

void IncendiaryBombBullet::Boom() {
  _is_boom = true;
  if (MoveEffect) MoveEffect->SetActive(false);
  if (BoombEffect) BoombEffect->SetActive(true);
  Run(&IncendiaryBombBullet::Burn);
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->PlaySingleMusic3D(EffectSoundType::爆炸_大, _audioSource);
  }
}

Routine IncendiaryBombBullet::Burn() {
  // The loop has no end of its own; the burning lasts until Update destroys the shell. The first
  // strike comes before the first wait, so landing hurts at once.
  while (true) {
    const bool guard = IsGuardMode();
    ForEachMonsterInSphere(
        position(), _boom_range,
        [&](CommonMonsterBase& zombie) {
          int64_t damage = PercentOfHp(_boom_attack, zombie._max_hp, kPercent);
          // The guard mode doubles the damage to zombies after the percentage has been taken.
          if (guard) damage = static_cast<int64_t>(static_cast<float>(damage) * kGuardZombie);
          StrikeZombie(zombie, damage);
        },
        [&](MonsterBase& boss) {
          // A boss loses a share of its total HP at a fifth of the zombies' rate: 10 percent of
          // 10000 HP comes to 200 a strike, and to 1000 in the guard mode.
          const float damage = _boom_attack * static_cast<float>(boss.TotleHp) * kBossShare *
                               kPercent * (guard ? kGuardBoss : 1);
          StrikeBoss(boss, static_cast<int64_t>(damage));
        });
    co_await Seconds(kBurnInterval);
  }
}

}  // namespace muster
