#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/squad/formation.h"
#include "core/tables/enums.h"
#include "engine/scene/signal.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class FollowCamera;
class Joystick;
class RoleController;
class Soldier;

/// The stage that the menus chose; a first run enters the first stage without them.
int PlayedStage();

/// The skill charge of one role kind, for the HUD.
struct Skill_Pro {
  RoleType _type{};
  /// 0 to 1; 1 is ready.
  float _pro = 0;
};

/// The squad of one battle: creates it at the birth point, keeps its order and captain, joins
/// and merges waiting roles, hands the captaincy on at a death, revives the squad once when a
/// freezer was in it, and answers the battle's questions about it.
class SoldierMgr : public Singleton<SoldierMgr> {
 public:
  static constexpr float kMemberRemovalDelay = 3;

  void Fields(FieldList& field) override;

  // Queries.
  int HandleOnGetSoldierCount() const { return static_cast<int>(_soldiers.size()); }
  Vec3 HandleOnGetCaptainPosition() const;
  Vec3 HandleOnGetCaptainDir() const;
  Vec3 HandleOnGetCaptainTarget() const;
  bool InspectRoleType(RoleType type) const;
  const std::vector<Skill_Pro>& GetSkillPro();
  /// True once the squad exists.
  bool is_ready() const { return ready_; }

  // Changes of the squad.
  void ChangeCaptain();
  void ChangeFormation(FormationType kind) { formationChange_.Fire(kind); }
  void DOShakePosition();
  void UpStarAllRole();
  void OpenUIOver();
  void JoinRole(Ref<Object> obj);
  void RoleSynthesis(RoleType type);

  // Waiting roles.
  bool InitLandRole();
  /// In the guard mode: a role unlocked by the layers reached and not yet fielded lands a few
  /// steps from the spawner, unless a waiting role already stands on that spot.
  void InitLandRoleInDefense();
  void InitLandRoleByPoint(Vec3 point);
  Ref<Soldier> InitEndPointRoleByPoint(Vec3 point);

  // Deaths.
  void DieCaptain();
  void DiePlayer(Ref<Object> obj);
  void DieLandSolid(Ref<Object> obj);
  void SetReviveEffectObj(Ref<Object> effect);

  int _col = 3;
  int _soliderCount = 0;
  std::map<RoleType, Ref<Object>> _solid_list;
  Ref<Object> _soliderGameObject;
  Ref<Soldier> _captain;
  std::vector<Ref<Soldier>> _soldiers;
  Vec3 _BirthPoint{0};
  Ref<Joystick> _joystick;
  Ref<FollowCamera> _follow_camera;
  std::vector<Ref<Soldier>> _land_solid_list;
  std::vector<Vec3> _role_create_point;
  Vec3 _CameraPosition{0};
  bool _Scout_life = false;
  int _revive_num = 1;
  bool _is_can_revive = false;
  bool _is_revive = false;
  Ref<Object> _revive_effect_obj;
  Ref<Object> _revive_obj;
  float _revive_effect_time = 0;
  float _bang_time = 0.2f;
  bool _is_bang = false;
  /// Members merged into another and members fallen, this battle.
  int _merge_count = 0;
  int _death_count = 0;

 private:
  static constexpr float kParkHeight = 10000;
  static constexpr float kShakeSeconds = 0.2f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void FindBirthPoint();
  /// The roles that fight this battle: the guard roster in the guard mode.
  std::vector<RoleType> BattleRoles() const;
  void PlaceTower();
  void LoadModels();
  /// The roles a waiting role may be made of: the battle's own whose models are parked.
  std::vector<RoleType> ParkedBattleRoles() const;
  void Init();
  Ref<Soldier> InitRoleByType(RoleType type);
  Ref<Soldier> PlaceWaitingRole(Vec3 point);
  void HandOverQueries(Soldier& soldier);
  void InstallCaptain();
  /// Where the camera's target sits on the captain, for the shake to return to.
  void RecordCameraPosition();
  void InspectScout();
  void ShowSwitchButton();
  void RenumberFrom(size_t first);
  void UpdateRoleCreatePoint();
  /// A landing point drawn from the candidates, unless none is left or a waiting role stands on
  /// the one drawn.
  std::optional<Vec3> FreeLandingPoint();
  Routine Revive();
  void ReviveInit();
  Routine CameraReset();
  static RoleController& ControllerOf(const Soldier& soldier);

  Signal<FormationType> formationChange_;
  std::vector<Skill_Pro> _skill_pro_list;
  TaskHandle _CameraReset;
  bool ready_ = false;
};

}  // namespace muster
