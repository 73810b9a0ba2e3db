/*
 * Runs the guarded tower, the shell that explodes among monsters and the placing of the HP bar.
 * The tower takes its stats from the base row in `Awake`; a routine then gathers targets at each
 * attack interval, and `Update` strikes them in the next volley and empties the list. Hits only
 * lower `currHp`: `Update` notices when it reaches 0 and starts a timed chain from the fall to the
 * ruin to the result screen. Strengths arrive in two forms, as shares through the `Strength...`
 * methods and as ready factors or amounts through `SetRealTowerStrength`. `isDeath` is the shared
 * stop sign for sweeps, hits and updates.
 */
#include "modes/guard/defense_tower_manager.h"

#include <cmath>

#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/hud/guard_property_text.h"
#include "battle/flow/hud/guard_tower_scroll.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "core/effects/effect_helpers.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/tables/guard_tables.h"
#include "core/ui/screen_parts.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "modes/guard/guard_strength_choice.h"
#include "offers/ad_gift_data_manager.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(DefenseTowerManager);
REGISTER_COMPONENT(DefenseTowerWeapon);
REGISTER_COMPONENT(FitDefenseHpPos);

namespace {

/// HP beyond this is lowered to it, so that the share of one hit stays a 64-bit number.
constexpr double kHpCeiling = 9.223372036854776e18;
constexpr float kNegativeHitShare = 0.02f;
constexpr float kBoltSeconds = 0.1f;
constexpr float kRuinDelay = 0.1f;
constexpr float kResultDelay = 2;
constexpr float kTowerEffectScale = 30;
// Applies to the tower's volley alone; the shell's blast deals the plain attack value.
constexpr double kVolleyFactor = 2;
constexpr int kResultAtOnce = 1;
constexpr float kShellLinger = 1;
constexpr float kBlastSeconds = 2;

bool IsLivingZombie(Object& object) {
  const Ref<CommonMonsterBase> zombie = object.GetComponent<CommonMonsterBase>();
  return zombie && !zombie->_is_death;
}

bool IsLivingBoss(Object& object) {
  const Ref<MonsterBase> boss = object.GetComponent<MonsterBase>();
  return boss && !boss->_is_death;
}

}  // namespace

// Gives null outside the guard mode even if a tower exists, so callers can use the result as a
// test for the mode as well.
Ref<DefenseTowerManager> GuardTower() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || profile->_play_mode != PlayType::DEFENSE) return {};
  return DefenseTowerManager::Find();
}

void DefenseTowerManager::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("launchPoint", launchPoint)("audioSource", audioSource)("weaponObj", weaponObj);
  field("GoEffectTowerHurt", GoEffectTowerHurt)("GoEffectTowerCommon", GoEffectTowerCommon);
  field("GoEffectTowerDeath", GoEffectTowerDeath)("GoTowerALive", GoTowerALive);
  field("GoTowerDeath", GoTowerDeath)("goScope", goScope)("transPointEffect", transPointEffect);
  // The HP and attack stats bound from here on are set again from the base row in `Awake`.
  field("currHp", currHp)("currHpMax", currHpMax)("isDeath", isDeath);
  field("currAttackDis", currAttackDis)("currAttackMaxTargetCount", currAttackMaxTargetCount);
  field("currAttackSpeed", currAttackSpeed)("currAttackValue", currAttackValue);
}

void DefenseTowerManager::Awake() {
  isDeath = false;
  listTarget.clear();
  bulletParent = scenes::FindObject("AllBullet");
  const DefenseBaseProp& base = ReadDefenseRelateData::Instance().defenseBaseProp;
  currHp = currHpMax = base.HpMax;
  // Differs from the full HP, which makes the first `ShowHp` draw the bar. Later calls skip the
  // work while the HP stays the same.
  preHp = 0;
  currAttackDis = base.ScopeAttack;
  UpdateTowerScope();
  currAttackMaxTargetCount = base.NumAttack;
  currAttackSpeed = base.SpeedAttack;
  currAttackValue = base.ValueAttack;
  uiTowerScrollControl = UITowerScrollControl::Find();
}

