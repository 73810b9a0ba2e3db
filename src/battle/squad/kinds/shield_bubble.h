#pragma once

#include <vector>

#include "engine/data/resources.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace muster {

class AudioClip;
class AudioSource;
class BossBlood;
class RoleController;

/// The shield bubble round a squad member: a share of the member's HP, worn down by every hit
/// that reaches the member while it stands. It breaks when used up or when its time is over,
/// and its shock wave slows the live enemies round it.
class Hudun_Logic : public Component {
 public:
  void Fields(FieldList& field) override;
  void Hudun_Destroy();
  Routine DownSpeed();

  int64_t Max_hp = 0;
  int64_t cur_hp = 0;
  int64_t tmp_hp = 0;
  float hp_Translate_Rate = 0.2f;
  float mantain_Time = 8;
  float cur_Time = 0;
  float SlowRange = 10.5f;
  Ref<Object> _buffeffect_obj;
  Ref<Object> Hudunpolie;
  float SlowValue = 0.2f;
  float EffectSustainTime = 6;
  float time_Dun = 0;
  Ref<AudioSource> _audioSource;
  Asset<AudioClip> Polie;
  bool new_attack = false;
  Ref<RoleController> _data;
  Ref<Object> m_BloodUI;
  Ref<BossBlood> m_Blood;
  bool first_Destroy = true;

 private:
  static constexpr float kRemoveDelay = 0.5f;

  void Awake() override;
  void Update() override;
};

/// Moves its object along a curved path, a point every 0.02 s of real time, for a life-drain
/// effect; `lineFlye` is set at the end.
class VampireBlood : public Component {
 public:
  static constexpr float kStepSeconds = 0.02f;

  void Fields(FieldList& field) override;
  std::vector<Vec3> GetBezierCurveWithThreePoints(Vec3 point_1, Vec3 point_2, Vec3 point_3,
                                                  int vertexCount);
  Routine BloodFly();

  float Speed = 1;
  int addValue = 0;
  std::vector<Vec3> pointList;
  Vec3 MonsterPOS{0};
  bool lineFlye = false;
};

}  // namespace muster
