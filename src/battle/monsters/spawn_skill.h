#pragma once

#include <vector>

#include "battle/monsters/elite_monster_base.h"

namespace muster::Elite {

/// The elite skill that calls up minions: its clip's `PlaySkillAction` makes one, dropped from the
/// elite along an arc, on a spawn point at middle distance, or beside the elite. It rests while
/// six or more of its minions stand.
class SpawnSkill : public EliteSkillBase {
 public:
  static constexpr float MinSpawnDistanc = 6;
  static constexpr int kMostMinions = 6;
  static constexpr float kNearReach = 12;
  static constexpr float kFarInner = 20;
  static constexpr float kFarOuter = 50;
  static constexpr float kStuckSeconds = 3;
  static constexpr int64_t kStuckDamage = 99999999999999;

  enum class SpawnFunction : int { BerSpawn = 0, FarSpawn = 1, NearSpawn = 2 };

  void Fields(FieldList& field) override;
  void Init(EliteMonsterBase& eliteMonsterBase) override;
  void PlaySkill() override;

  void BerSpawn();
  void FarSpawn();
  void NearSpawn();
  /// A minion at zero HP stops counting at once.
  void RemoveSubElite(EliteMonsterSub& minion);

  std::vector<Ref<Object>> m_SpawnPrefabs;
  Ref<Object> m_BerTrailPrefab;
  std::vector<Ref<EliteMonsterSub>> m_SubElite;
  std::vector<Ref<EliteMonsterSub>> m_BerElite;
  SpawnFunction m_SpawnFunction = SpawnFunction::FarSpawn;
  int m_LastBirthIndex = 0;
  std::vector<Vec3> m_Points;
  int _create_monster_id = 10001;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool OwnerDead() const;
  /// The index of the point to use among `points`, or none.
  std::optional<size_t> ChoosePoint(const std::vector<Vec3>& points, float inner, float outer);
  Ref<EliteMonsterSub> MakeMinion(Vec3 at);
  void SetUpMinion(EliteMonsterSub& minion);
  Routine Fly(Ref<EliteMonsterSub> minion, Vec3 target, Ref<Object> trail);
  void Land(EliteMonsterSub& minion, Ref<Object> trail);
  void ReleaseFlying();
  Routine StuckCheck(Ref<EliteMonsterSub> minion);
};

}  // namespace muster::Elite