void DefenseTowerManager::Start() { Run(&DefenseTowerManager::DetectionEnemy); }

void DefenseTowerManager::UpdateTowerScope() {
  if (!goScope) return;
  const float own = object().local_scale().x;
  // Twice the range, divided by the tower's own scale, plus a margin of 2. A range of 10 on a
  // tower scaled by 2 gives 2 * 10 / 2 + 2 = 12. A scale of 0 counts as 1 to avoid dividing by
  // zero.
  const float s = 2 * static_cast<float>(currAttackDis) / (own != 0 ? own : 1) + 2;
  goScope->SetLocalScale(Vec3(s));
}

Routine DefenseTowerManager::DetectionEnemy() {
  while (!isDeath) {
    // Despite its name, `currAttackSpeed` is the wait in seconds between sweeps, so smaller is
    // faster. It is read anew each round, so a strength takes effect from the next wait. The first
    // sweep comes one full wait after the start.
    co_await Seconds(static_cast<float>(currAttackSpeed));
    // The tower may have fallen during the wait, and a ruin must not gather targets.
    if (isDeath) co_return;
    CollectTargets();
  }
}

void DefenseTowerManager::CollectTargets() {
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), static_cast<float>(currAttackDis))) {
    if (!collider) continue;
    Object& candidate = collider->object();
    // The tag decides which component is looked for, and that component must be alive. Corpses
    // therefore take up no place among the limited targets.
    const bool counted = (candidate.HasTag("Monster") && IsLivingZombie(candidate)) ||
                         (candidate.HasTag("MonsterBoss") && IsLivingBoss(candidate));
    // One more than the count: the sweep's rule, kept as it plays.
    if (counted && static_cast<int>(listTarget.size()) <= currAttackMaxTargetCount) {
      listTarget.push_back(Ref<Object>(&candidate));
    }
  }
}

void DefenseTowerManager::Update() {
  if (isDeath) return;
  // Tested before `ShowHp`, so a fallen tower never redraws its bar there. A heal that arrives
  // between the hit and this test can still keep the tower standing.
  if (currHp <= 0) {
    Fall();
    return;
  }
  ShowHp();
  if (!listTarget.empty()) Attack();
}

// Runs once, because `isDeath` makes `Update` return early from then on. The rest is timed: the
// ruin replaces the tower after 0.1 s, and the result opens 2 s after that.
void DefenseTowerManager::Fall() {
  Stop(&DefenseTowerManager::DetectionEnemy);
  if (const Ref<GuardPropertyText> texts = GuardPropertyText::Find()) texts->ClearBuff();
  isDeath = true;
  SetShown(GoEffectTowerHurt, false);
  SetShown(GoEffectTowerCommon, false);
  ShowEffectTree(GoEffectTowerDeath);
  SetShown(goScope, false);
  SetShown(transPointEffect, false);
  // `ShowHp` does not run in the frame of the fall, so the bar is emptied here.
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->UpDefenseTowerBlood(0, 0);
  Invoke(&DefenseTowerManager::SetDeath, kRuinDelay);
}

void DefenseTowerManager::SetDeath() {
  SetShown(GoTowerALive, false);
  SetShown(GoTowerDeath, true);
  Invoke(&DefenseTowerManager::OpenResultUI, kResultDelay);
}

void DefenseTowerManager::OpenResultUI() {
  if (const Ref<PublicSettlement> result = PublicSettlement::Find()) {
    // The fall of the tower is how this run ends, and it is settled as `Victory`.
    result->SetData(GameSettlementState::Victory, kResultAtOnce);
  }
}

void DefenseTowerManager::ShowHp() {
  if (currHp == preHp) return;
  float p = static_cast<float>(currHp / currHpMax);
  // Heals from a scroll add HP without a limit; this is where they are cut back to the maximum.
  // With 1100 of 1000 the HP returns to 1000 and the bar shows full.
  if (p > 1) {
    currHp = currHpMax;
    p = 1;
  }
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->UpDefenseTowerBlood(p, 0);
  preHp = currHp;
  // Below this share the damage effect is on, and a heal above it turns the effect off again. Both
  // happen only in a frame where the HP changed.
  if (p < radioEffectHurt) {
    ShowEffectTree(GoEffectTowerHurt);
  } else {
    SetShown(GoEffectTowerHurt, false);
  }
}

