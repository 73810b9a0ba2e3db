#pragma once

#include <vector>

#include "core/tables/monster_tables.h"
#include "engine/data/resources.h"
#include "engine/scene/component.h"

namespace muster {

class Material;
class NavMeshAgent;
class SolidRenderer;

/// The base of every boss and elite: its scaled row, HP, speeds, slows, the damage-taken factor,
/// sleeping and waking, death with its counters and drops, and the escape mode's resurrection.
/// Chasing and attacking belong to the derived controllers; the base only starts and stops the
/// agent.
class MonsterBase : public Component {
 public:
  static constexpr float kHitEffectHeight = 3;
  static constexpr float kHitEffectInterval = 0.15f;
  static constexpr float kBodySeconds = 3;
  static constexpr int64_t kResurrectionFactor = 10;

  void Fields(FieldList& field) override;

  virtual void InitAttribute(int monsterId);
  virtual Routine RecoverAttack_Rate();
  virtual void UpdateHp(int64_t value);
  virtual void ResurrectionBoss();
  virtual void DownMonsterSpeed(float factor, float seconds, Ref<Object> effect);
  virtual void DownMonsterSpeed(float factor);
  virtual void RecoverMonsterSpeed();
  virtual void ActivationMonster();
  virtual void SleepMonster();
  virtual void StopMoveAndAttack() {}

  void StopMove();
  void StartMove();
  void RecoverAttack() { StartMove(); }
  void BossDie();
  void DropItem();
  Routine SetHitColor();
  void AddBuffByObj(Ref<Object> effect) { _buff_list.push_back(effect); }
  void DeepenDamage(float scale, float seconds);
  void SetOnlyOneTarget(Ref<Object> target);
  /// A menu model: dead from the start, its bar hidden, its row read; a given material dresses
  /// every part of its body.
  void SetUIState(int monsterId, Asset<Material> material = {});
  void Repel(Vec3 point, float distance, Ref<Object> effect);
  Routine SetReviveEffect(Ref<Object> effect);

  MosterBaseAttribute baseAttribute;
  Ref<Object> PlayerRoleTarget;
  bool IsAttack_Rate = false;
  float moveSpeed = 0;
  float runSpeed = 0;
  int64_t TotleHp = 0;
  int64_t CurrentHp = 0;
  int64_t AttackNumber = 0;
  Ref<NavMeshAgent> _mesh_agent;
  bool is_ActivationState = false;
  Ref<Object> _blood_obj;
  bool IsSlow = false;
  float SlowSustainTime = 0;
  float CurrentUsedSlowSustainTime = 0;
  Ref<Object> _down_speed_obj;
  std::vector<Ref<Object>> _buff_list;
  std::vector<Ref<SolidRenderer>> m_Materials;
  bool _is_death = false;
  float _hit_scale = 1;
  float _hit_scale_time = 0;
  float _hit_scale_cd = 5;
  bool _is_hit_scale = false;
  Ref<Object> _hit_effect;
  bool _is_vanish = true;
  bool _is_reward = true;
  double _skill_attack_scale = 1.0;
  float BeHitTimePass = 0;
  Ref<Object> _resurrection_Buff;
  bool _is_only_one_target = false;
  Ref<Object> _only_one_target;
  bool _is_show_shadow = false;
  Ref<Object> _shadow;
  bool _is_soldier_revive = false;
  float _sleep_all_time = 0;
  Ref<Object> _revive_effect;
  /// The crackle over its head while it is stunned.
  Ref<Object> _stun_mark;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  /// Counts down the short sleep after the squad's revival: the first call puts the monster to
  /// sleep, the last wakes it and drops the revival effect. True while it sleeps.
  bool SleepsAfterRevive(float seconds);
  /// Counts down a slow and a deepened damage factor, ending each once its time is up.
  void CountDownSlowAndDeepen(float seconds);
  /// Puts the stun's crackle over the top of the body, or takes it away.
  void ShowStunMark(bool shown);

 private:
  void GuardOverflow();
  void CountDownTimers(float seconds);
  void ShowHitEffect();
  void CountKill();
  void CreateShadow();
  void AddBossBar();
  void ShowDistance();
};

}  // namespace muster
