#pragma once

#include <vector>

#include "core/sound/sound_kinds.h"
#include "core/tables/enums.h"
#include "engine/scene/component.h"

namespace muster {

class AudioSource;
class Collider;
class CrowdPlayer;
class SolidRenderer;
class NavMeshAgent;

/// Zombie animation kinds, for the kinds that switch on them.
struct ZombieAnimationType {
  static constexpr int Die = 0;
  static constexpr int Idle = 1;
  static constexpr int Walk = 2;
  static constexpr int Attack = 3;
  static constexpr int Run = 4;
};

/// An ordinary zombie, and the base of the zombie kinds. It climbs out of the ground (or leaps
/// in), then every 0.1 s picks a target in front of it, chases it on the nav mesh and strikes
/// when near; hits knock it back, and at death it counts, drops and sinks or bursts.
class CommonMonsterBase : public Component {
 public:
  static constexpr int kLeapSamples = 60;
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kHitEffectHeight = 1.5f;
  static constexpr float kBodySeconds = 3;

  void Fields(FieldList& field) override;

  virtual void SetMonsterData();
  virtual void SetMonsterData(int monsterId);
  virtual void StartDetectionPlayer();
  virtual Routine DetectionPlayer();
  virtual void MonsterBeHit(int64_t damage, RoleType attacker, float distance);
  /// True when the body burst, false when it stays and sinks.
  virtual bool MonsterDie(RoleType killer, bool noBurst);

  void ActivationMonster();
  void SleepMonster();
  void StartMove();
  void StopMove();
  void DownMonsterSpeed(float factor, float seconds, Ref<Object> effect);
  void DeepenDamage(float scale, float seconds);
  void SetOnlyOneTarget(Ref<Object> target);
  void ChangeRunState(int state) { _is_run_state = state; }
  void SetTargetObj(Ref<Object> target) { _target_obj = target; }
  void AddBuffEffect(Ref<Object> effect) { _buff_effect.push_back(effect); }
  void SetUIState();
  void FindPlayer();
  void StopFind();
  void SetTargetAndMove(Vec3 target);
  void EnemyRepel(float distance);
  void RepelAll(Vec3 point, float distance, Ref<Object> effect);
  void DropItem();
  /// A hit's damage times the damage-taken factor; a product beyond 64 bits takes a share of
  /// the HP that is left.
  int64_t ScaledHit(int64_t damage) const;

  float _sound_time = 5;
  float BeHitTimePass = 0;
  Ref<NavMeshAgent> _mesh_agent;
  std::vector<Ref<Collider>> Targets;
  Ref<Object> _target_obj;
  Ref<CrowdPlayer> _animation;
  /// What a hit flashes: the body and whatever it carries.
  std::vector<Ref<SolidRenderer>> _body_renderers;
  bool is_attack = false;
  bool _is_death = false;
  bool _is_can_attack = false;
  float _attack_cd = 0;
  bool is_ActivationState = false;
  bool is_walk_state = false;
  Vec3 _walk_start_point{0};
  bool _is_jump = false;
  Vec3 _jump_target_position{0};
  Vec3 RadianVector{0};
  std::vector<Vec3> Points;
  std::vector<Vec3> Game_Trans;
  float _time_number = 0;
  float _time_cd = 0.01f;
  int _point_index = 0;
  int _monster_id = 0;
  int64_t _max_hp = 1;
  int64_t _hp = 1;
  int64_t _attack_number = 1;
  float _attack_range = 5;
  float _track_range = 20;
  float _max_speed = 15;
  float _min_speed = 5;
  float _attack_rate = 1;
  float _old_min_speed = 0;
  float _old_max_speed = 0;
  float _down_time = 0;
  bool is_down_speed = false;
  Ref<Object> _down_speed_obj;
  bool is_Repel = false;
  Vec3 _repel_point{0};
  Vec3 _repel_startPoint{0};
  float _repel_pro = 0;
  float _repel_time = 0;
  std::vector<Ref<Object>> _buff_effect;
  Ref<Object> _monster_die_effect;
  float _hit_scale = 1;
  float _hit_scale_time = 0;
  float _hit_scale_cd = 5;
  bool _is_hit_scale = false;
  bool _is_Crawl = false;
  int _is_run_state = 0;
  Ref<Object> _hit_effect;
  Ref<Object> _climb_up_effect;
  float _add_speed = 0;
  float _add_speed_time = 0;
  float _add_speed_cd = 20;
  float _no_attack_time = 0.5f;
  float _monster_scale = 1;
  bool _is_InEscape_Suspend = false;
  bool _is_fly = false;
  Vec3 _fly_end_point{0};
  Vec3 _fly_start_point{0};
  bool _is_only_one_target = false;
  Ref<Object> _only_one_target;
  bool _is_show_shadow = false;
  Ref<Object> _shadow_obj;
  Ref<Object> _shadow;
  Ref<Object> _temporary_effect;
  bool _is_ui_mode = false;
  bool _is_revive = false;
  float _sleep_all_time = 0;
  Ref<Object> _revive_effect;

