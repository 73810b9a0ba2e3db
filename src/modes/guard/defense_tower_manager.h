#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"
#include "modes/guard/defense_static_helper.h"

namespace muster {

class UITowerScrollControl;

/// The tower that a guard battle defends: its HP, attack, rate, range and number of targets. It
/// strikes the monsters in range with lightning, takes every monster's hit, and ends the run when
/// it falls.
class DefenseTowerManager : public Singleton<DefenseTowerManager> {
 public:
  using EnumTowerStrength = DefenseStaticHelper::EnumTowerStrength;
  /// The HP share below which the damage effect shows.
  static constexpr float radioEffectHurt = 0.6f;

  void Fields(FieldList& field) override;

  /// One hit from a monster. At most 8 % of the maximum HP; a negative amount takes 2 % of what
  /// is left. Ignored once the battle is over or the tower has fallen.
  void HitPlayer(int64_t _hp, bool _is_play_sound);
  /// Offers the strengths that the skipped layers earned, when the run resumes past the first
  /// block, and pauses the battle for the choice.
  void SetInitStrength();
  void SetTowerStrengthInfo(int repairTowerPropLayer, int i);
  void SetRealTowerStrength(EnumTowerStrength typeStrength, float valueStregth);
  void SetRealScollAddTowerStrength(EnumTowerStrength typeStrength, float valueStregth);
  void PlayEffect(EnumTowerStrength typeStrength);
  void StrengthAttackValue(double radio);
  void StrengthAttackSpeed(double radio);
  void StrengthHp(double radio);
  void StrengthAttackScope(double radio);
  void StrengthAttackNum(int num);
  /// Scales the range disc to the range.
  void UpdateTowerScope();
  /// After a cleared layer: opens or closes the scroll offer.
  void CheckScrollAddProp();
  void SetDeath();
  void OpenResultUI();

  /// The damage of one bolt: twice the attack, held inside the 64-bit range.
  int64_t VolleyDamage() const;

  Ref<Object> launchPoint;
  std::vector<Ref<Object>> listTarget;
  Ref<AudioSource> audioSource;
  Ref<Object> weaponObj;
  Ref<Object> GoEffectTowerHurt;
  Ref<Object> GoEffectTowerCommon;
  Ref<Object> GoEffectTowerDeath;
  Ref<Object> GoTowerALive;
  Ref<Object> GoTowerDeath;
  Ref<Object> bulletParent;
  bool isAttack = false;
  double currHp = 0;
  double currHpMax = 0;
  double preHp = 0;
  bool isDeath = false;
  double currAttackDis = 0;
  int currAttackMaxTargetCount = 0;
  double currAttackSpeed = 0;
  double currAttackValue = 0;
  Ref<Object> goScope;
  Ref<Object> transPointEffect;
  Ref<UITowerScrollControl> uiTowerScrollControl;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Routine DetectionEnemy();
  void CollectTargets();
  void Fall();
  void ShowHp();
  void Attack();
  void StrikeTarget(Object& target, int64_t damage);
  Vec3 EffectPoint() const;
};

/// The tower of a guard battle; false outside the guard mode and once the scene has none.
Ref<DefenseTowerManager> GuardTower();

/// A shell that flies straight ahead from the tower and bursts on the first monster it meets or
/// at the end of the tower's range.
class DefenseTowerWeapon : public Component {
 public:
  void Fields(FieldList& field) override;

  void SetTarget(Vec3 targetPosition);
  void BoomAttack();

  float _speed = 50;
  float FlyDistance = 0;
  float _attack_boom = 5;
  Ref<AudioSource> _audioSource;
  Ref<Object> _show_obj;
  bool _is_boom = false;
  Vec3 targetPoint{0};
  bool IsStartMove = false;
  Ref<Object> BoombEffect;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

/// Places the tower's HP bar by the screen's shape, before its first frame.
class FitDefenseHpPos : public Component {
 public:
  /// The bar's height for a screen of that height over its width.
  static float HeightFor(float aspect);

 private:
  void Start() override;
};

}  // namespace muster
