#pragma once

#include <vector>

#include "battle/bosses/newer/boss_controller.h"

namespace muster::BossNew {

/// Ten ordinary zombies climb out around the boss, each marked, unless the battle is crowded.
class SpawnZombieSkill : public BossSkillBase {
 public:
  static constexpr int kZombies = 10;
  static constexpr int kCrowded = 50;

  void Fields(FieldList& field) override;
  void PlaySkill() override;
  void SpawnZombie();

  Ref<Object> m_SpawnZombieEffectPrefab;
  Ref<Object> zombie;
};

/// Once per boss: a pack that hunts the squad but keeps near the boss.
class SummonWolfSkill : public BossSkillBase {
 public:
  enum class SummonPositionType : int { Self = 0, FollowTarget = 1 };

  void Fields(FieldList& field) override;
  void PlaySkill() override;
  void SummonWolf();

  SummonPositionType m_SummonPositionType = SummonPositionType::Self;
  int m_SummonCount = 2;
  int m_SummonId = 1022;
  Ref<Object> m_WolfPrefab;
  std::vector<Ref<Object>> m_Wolfs;
  bool m_IsUsed = false;

 protected:
  void Update() override;
};

/// Scorpions scuttle out in front of the boss, run at the squad and burst.
class SummonScorpionSkill : public BossSkillBase {
 public:
  static constexpr int kScorpionId = 1023;
  static constexpr float kAhead = 2.5f;

  void Fields(FieldList& field) override;
  void PlaySkill() override;
  void SummonScorpion();

  int m_Count = 9;
  Ref<Object> m_ScorpionPrefab;
  std::vector<Ref<Object>> m_Scorpions;
};

}  // namespace muster::BossNew
