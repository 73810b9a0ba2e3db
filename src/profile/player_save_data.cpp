/*
 * Lists, for each saved profile type, its members under fixed text keys, so that the save layer
 * can handle them through a FieldList. PlayerSaveData is the root: its lists lead to
 * StagePointData and LimitedGiftPackData_Back, whose own Fields name the nested parts. A member
 * left out here has no key in the save, and a key must stay as it is for existing saves to match
 * it.
 */
#include "profile/player_save_data.h"

namespace muster {

void StagePoint::Fields(FieldList& field) { field("_stage_x", _stage_x)("_stage_y", _stage_y); }

// The upper and the lower decoration each take a flag and a mode, so a change to one side usually
// needs its pair.
void StageMode::Fields(FieldList& field) {
  field("_type", _type)("_type_index", _type_index)("_is_up_public", _is_up_public)(
      "_up_mode", _up_mode)("_is_down_public", _is_down_public)("_down_mode", _down_mode);
}

// The order follows the struct's declaration, mode before point; SetStagePointMode relies on that
// declaration order when it builds an entry from braces.
void StagePointData::Fields(FieldList& field) { field("_mode", _mode)("_point", _point); }

void UIRewardStruct::Fields(FieldList& field) {
  field("_reward_type", _reward_type)("_reward_id", _reward_id)("_reward_number", _reward_number)(
      "_reward_des", _reward_des);
}

// All three ids need a key: Get_now_buy_gift_data searches by price id or order id, and
// Remove_now_buy_gift_data takes an order id and a once id. The reward rows travel with them, so a
// pending purchase still carries its content after a restart.
void LimitedGiftPackData_Back::Fields(FieldList& field) {
  field("_orderID", _orderID)("_onceID", _onceID)("_surplus_timer", _surplus_timer)(
      "_init_price", _init_price)("_now_price", _now_price)("_priceID", _priceID)("_reward_list",
                                                                                  _reward_list);
}

// Keys repeat the member names letter for letter, odd spellings included. Correcting a spelling in
// the text would cut the field off from the values saved under the old key; renaming just the
// member would not.
void PlayerSaveData::Fields(FieldList& field) {
  // The daily counters are listed beside the lasting ones with nothing to tell them apart; only
  // the list in UpdatePlayer decides which are zeroed. fb_data is an optional that SetFbUserData
  // fills with enciphered text, so no plain user data passes through here from that setter.
  // FBAddPaymentInfo has a sum but no _num count, unlike the five spending sums after it.
  field("_user_level", _user_level)("_user_exp", _user_exp)("_reward_level", _reward_level)(
      "_reward_pro", _reward_pro)("_unlock_level", _unlock_level)("_task_level", _task_level)(
      "_gold", _gold)("_diamond", _diamond)("_shovel", _shovel)(
      "_military_exploits", _military_exploits)("_tacticalGuide", _tacticalGuide)(
      "_past_stage_list", _past_stage_list)("IsHard", IsHard)("_stage_mode_list", _stage_mode_list)(
      "_sign_day", _sign_day)("_music", _music)("_sound_effect", _sound_effect)("_effect", _effect)(
      "_eq_chest_open_number", _eq_chest_open_number)("_task_update_number", _task_update_number)(
      "systemLanguage", systemLanguage)("_guideStep", _guideStep)("_guideShovel", _guideShovel)(
      "_guideChanlenge", _guideChanlenge)("_firstClickBoss", _firstClickBoss)(
      "_firstVectoryBoss", _firstVectoryBoss)("_firstClickEndless", _firstClickEndless)(
      "_downDifficult", _downDifficult)("_unlockOneRole", _unlockOneRole)(
      "_freeGetLevelReward", _freeGetLevelReward)("_buyFreeGetLevelReward", _buyFreeGetLevelReward)(
      "_chapterGuide", _chapterGuide)("_roleSelectionGuide", _roleSelectionGuide)(
      "_isClickTwoFight", _isClickTwoFight)("_is_comment", _is_comment)(
      "_is_land_facebook", _is_land_facebook)("fb_data", fb_data)("_no_see_eq", _no_see_eq)(
      "Day_Reward", Day_Reward)("Complete_Task", Complete_Task)("Used_Shovl", Used_Shovl)(
      "Used_Ten_Shovl", Used_Ten_Shovl)("Level_Reward", Level_Reward)("Play_Survive", Play_Survive)(
      "Play_Cavern", Play_Cavern)("Play_DEFENSE", Play_DEFENSE)(
      "Touch_loading_level", Touch_loading_level)("Get_Eq_Chest_number", Get_Eq_Chest_number)(
      "Open_Eq_Chest_number", Open_Eq_Chest_number)("Login_number", Login_number)(
      "_select_role_list", _select_role_list)("_is_receive_old_player", _is_receive_old_player)(
      "_is_show_old_player", _is_show_old_player)("_giftCode", _giftCode)(
      "_AnoncementIDs", _AnoncementIDs)("_ActivitiesIDs", _ActivitiesIDs)(
      "_PurchaseIAPIDList", _PurchaseIAPIDList)("_now_buy_gift_data", _now_buy_gift_data)(
      "FBAddPaymentInfo", FBAddPaymentInfo)("FBAddtoCart_num", FBAddtoCart_num)(
      "FBAddtoCart", FBAddtoCart)("FBAddtoWishList_num", FBAddtoWishList_num)(
      "FBAddtoWishList", FBAddtoWishList)("FBSearch_num", FBSearch_num)("FBSearch", FBSearch)(
      "FBContentView_num", FBContentView_num)("FBContentView", FBContentView)(
      "FBInitiatedCheckout_num", FBInitiatedCheckout_num)(
      "FBInitiatedCheckout", FBInitiatedCheckout)("FBTutorialCompletion_num",
                                                  FBTutorialCompletion_num)(
      "FBTutorialCompletion", FBTutorialCompletion)("GlobleTimeScale", GlobleTimeScale)(
      "DoubleBackReward", DoubleBackReward);
}

}  // namespace muster
