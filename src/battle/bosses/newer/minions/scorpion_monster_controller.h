#pragma once

#include "battle/monsters/elite_monster_base.h"

namespace muster {
class ParticleSystem;
}

namespace muster::BossNew {

/// A summoned scorpion: it runs at the squad and blows itself up beside its target, or where it
/// got stuck in its first seconds.
class ScorpionMonsterController : public Elite::EliteMonsterBase {
 public:
  static constexpr float kStuckSeconds = 3;
  static constexpr float kBlinkSeconds = 0.1f;
  static constexpr float kBlinkStart = 2.0f;
  static constexpr float kBlinkStep = 0.3f;

  void Fields(FieldList& field) override;

  void InitAttribute(int MonsterID) override;
  void UpdateHp(int64_t Value) override;
  Routine CheckNavMesh();
  Routine Detonate();

  bool m_DontDamageFlag = false;
  Ref<ParticleSystem> m_ShowEffect;
  Ref<ParticleSystem> m_BoomEffect;
  bool m_Detonate = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool Dead() const;
  void SetBlink(bool lit);
  void Blast();
  void LeaveBehind(const Ref<ParticleSystem>& effect);
};

}  // namespace muster::BossNew
