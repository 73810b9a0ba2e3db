#pragma once

#include <vector>

#include "battle/squad/role_base.h"
#include "engine/data/resources.h"
#include "engine/scene/service.h"
#include "engine/time/routine.h"

namespace muster {

class AudioClip;
class AudioSource;
class ParticleSystem;
class RoleController;

/// The shield values of the last freezer set up, which every shield bubble reads as it is made;
/// they last the whole run.
struct FrozenShieldValues : Service<FrozenShieldValues> {
  float _hfz_time = 4;
  float hp_Translate_Rate = 0.2f;
};

/// The freezer: volleys of three frost grenades lobbed at the target, whose bursts heal the
/// wounded of the squad. Its shield puts a bubble round every member; a boost it does not report
/// raises the squad's attack for a while. A squad with a freezer is revived once, and the
/// freezer opens the revived squad with a shield and a push.
class FrozenLogic : public RoleBase {
 public:
  static constexpr float kGrenadeGap = 0.2f;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return _is_can_skill ? 1 : _skill_fhz_time / _skill_fhz_cd; }

  void SKill_FHZ();
  void RepelAll();
  /// The members whose attack the running boost raised.
  const std::vector<Ref<RoleController>>& boosted() const { return _boosted; }

  Ref<ParticleSystem> ShootParticle;
  float SkillAttack_Dis = 10;
  int SkillAttack_MaxTargetCount = 5;
  std::vector<Ref<Object>> SkillTargets;
  bool _is_can_skill = false;
  bool _is_can_attackUp_skill = false;
  float _skill_attack_time = 0;
  float _skill_fhz_time = 0;
  float _skill_attack_scale = 1;
  float _skill_attack_cd = 20;
  float _skill_attackup_mantaintime = 4;
  float attack_rate = 0.25f;
  Ref<Object> _add_attack_effect;
  float _skill_fhz_cd = 22;
  Ref<Object> fuhuozhao;
  float _superTime = 3;
  int grenade_Num = 3;
  float _boomRange = 2;
  float _repel_range = 20;
  Ref<Object> _revive_role_buffeffect_obj;
  Ref<Object> _revive_monster_buffeffect_obj;
  Ref<AudioSource> music;
  Asset<AudioClip> jump;
  Asset<AudioClip> weaponsound;

 private:
  void Start() override;
  void Update() override;
  Routine Attack();
  Routine Skill();
  void Throw();
  void RaiseAttack();
  void LowerAttack();

  TaskHandle attack_;
  TaskHandle skill_;
  std::vector<Ref<RoleController>> _boosted;
};

/// A frost grenade: lobbed along a curve to where the target stood, it bursts on contact or on
/// landing, hurts all round and heals the squad's wounded by the number it hit.
class FrozenWeapon : public Component {
 public:
  static constexpr int kPathPoints = 40;
  static constexpr float kLingerSeconds = 1;

  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& _data);
  void SetTargetAndMove(Vec3 targetPosition);
  void ThirdOrder();
  void BoomAttack();
  void AddHPSkill(double add_HP_Num, int hurt_num);

  float _speed = 8.5f;
  float _orispeed = 8.5f;
  float _attack_range = 14;
  int64_t _weapon_attack = 1;
  float FlyDistance = 0;
  float _attack_boom = 2;
  RolesStruct _struct_data;
  float _add_attack = 1;
  Ref<AudioSource> _audioSource;
  Ref<Object> _show_obj;
  int64_t add_HP_Num = 0;
  Ref<Object> _add_hp_effect;
  Asset<AudioClip> boomAudio;
  bool _is_boom = false;
  float _time_number = 0;
  float _time_cd = 0.01f;
  int _point_index = 0;
  Vec3 RadianVector{0};
  std::vector<Vec3> Game_Trans;
  std::vector<Vec3> Points;
  bool IsStartMove = false;
  float suck_blood_scale = 1;
  Ref<Object> BoombEffect;
  Ref<Object> _suck_blood;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

/// The life-drain wisp: it flies on a curve from a burst to the captain and goes out there.
class Suck_blood : public Component {
 public:
  static constexpr int kPathPoints = 25;
  static constexpr float kFarthest = 64;

  void SetTargetAndMove(Vec3 _suck_point, Vec3 targetPosition);
  void ThirdOrder();

  bool _is_boom = false;
  float _time_number = 0;
  float _time_cd = 0.0001f;
  int _point_index = 0;
  bool diaoyong = false;
  std::vector<Vec3> Points;
  std::vector<Vec3> Game_Trans;
  Vec3 finalPoint{0};
  Vec3 RadianVector{0};

 private:
  void Update() override;
  void Finish();
};

}  // namespace muster
