#pragma once

#include <vector>

#include "battle/monsters/common_monster_base.h"

namespace muster {

/// A zombie that, when it bursts at death, releases shards that slide outward along the ground
/// and hurt the squad members they touch.
class DieEffectMonster : public CommonMonsterBase {
 public:
  static constexpr float kBurstSeconds = 5;
  static constexpr float kShardShare = 0.5f;

  void Fields(FieldList& field) override;
  void MonsterBeHit(int64_t damage, RoleType attacker, float distance) override;

  Ref<Object> m_DieEffectPrefab;

 private:
  void ReleaseBurst();
};

/// The burst of a death-burst zombie: it makes one or more shards and slides them outward until
/// they have flown their distance; the shards go with it.
class DieEffect : public Component {
 public:
  static constexpr float kShardHeight = 1;

  void Fields(FieldList& field) override;
  /// The damage of each shard, from the zombie's attack; reached by the message "SetAttack".
  void SetAttack(int64_t attack);

  Ref<Object> m_Effect;
  float m_Speed = 5;
  int m_MaxEffectCount = 3;
  int m_MinEffectCount = 1;
  float m_Distance = 25;
  float m_AttackMultiplier = 1;
  float m_NowDistance = 0;
  int64_t m_Attack = 0;
  std::vector<Ref<Object>> m_Effects;

 protected:
  void Actions(ActionList& action) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MakeShards();
  void RemoveShards();
};

/// One shard of a burst: whoever of the squad it touches takes its damage.
class DieEffectSub : public Component {
 public:
  void Fields(FieldList& field) override;
  void SetAttack(int64_t attack) { m_Attack = attack; }

  int64_t m_Attack = 0;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

/// A zombie that always falls, shows a fuse and blows up a moment later: an instant blast round
/// its body or, by its template, a lingering area that burns and slows.
class BoomMonster : public CommonMonsterBase {
 public:
  static constexpr float kFuseSeconds = 1.5f;
  static constexpr float kBlastHeight = 1;
  static constexpr float kBlastEffectSeconds = 5;
  static constexpr float kPoolSlow = 0.7f;

  void Fields(FieldList& field) override;
  void MonsterBeHit(int64_t damage, RoleType attacker, float distance) override;
  bool MonsterDie(RoleType killer, bool noBurst) override;

  float m_BoomRange = 0.5f;
  float m_BoomMultiplier = 1;
  Ref<Object> m_BoomReadyEffect;
  Ref<Object> m_BoomEffectPrefab;
  float m_BoomEffectDuration = 3;
  bool m_IsSustainedInjury = false;

 private:
  Routine DelayDieHit();
};

}  // namespace muster
