#pragma once

#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Animator;
class AnimatorController;
class Image;
class Sprite;
struct DefenseStrengthData;

NAMED_ENUM(GameState, Waiting, Gaming);

/// A point of the chapter map that the player chose.
struct SelectMapData {
  int _chapter_id = 0;
  std::vector<int> Coordinate;
  Ref<Object> _select_obj;
  /// The kind of point.
  int _type = 0;
  /// The stage.
  int _id = 0;
  int _boss_id = 0;
  int _boss_point = 0;
  bool _is_mining = false;
  /// A survival tile, and whether its entry is a paid one.
  bool _is_supermap = false;
  bool _is_pay_supermap = false;
  /// The same point as last time.
  bool _last_same = false;
  PlayScene _index{};
  PlayType scence_pattern{};
  bool is_init = false;
  bool is_click = false;
  int difficulty = 0;
  int _road_index = 0;
  int last_GameState = 0;
};

/// What menus and battles share: the chosen map point, switching scenes behind the loading cover,
/// a role's pictures and names, and the granting of rewards. It sits on the cover. The bodies are
/// in ui_data*.cpp, by subject.
class UIDatamManager : public Singleton<UIDatamManager> {
 public:
  /// The formats of ToDate.
  enum DateFormat { kHoursMinutesSeconds, kHoursMinutes, kMinutesSeconds, kDayAndTime };

  void Fields(FieldList& field) override;

  // Scenes.
  /// Raises the cover, loads the scene behind it, and lowers it again.
  void OpenLoad(std::string m_Scenename);
  /// For the loader alone.
  void CloseLoad();
  static std::string GetScenesName(PlayScene _index);
  static std::string GetDefenseScenesName(int idxScenes);

  // Roles. A missing resource is absent.
  /// `_type` picks the kind of picture; 2 and 3 show the role's rank.
  static Asset<Sprite> GetRoleIcon(RoleType roleType, int _type);
  static Asset<Sprite> GetSkillEqIcon(int _eq_id);
  /// The name that a role's pictures are stored under; an unknown type is the gunner's.
  static std::string_view GetRoleIconName(RoleType roleType);
  /// The templates of up to three body pieces with the equipment that shows, then of one or two
  /// weapons, for the battle.
  static std::vector<Ref<Object>> GetRoleModel(RoleType roleType);
  /// The same for the role screens; `_type` only picks this overload.
  static std::vector<Ref<Object>> GetRoleModel(RoleType roleType, int _type);
  static Asset<AnimatorController> GetRoleModelAnimatorControl(RoleType roleType);
  static std::string GetRoleName(RoleType _roleType);
  static std::string GetRoleOccupation(RoleType _roleType);
  /// The level-up chime, then one of the role's three level-up calls.
  static void PlayRoleUp(RoleType _roleType);
  static Asset<Sprite> GetSpriteByChestID(int id);

  // Rewards and game data.
  static void GetRewardInter(AllResouresIcon _type, int _id, int64_t _number, bool isLimitPack);
  /// Grants the reward before anything flies, so that no animation can withhold it.
  static void RewardAnimMove(Image& move_icon, AllResouresIcon _type, int _id, int64_t _number,
                             bool isLimitPack);
  static bool MapIsComplete(int _id);
  /// The guard mode's options: one for the tower, one of any kind, one for an airdrop item.
  static std::vector<DefenseStrengthData> RandomAttribute();

  // Texts and layout.
  /// Seconds as a time of day, so hours wrap at 24 and the first day is "01".
  static std::string ToDate(double time, int type);
  /// As "dd,hh:mm:ss".
  static std::string FormatDayTime(int64_t totalSeconds);
  /// Clear for a text that is no colour.
  static Color TurnColor(std::string_view color_str);
  static std::string TextTest(std::string_view /*_type*/, std::string _ID) { return _ID; }
  static bool IsFullScreen();
  /// Raises a UI object.
  static void SetUIPostion(Object& _obj, float _number);
  /// Press feedback that always swells the object, and lights it up too with `is_Light`.
  static void AddTriggersListener(Object& obj, bool is_Light);

  SelectMapData Now_Select_Map;
  SelectMapData Last_Select_Map;
  std::vector<int> Now_Location_Coordinate;
  Ref<Object> mapitem_root;
  GameState gameState = GameState::Waiting;
  /// Set by the first scene switch, for good.
  bool is_entergame = false;
  /// A restart from the result screen is under way.
  bool is_restart = false;
  bool ShowChallenge = false;
  /// The number of passed stages at which the rate-us window was last considered.
  int passStage = 0;
  /// Where the five buttons of the menu's bottom bar are.
  std::vector<Vec3> DownFiveButtonImagePosList;

 private:
  void Awake() override;
  void Start() override;
  /// Once the cover is down in a guard battle, the tower offers its initial strengths.
  Routine InitTowerStrength();

  Ref<Animator> animator_;
  Ref<Image> logo;
  Asset<Sprite> logoChana;
  Asset<Sprite> logoNoChana;
  Asset<Sprite> logoTorvel;
  Asset<Sprite> logoMirsek;
};

}  // namespace muster
