#pragma once

#include "engine/base/named_enum.h"

namespace muster {

/// The rankings. Only `Infinite_Mode` and the guard modes exist on the server.
NAMED_ENUM(SdkLeaderboard, None, BestScore, BossScore, Stage1, Stage2, Stage3, Stage4, Stage5,
           Stage6, Infinite_Mode, GuardMode, GuardMode2, GuardMode3);

/// The analytics events, each sent under its name as spelt here. The gaps are reserved.
// clang-format off
NAMED_ENUM(SdkEventName,
    Login = 0, FbLogin = 1, FbLoginSuc = 2, AdClick = 3, AdShowFb = 4, AdShowAb = 5,
    AdShowSucFb = 6, AdShowSucAb = 7, PaySuccess = 8, PayFailed = 9, AdSuc = 10, AdFail = 11,
    AdLoadError = 12, LevelIn = 13, LevelSuc = 14, LevelFail = 15, Video_Look_ = 16,
    Video_Click_ = 17, First_TopUp = 18, TopUp_Location_ = 19, Task_Update = 20,
    Reward_Day = 21, Task_Complete = 22, Used_Shovel = 23, Reward_Level = 24,
    Stage_Star_0_Victory = 25, Stage_Star_0_Fail = 26, Stage_Star_1_Victory = 27,
    Stage_Star_1_Fail = 28, Stage_Star_2_Victory = 29, Stage_Star_2_Fail = 30,
    Stage_Star_3_Victory = 31, Stage_Star_3_Fail = 32, Play_Survive = 33, Play_Cavern = 34,
    Buy_Diamond_Touch = 35, Buy_Diamond_100_Touch = 36, Buy_Diamond_300_Touch = 37,
    Buy_Diamond_700_Touch = 38, Buy_Diamond_2000_Touch = 39, Buy_Diamond_4500_Touch = 40,
    Buy_Diamond_10000_Touch = 41, Buy_NoAD_Touch = 42, Buy_NoAD_1 = 43, Buy_NoAD_2 = 44,
    Buy_Diamond_Complete = 45, Buy_Diamond_100_Complete = 46, Buy_Diamond_300_Complete = 47,
    Buy_Diamond_700_Complete = 48, Buy_Diamond_2000_Complete = 49,
    Buy_Diamond_4500_Complete = 50, Buy_Diamond_10000_Complete = 51, Buy_NoAD_Complete = 52,
    Buy_NoAD_1_Complete = 53, Buy_NoAD_2_Complete = 54, User_Level = 55, Pass_Stage = 56,
    Touch_Loading_Level = 57, Guide_No_Corvane = 58, Get_Eq_Chest = 59, Open_Eq_Chest = 60,
    DeviceLevel = 61, ExitLevel = 62, Level_Achieve_1 = 63, Level_Achieve_3 = 64,
    Level_Achieve_5 = 65, Level_Achieve_7 = 66, Level_Achieve_10 = 67, Level_Achieve_15 = 68,
    Level_Achieve_20 = 69, Level_Achieve_30 = 70, Level_Achieve_50 = 71, Login_Next_Day = 72,
    Login_Three_Day = 73, Login_Seven_Day = 74, Level_Achieve_ = 75, ExchangeGolde = 76,
    ExchangeShove = 77, Ad_Button_Click = 78, Ad_Button_Show = 79, Ad_InCavern_Finish = 80,
    Ad_GetLevelReward_Finish = 81, Ad_GetBoxTripleGold_Finish = 82,
    Ad_GetBoxTripleDimond_Finish = 83, Ad_Public_LostReward_Finish = 84,
    Ad_Public_DoubleReward_Finish = 85, Ad_Survival_DoubleReward_Finish = 86,
    Ad_Cavern_DoubleReward_Finish = 87, NavalGuideSetp = 88, ShovolGiftShow = 89,
    RestoreProduct = 92, RefreshTaskButton = 93, ShowRefreshTaskButton = 94, AdShowLv = 95,
    Used_Ten_Shovel = 96, CheckTimeOK = 97, CheckTimeNotOK = 98, CheckTimeNoNetWork = 99,
    VersionEx = 100, PurchaseBack = 101, PurchaseActivity = 104, IDFA = 105,
    NetWorkSuccess_y = 106, NetWorkFailed_y = 107, NetWorkFaied_nowork_y = 108,
    Play_DEFENSE = 109, Ad_DEFENSE_DoubleReward_Finish = 110);
// clang-format on

}  // namespace muster
