#pragma once

#include "engine/base/named_enum.h"

// The enumerations that tables, saves and several parts of the game share. Their numbers are
// stored in files, so they must not change.
namespace muster {

// clang-format off
NAMED_ENUM(PlayType, None = 0, NORMAL = 1, ESCAPE = 2, CAVERN = 3,
           SURVIVE_1 = 101, SURVIVE_2, SURVIVE_3, SURVIVE_4, SURVIVE_5, SURVIVE_6, SURVIVE_7,
           SURVIVE_8, SURVIVE_9, SURVIVE_10, SURVIVE_11, SURVIVE_12, SURVIVE_13, SURVIVE_14,
           SURVIVE_15, SURVIVE_16, SURVIVE_17, SURVIVE_18, SURVIVE_19, SURVIVE_20, SURVIVE_21,
           SURVIVE_22, SURVIVE_23, SURVIVE_24, SURVIVE_25, SURVIVE_26, SURVIVE_27, SURVIVE_28,
           WORLDBOSS = 1001, DEFENSE = 1002);

/// A value's name is the name of its scene.
NAMED_ENUM(PlayScene,
           Scene_city_01 = 11, Scene_city_02, Scene_city_03, Scene_city_04,
           Scene_forest_01 = 21, Scene_forest_02, Scene_forest_03, Scene_forest_04,
           Scene_desert_01 = 31, Scene_desert_02, Scene_desert_03, Scene_desert_04,
           Scene_city_escape = 101, Scene_forest_escape, Scene_desert_escape);

/// `Role_Player` is the drone operator and `Role_Doc` the freezer.
NAMED_ENUM(RoleType, Role_MachineGun = 1, Role_Medic, Role_Sniper, Role_Rocketeer, Role_Shotgun,
           Role_Engineer, Role_Cook, Role_Scout, Role_Hunter, Role_Signalman, Role_Ninja,
           Role_Player, Role_Doc, No_Role = 1001);

/// A role's next step: a level, a rank, or none.
NAMED_ENUM(Role_UP_Type, UP_Level = 1, UP_Quality, MAX_Level);

/// The stat that a piece of equipment raises.
NAMED_ENUM(EqAddType, HP = 1, ATTACK, ATTACK_RATE, ATTACK_RANGE, SHOT_NUMBER, PENETRATED, REPEL,
           BOOM, SHOT_ANGLE, ROW_NUMBER, TREATMENT_NUMBER);

NAMED_ENUM(RoleEqType, NO_NULL = 0, EQ_HEAD, EQ_HAND, EQ_BODY, EQ_FOOT, EQ_L_WEAPON, EQ_R_WEAPON);

NAMED_ENUM(EqSkill_Type, Attack = 0, Defense, Time, Rate, Range, Speed, CD, Shield, Number);

NAMED_ENUM(MonsterType, Normal = 1, Elite, Boss);

NAMED_ENUM(ChestType, CHEST_GOlD = 1, CHEST_DIAMOND, CHEST_PIECE, ROLE_EQ);

NAMED_ENUM(ChestOpenType, Free = 1, Diamond, Ads);

NAMED_ENUM(TaskType, Online_Time = 1, Kill_Normal_Monster, Kill_Elite_Monster, Kill_Boss_Monster,
           JoIn_In_Number, Life_Number, Open_Chest_Number, Role_Kill_Monster, Game_Success,
           Game_Special, Life_Time, Task_Complete, Role_Up_level, One_Role_Up_level,
           Use_Pick_Number, Excavation_Gold, Excavation_Diamond, Excavation_Chest,
           Excavation_Role_Eq, Look_Ads, Game_Cavern_level);

NAMED_ENUM(AchievementType, Kill_Normal_Monster = 1, Kill_Elite_Monster, Kill_Boss_Monster,
           JoIn_In_Number, Life_Number, Open_Chest_Number, Game_Success, Survive_level,
           Task_Complete, Role_level, Role_Kill_Monster, Stage_life_time, Used_shovel, Look_AD,
           Complete_Cavern, Receive_Day_Reward, Complete_Chapter);

NAMED_ENUM(ItemLibraryType, DayGift_day_1 = 1, DayGift_day_2, DayGift_day_3, DayGift_day_4, Shovel,
           MonsterDrop);

NAMED_ENUM(AirdropScenes, Normal = 1, Survival, Cavern);

/// What an airdrop box holds. The last four are the turret, the attraction point, the incendiary
/// bomb and the electric field.
NAMED_ENUM(AirdropType, Gold = 1, Diamond, Military_Exploits, Chest, Tactical_Guide, Shovel,
           UP_Star, Battery, Warping_Point, Fire_Bomb, Electron_Shock);

/// The models that an airdrop box can show.
NAMED_ENUM(AirDropObjType, Gold = 0, Diamond, Military_Exploits, Chest_Fragment_1,
           Chest_Fragment_2, Chest_Fragment_3, Chest_Fragment_4, Chest_Eq, Tactical_Guide, Shovel,
           UP_Star, Battery, Warping_Point, Fire_Bomb, Electron_Shock);

/// The rewards that can be granted and flown to their counters. `Mattock` is shovels.
NAMED_ENUM(AllResouresIcon, Diamond = 0, Gold, Mattock, TacGuide, Box, Role, RoleFrag, RoleEq, Vip,
           GiftPack1);

/// What lies on the ground in a battle. The number beside a `CHEST` is its id.
NAMED_ENUM(DropType, None = 0, GOLD, DIAMOND, SHOVEL, CHEST, MILITARYEXPLOITS, TACTICALGUIDE,
           MEAT = 1001);

/// The contents of packs. The id beside a box is its chest id, and beside a `Role` its kind.
NAMED_ENUM(GiftType, Gold = 0, Dimond, Shovel, EquipBox, Role, CardBox, AdvanceBook = 23,
           Chest3031 = 36, Exp = 41);

NAMED_ENUM(GameSettlementState, None = 0, Victory, Defeated);
// clang-format on

constexpr bool IsSurvival(PlayType type) {
  return type >= PlayType::SURVIVE_1 && type <= PlayType::SURVIVE_28;
}

/// Survival chapters count from 1.
constexpr int SurvivalChapterOf(PlayType type) {
  return ToInt(type) - ToInt(PlayType::SURVIVE_1) + 1;
}

constexpr PlayType SurvivalPlayType(int chapter) {
  return static_cast<PlayType>(ToInt(PlayType::SURVIVE_1) + chapter - 1);
}

}  // namespace muster