int64_t DefenseTowerManager::VolleyDamage() const {
  return SaturateToInt64(currAttackValue * kVolleyFactor);
}

void DefenseTowerManager::Attack() {
  const int64_t damage = VolleyDamage();
  const Vec3 from = launchPoint ? launchPoint->position() : position();
  for (const Ref<Object>& target : listTarget) {
    if (!target) continue;
    // The bolt is only a picture. The damage below is dealt at once and does not depend on it, so
    // a tower without `weaponObj` still strikes.
    if (weaponObj) {
      const Ref<Object> bolt = Instantiate(weaponObj, from, kNoRotation);
      bolt->SetActive(true);
      if (const Ref<Lightning> line = bolt->GetComponent<Lightning>()) {
        line->StartPosition = launchPoint;
        line->EndPostion = target;
      }
      if (bulletParent) bolt->SetParent(bulletParent);
      Destroy(bolt, kBoltSeconds);
    }
    StrikeTarget(*target, damage);
  }
  // Each sweep is worth one strike. If the list were kept, `Update` would hit the same targets
  // again in every frame.
  listTarget.clear();
}

void DefenseTowerManager::StrikeTarget(Object& target, int64_t damage) {
  if (target.HasTag("Monster")) {
    if (const Ref<CommonMonsterBase> zombie = target.GetComponent<CommonMonsterBase>()) {
      zombie->MonsterBeHit(damage, RoleType::No_Role, 1.0f);
    }
  } else if (target.HasTag("MonsterBoss")) {
    // A boss takes a signed change of HP, hence the minus; a common monster takes the damage as a
    // positive amount.
    if (const Ref<MonsterBase> boss = target.GetComponent<MonsterBase>()) boss->UpdateHp(-damage);
  }
}

// Limits a single hit to a share of the maximum HP, so strong monsters need many hits. The fall
// itself is left to `Update`.
void DefenseTowerManager::HitPlayer(int64_t _hp, bool _is_play_sound) {
  if (BattleIsOver() || isDeath) return;
  currHpMax = std::min(currHpMax, kHpCeiling);
  currHp = std::min(currHp, kHpCeiling);
  // With a maximum of 1000 the cap is 79, not 80: `0.08f` lies just under 0.08 and the cast drops
  // the fraction. A hit of 500 takes 79, a hit of 50 takes 50.
  const auto cap = static_cast<int64_t>(
      currHpMax * static_cast<double>(DefenseStaticHelper::TowerHurtThreshold));
  int64_t damage = _hp;
  if (_hp > cap) {
    damage = cap;
  } else if (_hp < 0) {
    // A negative amount does not heal: it costs about 2% of the current HP, so 19 at 1000 HP.
    damage = static_cast<int64_t>(currHp * static_cast<double>(kNegativeHitShare));
  }
  currHp -= static_cast<double>(damage);
  if (_is_play_sound) PlaySound(EffectSoundType::玩家受击);
}

void DefenseTowerManager::SetInitStrength() {
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  const DefenseBaseProp& base = ReadDefenseRelateData::Instance().defenseBaseProp;
  // Set before the early returns, so a run from the first layer gets its scroll uses too.
  rules.ScollRemainTimes = base.TimesScrollTotal;
  // Counts the strength choices that a run resumed at this layer has passed by. With
  // `TimesUIStrengthShow` at 4, layer 11 gives 11 / 5 = 2; layers 1 to 4 give 0 and open no
  // picker.
  const int k = rules.currLayer / (base.TimesUIStrengthShow + 1);
  if (k < 1) return;
  const Ref<UIGoInitStrengthTower> picker = UIGoInitStrengthTower::Find();
  if (!picker) {
    LogWarning("a resumed guard run has no initial strength picker");
    return;
  }
  picker->ResetToggle();
  for (int i = 0; i < 5; ++i) SetTowerStrengthInfo(k, i);
  picker->Open();
  // The battle stands still while the player chooses. `PauseGame` keeps the old time scale, which
  // `ContinueGame` must restore afterwards.
  rules.PauseGame();
}

