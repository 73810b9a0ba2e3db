#pragma once

#include <vector>

#include "battle/monsters/common_monster_base.h"
#include "engine/scene/service.h"

namespace muster {

class AudioSource;

/// A zombie that lobs a projectile at where its target stood instead of biting.
class LongRangeMonster : public CommonMonsterBase {
 public:
  static constexpr float kThrowDelay = 0.6f;
  static constexpr float kThrowRecovery = 1;
  static constexpr float kThrowHeight = 1;
  static constexpr float kBurstRadius = 3;

  void Fields(FieldList& field) override;
  Routine DetectionPlayer() override;

  Ref<Object> _weapon_obj;

 private:
  Routine Throw(Ref<Object> target);
};

/// The lobbed projectile: it flies a fixed number of frames along an arc to its end point and
/// bursts there, hurting the squad members within its radius.
class LongRangeWeapon : public Component {
 public:
  static constexpr int kSamples = 45;
  static constexpr float kArcHeight = 5;
  /// Bursts that may sound at once.
  static constexpr int kMostSounding = 5;
  static constexpr float kBurstEffectSeconds = 3;
  static constexpr float kLingerSeconds = 1;

  void Fields(FieldList& field) override;

  void SetTargetAndMove(Vec3 target);
  void SetData(int64_t hit, float range);
  void Boom();
  void ThirdOrder();

  int64_t _weapon_attack = 1;
  float _boom_range = 10;
  Ref<Object> BoomParticle;
  bool _is_can_move = false;
  Vec3 _jump_target_position{0};
  Vec3 RadianVector{0};
  std::vector<Vec3> Points;
  std::vector<Vec3> Game_Trans;
  float _time_number = 0;
  float _time_cd = 0.01f;
  int _point_index = 0;
  bool _is_boom = false;
  bool _is_play_sound = false;
  bool _is_only_one = false;
  Ref<Object> _only_one_obj;
  Ref<AudioSource> _audioSource;
  Ref<Object> _show_obj;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void HurtWhatStandsThere();
};

/// How many projectile bursts sound now, across the battle.
struct LobbedBurstSounds : Service<LobbedBurstSounds> {
  int _sound_number = 0;
};

}  // namespace muster
