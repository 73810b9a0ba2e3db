#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/bosses/newer/boss_controller.h"
#include "engine/scene/layers.h"

namespace muster {

class Collider;
class ParticleSystem;
struct PostProfile;

namespace BossNew {

/// A bomb thrown in a high arc; it bursts once where it lands.
class BombBase : public Component {
 public:
  void Fields(FieldList& field) override;
  void Init(int64_t damage, float damageRange, Vec3 targetPoint);

  Ref<Object> m_Self;
  std::vector<Ref<Collider>> m_Checked;
  Vec3 m_TargetPoint{0};
  Vec3 m_BerPoint{0};
  int64_t m_Damage = 0;
  float m_DamageRange = 0;
  bool m_IsEnd = false;
  std::vector<Ref<Object>> m_HideEffects;
  std::vector<Ref<Object>> m_ShowEffects;
  std::string m_Sound;
  float m_Speed = 20;
  float m_Height = 15;
  float m_HideTime = 3;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Routine Hide();
};

/// The boss lobs a bomb onto the spot where its target stands.
class BombSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void PlaySkill() override;
  /// The clip's action frame: the throw.
  void InitBomb();

  Ref<Object> m_BombPrefab;
  Ref<Object> m_Hand;
  Ref<BombBase> m_Bomb;

 protected:
  void Update() override;
};

/// A thrown mark: once it lands it holds a zone for a while, marks the squad members inside it
/// and darkens the view while anybody is marked.
class MaskBullet : public Component {
 public:
  static constexpr float kMarkerHeight = 3;
  static constexpr float kFadeRate = 10;

  void Fields(FieldList& field) override;
  void Init(int64_t damage, float duration, Vec3 shootPoint, Vec3 targetPoint, float hitDistance,
            LayerMask layer);
  /// Ends a flight or a zone at once: the markers go and the view opens again.
  void End();

  /// The scene's shared profile, whose vignette the mark darkens; null without one.
  std::shared_ptr<PostProfile> m_Vignette;
  Ref<Object> m_MaskImage;
  Ref<Object> m_MaskFlagPrefab;
  float m_MoveSpeed = 1;
  Ref<ParticleSystem> m_BoomEffect;
  Ref<Object> m_Bullet;
  std::vector<Ref<Object>> m_MaskFlag;
  float m_HitDistance = 0;
  int64_t m_Damage = 0;
  float m_Duration = 5;
  Vec3 m_ShootPoint{0};
  Vec3 m_TargetPoint{0};
  LayerMask m_LayerMask{0};
  /// The squad members marked now; empty when none.
  std::vector<Ref<Collider>> m_Checks;
  float m_Time = 0;
  bool m_BoomFlag = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Fly();
  void HoldZone();
  void Mark(size_t count);
  void Darken(bool marked);
  /// The vignette's strength as the scene had it before any mark.
  float m_NormalIntensity = 0;
};

/// The boss throws a mark onto its target's spot.
class MaskSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;
  /// The clip's action frame: the throw.
  void ShowBullet();

  Ref<Object> m_MaskBullet;
  Ref<Object> m_Hand;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void EndMark();
  bool m_MarkEnded = false;
};

}  // namespace BossNew
}  // namespace muster