// Fills in one line of the picker. Attack, speed and HP compound: a share of 0.1 over 3 choices
// gives 1.1 to the third power, 1.331. Range and target count add up instead: 2 over 3 choices
// gives 6. `i` follows the order of `EnumTowerStrength`, as the cast at the end relies on it. A
// row that the table lacks leaves the value at 0.
void DefenseTowerManager::SetTowerStrengthInfo(int repairTowerPropLayer, int i) {
  const Ref<UIGoInitStrengthTower> picker = UIGoInitStrengthTower::Find();
  if (!picker) return;
  const float k = static_cast<float>(repairTowerPropLayer);
  const auto row = [](int id) { return DefenseStaticHelper::StrengthRow(id); };
  float v = 0;
  switch (i) {
    case 0:
      if (const DefenseStrengthData* r = row(100202))
        v = std::pow(1 + static_cast<float>(r->ValueAttack), k);
      break;
    case 1:
      if (const DefenseStrengthData* r = row(100102))
        v = std::pow(1 + static_cast<float>(r->SpeedAttack), k);
      break;
    case 2:
      if (const DefenseStrengthData* r = row(100402))
        v = std::pow(1 + static_cast<float>(r->Hp), k);
      break;
    case 3:
      if (const DefenseStrengthData* r = row(100302))
        v = std::round(static_cast<float>(r->ScopeAttack)) * k;
      break;
    case 4:
      if (const DefenseStrengthData* r = row(100502))
        v = std::round(static_cast<float>(r->AttackNumber)) * k;
      break;
    default:
      break;
  }
  picker->SetItemData(static_cast<EnumTowerStrength>(i), v);
}

// The value is a whole factor for attack, speed and HP, and an amount to add for range and target
// count. A gain of 20% is 1.2 here but 0.2 in `StrengthAttackValue`; mixing them up would shrink
// the stat.
void DefenseTowerManager::SetRealTowerStrength(EnumTowerStrength typeStrength, float valueStregth) {
  const double v = valueStregth;
  switch (typeStrength) {
    case EnumTowerStrength::ValueAttack:
      currAttackValue *= v;
      break;
    case EnumTowerStrength::SpeedAttack:
      // Divides because the stat is a wait: a factor of 2 halves it. The test keeps out a division
      // by 0, which is what a missing table row would bring.
      if (v > 0) currAttackSpeed /= v;
      break;
    case EnumTowerStrength::HpMax:
      currHpMax *= v;
      // Raising the maximum this way also refills the tower, unlike `StrengthHp`, which keeps the
      // missing HP missing.
      currHp = currHpMax;
      break;
    case EnumTowerStrength::ScopeAttack:
      currAttackDis += v;
      UpdateTowerScope();
      break;
    case EnumTowerStrength::NumberAttack:
      currAttackMaxTargetCount += static_cast<int>(std::lround(v));
      break;
  }
  PlayEffect(typeStrength);
  if (const Ref<GuardPropertyText> texts = GuardPropertyText::Find()) {
    texts->ShowPropertyText(typeStrength, valueStregth);
  }
}

// Sends all kinds but HP on to `SetRealTowerStrength`. HP is treated apart because a scroll
// restores the tower without raising its maximum: 1.2 at a maximum of 1000 gives back 200.
void DefenseTowerManager::SetRealScollAddTowerStrength(EnumTowerStrength typeStrength,
                                                       float valueStregth) {
  if (typeStrength != EnumTowerStrength::HpMax) {
    SetRealTowerStrength(typeStrength, valueStregth);
    return;
  }
  // A heal: the frame after caps it at the maximum.
  currHp += currHpMax * (static_cast<double>(valueStregth) - 1);
  PlayEffect(typeStrength);
}

