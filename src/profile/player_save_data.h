#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "core/text/language.h"
#include "engine/data/fields.h"

namespace muster {

/// A grid coordinate of a chapter-map point.
struct StagePoint {
  int _stage_x = 0;
  int _stage_y = 0;
  void Fields(FieldList& field);
  bool operator==(const StagePoint&) const = default;
};

/// The look of a chapter-map tile: its type and variant and its two decorations.
struct StageMode {
  int _type = 0;
  int _type_index = 0;
  bool _is_up_public = false;
  int _up_mode = 0;
  bool _is_down_public = false;
  int _down_mode = 0;
  void Fields(FieldList& field);
};

/// The look kept for one map point.
struct StagePointData {
  StageMode _mode;
  StagePoint _point;
  void Fields(FieldList& field);
};

/// One reward row of an offer.
struct UIRewardStruct {
  AllResouresIcon _reward_type{};
  std::string _reward_id;
  int _reward_number = 0;
  std::string _reward_des;
  void Fields(FieldList& field);
};

/// A limited-offer purchase that was paid but not yet delivered.
struct LimitedGiftPackData_Back {
  std::string _orderID;
  std::string _onceID;
  int64_t _surplus_timer = 0;
  float _init_price = 0;
  float _now_price = 0;
  std::string _priceID;
  std::vector<UIRewardStruct> _reward_list;
  void Fields(FieldList& field);
};

/// The player's profile as it is saved: balances, user level, progress, settings, guide flags and
/// counters. The counters of today are zeroed by the daily update; the others only grow.
struct PlayerSaveData {
  int _user_level = 1;
  int64_t _user_exp = 0;
  int _reward_level = 1;
  /// Marks (percent of the level's experience) already claimed at `_reward_level`.
  std::vector<int> _reward_pro;
  /// Reward levels above it need a watched ad per claim.
  int _unlock_level = 300;
  int _task_level = 1;
  int64_t _gold = 0;
  int64_t _diamond = 0;
  int64_t _shovel = 0;
  int64_t _military_exploits = 0;
  int64_t _tacticalGuide = 0;
  /// Passed chapter stages, each once, in the order first passed.
  std::vector<int> _past_stage_list;
  int IsHard = 0;
  std::vector<StagePointData> _stage_mode_list;
  /// Whole local days since 1970-01-01 at the last daily update.
  int _sign_day = 0;
  bool _music = true;
  bool _sound_effect = true;
  bool _effect = true;
  int _eq_chest_open_number = 0;
  int _task_update_number = 0;
  /// The engine's system-language number.
  SystemLanguage systemLanguage = SystemLanguage::English;
  int _guideStep = 0;
  bool _guideShovel = false;
  bool _guideChanlenge = false;
  bool _firstClickBoss = false;
  bool _firstVectoryBoss = false;
  bool _firstClickEndless = false;
  bool _downDifficult = false;
  bool _unlockOneRole = false;
  bool _freeGetLevelReward = false;
  bool _buyFreeGetLevelReward = false;
  int _chapterGuide = 0;
  int _roleSelectionGuide = 0;
  bool _isClickTwoFight = false;
  bool _is_comment = false;
  bool _is_land_facebook = false;
  /// The social-login user data under the save cipher; absent until there is some.
  std::optional<std::string> fb_data;
  std::vector<int> _no_see_eq;
  int Day_Reward = 0;
  int Complete_Task = 0;
  int Used_Shovl = 0;
  int Used_Ten_Shovl = 0;
  int Level_Reward = 0;
  int Play_Survive = 0;
  int Play_Cavern = 0;
  int Play_DEFENSE = 0;
  int Touch_loading_level = 0;
  int Get_Eq_Chest_number = 0;
  int Open_Eq_Chest_number = 0;
  int Login_number = 0;
  std::vector<RoleType> _select_role_list;
  bool _is_receive_old_player = false;
  bool _is_show_old_player = false;
  std::vector<std::string> _giftCode;
  std::vector<std::string> _AnoncementIDs;
  std::vector<std::string> _ActivitiesIDs;
  std::vector<std::string> _PurchaseIAPIDList;
  std::vector<LimitedGiftPackData_Back> _now_buy_gift_data;
  float FBAddPaymentInfo = 0;
  int FBAddtoCart_num = 0;
  float FBAddtoCart = 0;
  int FBAddtoWishList_num = 0;
  float FBAddtoWishList = 0;
  int FBSearch_num = 0;
  float FBSearch = 0;
  int FBContentView_num = 0;
  float FBContentView = 0;
  int FBInitiatedCheckout_num = 0;
  float FBInitiatedCheckout = 0;
  int FBTutorialCompletion_num = 0;
  float FBTutorialCompletion = 0;
  float GlobleTimeScale = 1;
  float DoubleBackReward = 0;

  void Fields(FieldList& field);
};

}  // namespace muster
