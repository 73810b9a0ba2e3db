#pragma once

#include <utility>
#include <vector>

#include "battle/bosses/numbered/skill_base.h"

namespace muster {

class Collider;
class FXLine;
class ParticleSystem;
class SkinnedMeshRenderer;

/// The beams of a drain: one for each object drained, in the order they were linked.
using DrainBeams = std::vector<std::pair<Ref<Object>, Ref<FXLine>>>;

/// A life drain: beams to every squad member near the boss, each draining the skill's attack
/// ten times a second until it breaks. Boss 10 has one and so has each of its shadows.
class DrainSkill : public SkillBase {
 public:
  static constexpr float kCheckSeconds = 0.5f;
  static constexpr float kReach = 15;
  /// A beam breaks once its target is this far away.
  static constexpr float kBreakDistance = 20;
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kBeamHeight = 4.5f;
  static constexpr float kCircleScale = 20;

  DrainSkill() : SkillBase(kCheckSeconds) {}

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill1_1Start();
  void OnSkill1_1Over();
  void OnSkill1_3Over();
  Routine DamageLogic();

  Ref<ParticleSystem> xuli;
  Ref<ParticleSystem> baozha;
  Ref<Object> xixue;
  Ref<ParticleSystem> jiaxue;
  Ref<Object> xixuequan;
  std::vector<Ref<Collider>> players;
  DrainBeams lineRenderers;
  std::vector<Ref<Object>> objects;
  bool IsSuckBlood = false;

 protected:
  void Update() override;
  /// Each tick, with the number of members and towers it hit.
  virtual void Drained(int /*hits*/) {}
  /// Once the last beam has broken and the cooldown has begun.
  virtual void DrainEnded() {}

 private:
  void EndDrain();
};

/// Boss 10's life drain.
class No10Skill_1 : public DrainSkill {
 public:
  void Actions(ActionList& action) override;

  void PlayAttackSound();
};

/// Boss 10's liquefaction: it melts into a pool for two seconds, untargetable, moving at double
/// speed and making no plain attack.
class No10Skill_2 : public SkillBase {
 public:
  static constexpr float kLiquidSeconds = 2;
  static constexpr float kLiquidSpeedFactor = 2;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill2_Start();
  void OnSkill2_Over();
  void OnSkillOver();

  Ref<ParticleSystem> xuli;
  Ref<ParticleSystem> Disappear_appear;
  Ref<Object> Blood_pool;
  Ref<SkinnedMeshRenderer> meshRenderer;
  /// What the squad's weapons aim at besides the boss's own object.
  Ref<Object> HitBox;

 private:
  void SetTargetable(bool targetable);
};

/// Boss 10's shadow summon: once in its life two shadows of it come up beside it, and it waits
/// where it stands until both are gone.
class No10Skill_3 : public SkillBase {
 public:
  static constexpr float kShadowShare = 0.3f;
  static constexpr float kShadowHpFactor = 10;
  static constexpr int kShadows = 2;
  /// Spots drawn behind walls before the shadow comes up where the boss stands.
  static constexpr int kMostDraws = 30;
  static constexpr float kRise = 2;
  static constexpr float kGroundSearch = 4;
  static constexpr float kEffectSeconds = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill3_1Start();
  void OnSkill3_1Over();
  void OnSkill3_3Over();
  void OnSkill3Start();
  void RemoveShadowBoss(Ref<Object> ShadowBoss);
  /// Where a shadow comes up: 2 to 7 from the boss with no wall between, else the boss's spot.
  Vec3 SpawnPoint() const;

  Ref<Object> ShadowDisappear;
  Ref<Object> CommonStayParticle;
  Ref<Object> Shadow_Obj;
  float insideRadius = 2;
  float radius = 5;
  bool IsPlaySkill = false;
  std::vector<Ref<Object>> ShadowBossList;

 protected:
  void Start() override;
};

/// A number rounded to the nearest whole one, a half to the even neighbour.
int64_t RoundHalfEven(float value);

/// What the boss's drain and its shadows' share.
namespace drain {

/// A beam from `owner` to each object found that has none yet.
void LinkBeams(Object& owner, const Ref<Object>& beam, float height,
               const std::vector<Ref<Collider>>& found, DrainBeams& beams);
/// Marks the beams to drop this frame: all of them once the owner has fallen, else those whose
/// target has gone, fallen or moved `breakDistance` away; then drops each marked beam once.
void PruneBeams(Vec3 owner, bool ownerFallen, float breakDistance, DrainBeams& beams,
                std::vector<Ref<Object>>& marked);
/// Drops every beam.
void ClearBeams(DrainBeams& beams, std::vector<Ref<Object>>& marked);
/// One round of the drain: each linked object takes `amount`; answers the number of hits.
int HitLinked(const DrainBeams& beams, int64_t amount);

}  // namespace drain

}  // namespace muster