void DefenseTowerManager::PlayEffect(EnumTowerStrength typeStrength) {
  using Effect = DefenseStaticHelper::EnumEffectStrength;
  // The two enums are numbered differently, so they are mapped by name. A cast would turn
  // `NumberAttack`, 4, into `TimeContinue` instead of `AttackNumber`, 5.
  Effect kind{};
  switch (typeStrength) {
    case EnumTowerStrength::ValueAttack:
      kind = Effect::ValueAttack;
      break;
    case EnumTowerStrength::SpeedAttack:
      kind = Effect::SpeedAttack;
      break;
    case EnumTowerStrength::HpMax:
      kind = Effect::Hp;
      break;
    case EnumTowerStrength::NumberAttack:
      kind = Effect::AttackNumber;
      break;
    case EnumTowerStrength::ScopeAttack:
      return;
  }
  DefenseStaticHelper::SetTowerOrSoliderEffect(kind, Ref<Object>(&object()), EffectPoint(),
                                               kTowerEffectScale);
}

Vec3 DefenseTowerManager::EffectPoint() const {
  return transPointEffect ? transPointEffect->position() : position();
}

void DefenseTowerManager::StrengthAttackValue(double radio) {
  currAttackValue *= 1 + radio;
  if (const Ref<GuardPropertyText> texts = GuardPropertyText::Find())
    texts->ShowPropertyText(EnumTowerStrength::ValueAttack, static_cast<float>(1 + radio));
}

void DefenseTowerManager::StrengthAttackSpeed(double radio) {
  // A share of 0.25 turns a wait of 1 s into 0.8 s. The next line sets a negative or NaN result to
  // 0, since the value is used as a waiting time.
  currAttackSpeed /= 1 + radio;
  if (!(currAttackSpeed > 0)) currAttackSpeed = 0;
  if (const Ref<GuardPropertyText> texts = GuardPropertyText::Find())
    texts->ShowPropertyText(EnumTowerStrength::SpeedAttack, static_cast<float>(1 + radio));
}

void DefenseTowerManager::StrengthHp(double radio) {
  // Must come before the maximum grows, so that the gain is taken from the old maximum. At 500 of
  // 1000, a share of 0.2 gives 700 of 1200: the tower still lacks 500.
  currHp += currHpMax * radio;
  currHpMax *= 1 + radio;
  currHp = std::min(currHp, currHpMax);
  if (const Ref<GuardPropertyText> texts = GuardPropertyText::Find())
    texts->ShowPropertyText(EnumTowerStrength::HpMax, static_cast<float>(1 + radio));
}

void DefenseTowerManager::StrengthAttackScope(double radio) {
  // Here `radio` is a distance to add, not a share. The marker has to be resized after each change
  // of the range.
  currAttackDis += radio;
  UpdateTowerScope();
  if (const Ref<GuardPropertyText> texts = GuardPropertyText::Find())
    texts->ShowPropertyText(EnumTowerStrength::ScopeAttack, static_cast<float>(radio));
}

void DefenseTowerManager::StrengthAttackNum(int num) {
  currAttackMaxTargetCount += num;
  if (const Ref<GuardPropertyText> texts = GuardPropertyText::Find())
    texts->ShowPropertyText(EnumTowerStrength::NumberAttack, static_cast<float>(num));
}

// Decides whether the scroll is offered on this layer. Without uses left or without a scroll
// control it leaves everything as it is; without an ad to show it closes the scroll.
void DefenseTowerManager::CheckScrollAddProp() {
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  if (rules.ScollRemainTimes < 1) return;
  if (!uiTowerScrollControl) uiTowerScrollControl = UITowerScrollControl::Find();
  if (!uiTowerScrollControl) return;
  if (!SdkFuc::IsHaveAdFill() || !SdkFuc::IsTowerDefenseScrollPropAd()) {
    uiTowerScrollControl->OpenScroll(false);
    return;
  }
  const int d = rules.currLayer - rules.enterLayer;
  // Counts layers won in this run, not the layer number, so a run resumed at layer 30 offers
  // nothing at layers 30 and 31.
  if (d <= 1) return;
  const DefenseBaseProp& base = ReadDefenseRelateData::Instance().defenseBaseProp;
  const Ref<AdGiftDataManager> noAds = AdGiftDataManager::Find();
  const int interval =
      noAds && noAds->IsBuyAdGift() ? base.LayerScrollNoAdShow : base.LayerScrollAdShow;
  // Opens on every multiple of the interval: with 3, a run entered at layer 1 gets the offer at
  // layers 4, 7 and 10. An interval of 0 or less turns the offer off and also avoids a division by
  // zero.
  uiTowerScrollControl->OpenScroll(interval > 0 && d % interval == 0);
}

