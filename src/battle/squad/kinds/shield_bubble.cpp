/*
 * Runs a shield bubble that lives on a share of its owner's HP, and a mover that carries an object
 * along a curve. The bubble asks the RoleController above it once per frame for a new hit, takes
 * that hit off its own HP and blood bar, and breaks when HP or time runs out. Breaking slows the
 * enemies around it and resets the owner's shield state. The mover needs its curve built before
 * the flight routine starts, since both work on one point list.
 */
#include "battle/squad/kinds/shield_bubble.h"

#include "battle/flow/hud/boss_blood.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/kinds/freezer_logic.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kBreakEffectSeconds = 2;

}  // namespace

void Hudun_Logic::Fields(FieldList& field) {
  Component::Fields(field);
  field("SlowRange", SlowRange)("_buffeffect_obj", _buffeffect_obj)("Hudunpolie", Hudunpolie);
  field("SlowValue", SlowValue)("EffectSustainTime", EffectSustainTime);
  field("_audioSource", _audioSource)("Polie", Polie)("m_BloodUI", m_BloodUI);
}

void Hudun_Logic::Awake() {
  if (_audioSource) _audioSource->volume = EffectSoundManager::EffectVolume() > 0 ? 1.0f : 0.0f;
  EffectSustainTime = 6;
  cur_Time = 0;
  const FrozenShieldValues& shield = FrozenShieldValues::Instance();
  mantain_Time = shield._hfz_time;
  hp_Translate_Rate = shield.hp_Translate_Rate;
  _data = object().GetComponentInParent<RoleController>();
  if (_data) {
    // A member with 1000 HP and a rate of 0.2 gets a bubble of 200. With no RoleController above,
    // cur_hp stays 0 and the first Update breaks the bubble.
    Max_hp = cur_hp = ScaleAttack(_data->GetHP(), hp_Translate_Rate);
    // A hit taken before the bubble stood is not the bubble's to bear.
    bool pending = false;
    _data->GetTmpHP(tmp_hp, pending);
  }
  m_Blood = object().AddComponent<BossBlood>();
  m_Blood->InitBlood(Max_hp, false, m_BloodUI, BossBlood::kAlwaysShown);
}

void Hudun_Logic::Update() {
  cur_Time += Time::delta();
  if (_data) {
    _data->GetTmpHP(tmp_hp, new_attack);
    if (new_attack) {
      if (m_Blood) m_Blood->ReduceBlood(tmp_hp, false, Vec3(0));
      cur_hp -= tmp_hp;
    }
  }
  // The object stays for kRemoveDelay after the break and Update can still run in that time, so
  // first_Destroy keeps the slow, the sound and the break effect to a single time.
  if (first_Destroy && (cur_hp <= 0 || cur_Time > mantain_Time)) {
    Run(&Hudun_Logic::DownSpeed);
    Hudun_Destroy();
    first_Destroy = false;
  }
}

void Hudun_Logic::Hudun_Destroy() {
  SpawnEffect(Hudunpolie, position(), position(), kBreakEffectSeconds);
  if (const Ref<Object> bubble = object().Find("skill_03_dun")) bubble->SetActive(false);
  if (_data) {
    _data->SetSuperTime_hd(0);
    _data->tmp_hp = 0;
  }
  if (_audioSource && Polie) _audioSource->PlayOneShot(Polie);
  Destroy(object(), kRemoveDelay);
}

// The slow is handed out before the wait and nothing follows it, so its effect on the enemies does
// not depend on this routine outliving the bubble.
Routine Hudun_Logic::DownSpeed() {
  const Vec3 center = object().parent() ? object().parent()->position() : position();
  for (const Ref<Object>& enemy : EnemiesInSphere(center, SlowRange, false)) {
    const Ref<Object> effect =
        _buffeffect_obj ? Instantiate(_buffeffect_obj, enemy->position(), kNoRotation, enemy)
                        : Ref<Object>();
    if (const Ref<CommonMonsterBase> zombie = enemy->GetComponentInParent<CommonMonsterBase>()) {
      zombie->DownMonsterSpeed(SlowValue, EffectSustainTime, effect);
      zombie->AddBuffEffect(effect);
    } else if (const Ref<MonsterBase> boss = enemy->GetComponentInParent<MonsterBase>()) {
      boss->DownMonsterSpeed(SlowValue, EffectSustainTime, effect);
      boss->AddBuffByObj(effect);
    }
  }
  co_await Seconds(EffectSustainTime);
}

void VampireBlood::Fields(FieldList& field) {
  Component::Fields(field);
  field("Speed", Speed)("addValue", addValue);
}

std::vector<Vec3> VampireBlood::GetBezierCurveWithThreePoints(Vec3 point_1, Vec3 point_2,
                                                              Vec3 point_3, int vertexCount) {
  pointList.clear();
  const float step = 1.0f / static_cast<float>(vertexCount);
  for (float t = 0; t <= 1; t += step) {
    pointList.push_back(Lerp(Lerp(point_1, point_2, t), Lerp(point_2, point_3, t), t));
  }
  // Summing a rounded step can carry t past 1 before the end is reached, so the end point is added
  // by hand. With vertexCount 4 the steps are exact: t takes 0, 0.25, 0.5, 0.75 and 1, and the
  // list holds 6 points, the last two equal.
  pointList.push_back(point_3);
  return pointList;
}

Routine VampireBlood::BloodFly() {
  // By index: the list may be built anew while the routine waits.
  for (size_t i = 0; i < pointList.size(); ++i) {
    co_await RealSeconds(kStepSeconds);
    // The index is tested again because the list may have become shorter during the wait; the loop
    // then ends and lineFlye is still set.
    if (i < pointList.size()) object().SetPosition(pointList[i]);
  }
  lineFlye = true;
}

REGISTER_COMPONENT(Hudun_Logic);
REGISTER_COMPONENT(VampireBlood);

}  // namespace muster