 protected:
  void Start() override;
  void Update() override;

  /// The row's size, times this figure's own.
  float body_scale() const;
  /// A frame with no game time moves nothing: a paused fight stays put.
  static bool FrameStands();

  // Shared with the kinds that write their own detection or hit intake.
  /// Whether detection should stop: the zombie is dead or the battle is over.
  bool DetectionOver() const;
  /// The escape mode's wake-up of a suspended zombie; true when it woke this pass.
  bool WakeFromEscape();
  void Play(std::string_view clip);
  void PlaySound(EffectSoundType kind);
  /// The nearest squad member in front within the track range, the forced target over it; the
  /// guard tower stands in when no member is seen, unless `withTower` is false.
  Ref<Object> ChooseTarget(float& best, bool withTower = true);
  /// The squared distance that puts a target in reach: in the guard mode the tower's, to which
  /// every zombie there is sent, whatever it has in its sights; elsewhere `best`.
  float ReachDistance(float best) const;
  /// One blow at what was chosen: the guard tower, or a squad member's role.
  void HitTarget(Object& target, int64_t amount) const;
  void ChaseWithoutTarget();
  /// Flashes the body white at every hit, and shows the hit's splash at most once in `seconds`.
  void ShowHitEffect(float seconds);
  void SetBodyEnabled(bool enabled);

 private:
  Routine Begin();
  void PlayInAction();
  Routine SeekPlayer();
  Routine FreeMove();
  Routine SetReviveEffect(Ref<Object> effect);
  void StartMoveJump();
  void DieSink();
  void SetflyPoint();
  /// A squad with a cook finds meat where every twentieth ordinary kill of the battle fell.
  void DropCooksMeat(int kills) const;
  // Steps of detection.
  Routine Strike(Ref<Object> target, float best, float reach);

  // Steps of a frame; each answers whether the rest of the frame goes on.
  bool StepSleep(float seconds);
  bool StepFlight();
  void StepTimers(float seconds);
  void StepRepel();
  void StepJump(float seconds);
  void StepWanderSound(float seconds);
  void StepSpeedUp(float seconds);

  Ref<AudioSource> _audio;
  float _row_size = 1;
};

/// Where a monster pushed from `from` towards `to` comes to rest: on the walkable ground, short
/// of a building or the arena's end rather than inside them. `to` itself where there is no nav
/// mesh or `from` is off it.
Vec3 PushOverGround(Vec3 from, Vec3 to);
/// The death clip that a killer of that role leaves; empty for none.
std::string_view DeathClipOf(RoleType killer);
/// Whether a hit from that role knocks an ordinary zombie back.
bool KnocksBack(RoleType attacker);

}  // namespace muster