// --- The shell ----------------------------------------------------------------------------------

void DefenseTowerWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("_speed", _speed)("_attack_boom", _attack_boom)("_audioSource", _audioSource);
  field("_show_obj", _show_obj)("IsStartMove", IsStartMove)("BoombEffect", BoombEffect);
}

void DefenseTowerWeapon::SetTarget(Vec3 targetPosition) {
  targetPoint = targetPosition;
  IsStartMove = true;
}

void DefenseTowerWeapon::Update() {
  // The shell rests until `IsStartMove` is set, and stays put once it has exploded.
  if (_is_boom || !IsStartMove) return;
  const float step = _speed * Time::delta();
  object().Translate({0, 0, step});
  FlyDistance += step;
  const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find();
  // The range is measured along the path flown and compared with the tower's current range, so a
  // range strength also lengthens a flight under way. Without a tower only a touch sets the shell
  // off.
  if (tower && FlyDistance >= tower->currAttackDis) BoomAttack();
}

void DefenseTowerWeapon::OnTriggerEnter(Collider& other) {
  if (other.object().HasTag("Monster") || other.object().HasTag("MonsterBoss")) BoomAttack();
}

void DefenseTowerWeapon::BoomAttack() {
  if (_is_boom) return;
  // Set before anything else, since a touch and the end of the range may both call this; the
  // damage must be dealt only once.
  _is_boom = true;
  SetShown(_show_obj, false);
  if (BoombEffect) {
    const Ref<Object> blast = Instantiate(BoombEffect, position(), kNoRotation);
    blast->SetActive(true);
    Destroy(blast, kBlastSeconds);
  }
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->PlaySingleMusic3D(EffectSoundType::爆炸_小, _audioSource);
  }
  const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find();
  // Without a tower the blast still plays but deals 0.
  const int64_t damage = tower ? SaturateToInt64(tower->currAttackValue) : 0;
  // Everything tagged within the radius is hit, not just the monster that was touched, and the
  // tower's target count does not limit it.
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), _attack_boom)) {
    if (!collider) continue;
    Object& hit = collider->object();
    if (hit.HasTag("Monster")) {
      if (const Ref<CommonMonsterBase> zombie = hit.GetComponent<CommonMonsterBase>())
        zombie->MonsterBeHit(damage, RoleType::No_Role, 1.0f);
    } else if (hit.HasTag("MonsterBoss")) {
      if (const Ref<MonsterBase> boss = hit.GetComponent<MonsterBase>()) boss->UpdateHp(-damage);
    }
  }
  Destroy(Ref<Object>(&object()), kShellLinger);
}

// --- The HP bar's place -------------------------------------------------------------------------

float FitDefenseHpPos::HeightFor(float aspect) {
  constexpr float kTall = 2.1f;
  constexpr float kShort = 1.78f;
  if (aspect > kTall) return -700;
  if (aspect < kShort) return -640;
  // A straight line between the two ends: 1.78 gives -640, and 2.0 gives 0.11 / 0.33 * 60 - 700 =
  // -680. Taller screens push the bar further down.
  return (2.11f - aspect) / 0.33f * 60 - 700;
}

void FitDefenseHpPos::Start() {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  if (!rect) return;
  // Height divided by width, as for a portrait screen. The place is worked out once at the start,
  // and only the vertical position changes.
  const float aspect = kScreenSize.y / kScreenSize.x;
  rect->SetAnchoredPosition({rect->anchored_position().x, HeightFor(aspect)});
}

}  // namespace muster
