#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/monsters/monster_manage.h"
#include "core/tables/stage_tables.h"
#include "engine/time/routine.h"

namespace muster {

class Soldier;

/// The rule and the spawner of an escape stage, part of the escape scene. The squad runs from a
/// start to an exit; the monsters stand in groups along the road, filled and sent at the squad
/// by the groups' zones, and the captain entering the armed exit walks the squad out to victory.
/// Its children are spawn points along the route, as "MonsterPoint"'s are elsewhere: no group
/// comes from them, but elites and bosses call their minions up there.
class EscapeGameRule : public MonsterManage {
 public:
  /// The seconds after which the exit arms itself without a camera flight.
  static constexpr float kArmSeconds = 60;
  /// The reach of a group's attack zone once it has a boss.
  static constexpr float kBossAttackRadius = 23;

  /// The escape rule that is the battle's spawner; false in any other battle.
  static Ref<EscapeGameRule> Current();

  void Fields(FieldList& field) override;

  void AddNormalMonster() override;
  void AddEliteMonster() override;
  void AddBOSSMonster() override;
  void Init(int _stage_id) override;
  void Success(const std::vector<Ref<Object>>& target) override;
  MonsterGroup CreateIdleMonster(Ref<Object> bossPoint, Ref<Object> point) override;
  MonsterGroup CreateWalkMonster(Ref<Object> bossPoint, Ref<Object> point) override;
  void CreateJumpMonster(Ref<Object> jumpPoint, Ref<Object> player) override;
  void ActiveMonster(const MonsterGroup& monsters, Ref<Object> target) override;

  // None of these wakes what it makes: the group's attack zone does.
  using MonsterManage::CreateBossMonster;
  using MonsterManage::CreateEliteMonster;
  using MonsterManage::CreateJumpMonster;
  using MonsterManage::CreateNormalMonster;
  Ref<Object> CreateNormalMonster(Vec3 point);
  Ref<Object> CreateEliteMonster(Vec3 point);
  Ref<Object> CreateBossMonsterOnlyOne(Vec3 point);
  /// A zombie that leaps from `startPoint` to `endPoint`.
  Ref<Object> CreateJumpMonster(Vec3 startPoint, Vec3 endPoint);

  /// Flies the camera from above the start to above the exit and back: `moveMiddle` at the exit,
  /// then a wait of `waitTime` seconds (0: until the exit is armed), `moveEnd` when it is back.
  void MoveCamera(std::function<void()> moveMiddle, std::function<void()> moveEnd, float waitTime);
  /// The end of the walk out: the battle is won.
  void EndSuccess();

  StageStaticStruct _stage_data;
  Ref<Object> m_FXJump;
  Ref<Object> m_FXEndPoint;
  Ref<Object> m_TargetTipPrefab;
  Ref<Object> m_TargetTip;
  std::map<int, StageTime> m_IdleMonsterCounts;
  std::map<int, StageTime> m_WalkMonsterCounts;
  std::map<int, StageTime> m_JumpMonsterCounts;
  Vec3 m_EndPoint{0};
  Ref<Object> m_End;
  std::string m_EndIndex;
  std::vector<Ref<Soldier>> m_EndSoldierList;
  Vec3 m_StartPoint{0};
  bool m_MoveMiddleEndFlag = false;
  float m_StartTime = 0;

 protected:
  void Update() override;

 private:
  // Steps of Init.
  void PlaceStart();
  void PlaceEnd();
  void PlaceMarkers();
  void DropPickUps();
  void PlaceWaitingRoles();
  void CountGroups();
  void RaiseRoadblocks();

  MonsterGroup FillGroup(const std::map<int, StageTime>& counts, Ref<Object> bossPoint,
                         Ref<Object> point, bool walking);
  void LoadTemplates(const std::vector<std::vector<int>>& lists, std::vector<Ref<Object>>& into,
                     std::vector<int>& ids, MonsterType type);
  Ref<Object> CreateLeader(Vec3 point, std::vector<Ref<Object>>& templates,
                           const std::vector<int>& ids);
  void FaceEndSoldiers();

  // The timed sequences.
  Routine MoveCameraC(std::function<void()> moveMiddle, std::function<void()> moveEnd,
                      float waitTime);
  Routine CreateJumpMonsterC(int count, Ref<Object> startGroup, Ref<Object> endGroup);
  Routine DelayPlayEffect(float delay, Vec3 startPoint, Vec3 endPoint);
  Routine SuccessC(std::vector<Ref<Object>> target);
  void WelcomeAtTheExit();
  /// Switches the squad over to its models, which walk out; answers their walking offsets.
  std::vector<Vec3> HandOverToModels(std::vector<Ref<Object>>& models) const;
  void SendMonstersToTheExit(std::vector<std::pair<Ref<Object>, Ref<Object>>>& followers) const;

  /// The monster ids beside the elite and boss templates, as the tables name them.
  std::vector<int> e_ids_;
  std::vector<int> b_ids_;
};

/// Where the squad of an escape stage starts, on the ground; none for other stages or when the
/// scene lacks the start.
std::optional<Vec3> EscapeStartPoint(int stageId);

}  // namespace muster
