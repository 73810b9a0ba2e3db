/*
 * Keeps each role's level, rank, fragments and equipment pieces in _save_data and derives costs,
 * stats and power from the static tables. A query usually finds the saved role, fetches the table
 * row for its level and rank, and works from that row; GetRoleAddEqData then applies the pieces
 * and AttackComputing turns the result into one power figure. Level 0 means locked. Upgrades pay
 * through PayStep before they change the record. Records must exist before a role can be unlocked,
 * so new, repaired and restored saves all pass through AddAllTypes first.
 */
#include "profile/roles_data_manage.h"

#include <algorithm>
#include <cmath>

#include "core/tables/guard_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/base/lists.h"
#include "engine/math/scalar.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"

namespace muster {

REGISTER_COMPONENT(RolesDataManage);

namespace {

constexpr int kMaxRepairedLevel = 50;
// Each piece level above the first multiplies the effect by this.
constexpr float kEqGrowth = 1.4f;
constexpr float kPercent = 100;
constexpr int kLastSkillLevel = 10;

/// The highest rank of each kind, for mending records whose step the table lacks.
int HighestRank(RoleType type) {
  switch (type) {
    case RoleType::Role_MachineGun:
    case RoleType::Role_Medic:
    case RoleType::Role_Shotgun:
      return 4;
    case RoleType::Role_Rocketeer:
    case RoleType::Role_Hunter:
    case RoleType::Role_Ninja:
      return 2;
    case RoleType::Role_Signalman:
      return 1;
    default:
      return 3;
  }
}

/// The skill values a role starts from, before its skill levels add theirs.
float InitialSkillValue(RoleType type, EqSkill_Type value) {
  using enum EqSkill_Type;
  // Yields the number only for the kind asked about and 0 for the others, so the sums below pick
  // one value: a Shotgun asked for Rate gives 150 + 0.
  const auto is = [&](EqSkill_Type kind, float number) { return value == kind ? number : 0.0f; };
  switch (type) {
    case RoleType::Role_MachineGun:
      return is(Attack, 150) + is(Defense, 50);
    case RoleType::Role_Medic:
    case RoleType::Role_Hunter:
      return is(Time, 3);
    case RoleType::Role_Sniper:
      return is(Attack, 10);
    case RoleType::Role_Rocketeer:
    case RoleType::Role_Engineer:
    case RoleType::Role_Signalman:
      return is(Attack, 100) + is(Number, 5);
    case RoleType::Role_Shotgun:
      return is(Rate, 150) + is(Range, 5);
    case RoleType::Role_Cook:
      return is(Speed, 20) + is(Time, 10);
    case RoleType::Role_Scout:
      return is(Time, 3) + is(Attack, 30);
    case RoleType::Role_Ninja:
      return is(CD, 30) + is(Attack, 100);
    case RoleType::Role_Player:
      return is(Attack, 100) + is(Number, 1);
    case RoleType::Role_Doc:
      return is(Time, 4) + is(Shield, 20);
    default:
      return 0;
  }
}

// The strongest heroes stand near the top of the 64-bit range, where a piece's bonus would carry
// them past it.
int64_t Scaled(float factor, int64_t value) {
  // The product is formed in float, so values above 16,777,216 lose their lowest digits.
  return SaturateToInt64(static_cast<double>(factor * static_cast<float>(value)));
}

// Cuts off the fraction, so small counts may not move: 1 scaled by 1.4 stays 1, while 3 becomes 4.
int Scaled(float factor, int value) { return static_cast<int>(factor * static_cast<float>(value)); }

}  // namespace

void RolesDataSave::Fields(FieldList& field) {
  field("_role_type", _role_type)("_role_rank", _role_rank)("_role_level", _role_level)(
      "_role_fragment", _role_fragment)("_role_eq", _role_eq)("_role_eq_level", _role_eq_level);
}

void RolesDataManage::LoadingData(bool bReset) {
  if (bReset) {
    SaveData(true);
  } else {
    LoadingData();
  }
}

// Can be run again at any time, since AddNewType passes over kinds that already have a record.
void RolesDataManage::AddAllTypes() {
  for (const RoleType type : ReadRolesData::Instance().GetAllTypeRole()) AddNewType(type);
}

// The records have to come first, because UnlockRoleByType changes existing ones and ignores a
// kind without one.
void RolesDataManage::OnNewPlayer() {
  AddAllTypes();
  for (const RoleType type : ReadRolesData::Instance().GetUserUpRoleByLevel(0)) {
    UnlockRoleByType(type);
  }
  InitRoleEq();
}

// Returns true when at least one role had no table row for its level and rank. Newly added kinds
// and filled-in piece levels do not count towards the result.
bool RolesDataManage::Repair() {
  // A kind that a later table adds arrives locked, never as a starting role.
  AddAllTypes();
  InitRoleEq();
  bool repaired = false;
  for (RolesDataSave& role : _save_data) {
    // A row with the zero Type is taken as "no such step". A Signalman at rank 3 and level 70
    // without a row would come back as rank 1, level 50. Roles with a row are left untouched, even
    // above these limits.
    if (GetRoleStaticData(role._role_type).Type != RoleType{}) continue;
    role._role_level = std::clamp(role._role_level, 0, kMaxRepairedLevel);
    role._role_rank = std::clamp(role._role_rank, 0, HighestRank(role._role_type));
    repaired = true;
  }
  return repaired;
}

void RolesDataManage::RepairRestored() {
  AddAllTypes();
  InitRoleEq();
}

// Null when the kind has no record. The pointer leads into _save_data and may dangle once
// AddNewType grows the vector, so do not keep it across such a call.
RolesDataSave* RolesDataManage::GetRoleDataByType(RoleType type) {
  const auto found =
      std::find_if(_save_data.begin(), _save_data.end(),
                   [&](const RolesDataSave& role) { return role._role_type == type; });
  return found == _save_data.end() ? nullptr : &*found;
}

const RolesDataSave* RolesDataManage::GetRoleDataByType(RoleType type) const {
  // Shares the lookup above, which changes nothing itself.
  return const_cast<RolesDataManage*>(this)->GetRoleDataByType(type);
}

bool RolesDataManage::IsRoleUnLock(RoleType type) const {
  const RolesDataSave* role = GetRoleDataByType(type);
  return role && role->_role_level > 0;
}

bool RolesDataManage::IsRoleHide(RoleType type) const {
  return ReadRolesData::Instance().GetRoleDataByLevel(type, 1, 0).Unlook_Type == 1;
}

// The row for the role's present step, which also holds the price of its next one. A kind without
// a record is read as level 1, rank 0; a locked role asks for level 0.
const RolesStruct& RolesDataManage::GetRoleStaticData(RoleType type) const {
  const RolesDataSave* role = GetRoleDataByType(type);
  return ReadRolesData::Instance().GetRoleDataByLevel(type, role ? role->_role_level : 1,
                                                      role ? role->_role_rank : 0);
}

bool RolesDataManage::IsRoleMaxLevel(RoleType type) const {
  return GetRoleStaticData(type).LevelState == Role_UP_Type::MAX_Level;
}

// Without a profile the answer is false, so PayStep stops here before it reaches for the profile
// instance.
bool RolesDataManage::IsEnoughGold(RoleType type) const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->GetGoldNumber() >= GetRoleStaticData(type).GoldNumber;
}

bool RolesDataManage::IsEnoughDiamond(RoleType type) const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->GetDiamondNumber() >= GetRoleStaticData(type).DiamondNumber;
}

bool RolesDataManage::IsEnoughFragment(RoleType type) const {
  const RolesDataSave* role = GetRoleDataByType(type);
  return role && role->_role_fragment >= GetRoleStaticData(type).PieceNumber;
}

bool RolesDataManage::IsEnoughTacticalGuide(RoleType type) const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->GetTacticalGuideNumber() >= GetRoleStaticData(type).TacticalGuide;
}

// Returns level, fragments owned and fragments needed, in that order. A locked role is treated as
// level 1, so that the need comes from a real step.
std::vector<int> RolesDataManage::GetNeedFragment(RoleType type) const {
  const RolesDataSave* role = GetRoleDataByType(type);
  const int level = std::max(role ? role->_role_level : 1, 1);
  const int rank = role ? role->_role_rank : 0;
  return {level, role ? role->_role_fragment : 0,
          ReadRolesData::Instance().GetRoleDataByLevel(type, level, rank).PieceNumber};
}

// Tells what reaching this level brings: key 1 is the new weapon level, 2 the gain in HP, 3 the
// gain in power. A higher weapon level hides the other two. Both rows use the role's current rank,
// and pieces are not counted.
std::map<int, int64_t> RolesDataManage::GetLevelDis(RoleType type, int level) const {
  if (level == 1) return {{1, 1}};
  const RolesDataSave* role = GetRoleDataByType(type);
  const int rank = role ? role->_role_rank : 0;
  const ReadRolesData& rows = ReadRolesData::Instance();
  const RolesStruct& cur = rows.GetRoleDataByLevel(type, level, rank);
  const RolesStruct& prev = rows.GetRoleDataByLevel(type, level - 1, rank);
  if (prev.Weapon_Level < cur.Weapon_Level) return {{1, cur.Weapon_Level}};
  std::map<int, int64_t> gains;
  if (cur.HP - prev.HP > 0) gains[2] = cur.HP - prev.HP;
  const float power = AttackComputing(type, cur) - AttackComputing(type, prev);
  if (power > 0) gains[3] = static_cast<int64_t>(power);
  return gains;
}

RolesStruct RolesDataManage::GetRoleAddEqData(RoleType type) const {
  // A copy, so the pieces never alter the shared table row.
  RolesStruct row = GetRoleStaticData(type);
  const RolesDataSave* role = GetRoleDataByType(type);
  if (!role) return row;
  const ReadRoleEqData& pieces = ReadRoleEqData::Instance();
  for (const int id : role->_role_eq) {
    const RoleEqStruct& piece = pieces.GetDataByID(id);
    const auto level = role->_role_eq_level.find(id);
    // A piece without a stored level counts as level 1.
    const int v = level == role->_role_eq_level.end() ? 1 : level->second;
    const float bonus = 1 + static_cast<float>(piece.Number) / kPercent;
    // A piece with Number 20 at level 3 gives 1.2 * 1.4 * 1.4 = 2.352. Pieces act on the running
    // row, so two of the same kind multiply: two at level 1 with 20 each give 1.44, not 1.4.
    const float m = bonus * std::pow(kEqGrowth, static_cast<float>(v - 1));
    switch (piece.Add_Type) {
      case EqAddType::HP:
        row.HP = Scaled(m, row.HP);
        break;
      case EqAddType::ATTACK:
        row.Attack = Scaled(m, row.Attack);
        break;
      case EqAddType::ATTACK_RATE:
        // The rate is a time between attacks, by which AttackComputing divides, so a bonus
        // shortens it: 0.6 with 20 percent becomes 0.5. The piece's level has no effect here.
        row.Attack_Rate /= bonus;
        break;
      case EqAddType::ATTACK_RANGE:
        row.Attack_Distance *= m;
        break;
      case EqAddType::SHOT_NUMBER:
        row.Shot = Scaled(m, row.Shot);
        break;
      case EqAddType::PENETRATED:
        row.Penetrated = Scaled(m, row.Penetrated);
        break;
      case EqAddType::REPEL:
        row.Repel *= m;
        break;
      case EqAddType::BOOM:
        // Here the multiplier itself counts as a percentage: 2.352 raises Boom by about 2.4
        // percent.
        row.Boom *= 1 + m * 0.01f;
        break;
      case EqAddType::SHOT_ANGLE:
        row.Shot_Angle = Scaled(m, row.Shot_Angle);
        break;
      case EqAddType::ROW_NUMBER:
        row.Row_Number = Scaled(m, row.Row_Number);
        break;
      case EqAddType::TREATMENT_NUMBER:
        row.Recovery_Pro = Scaled(m, row.Recovery_Pro);
        break;
      default:
        break;
    }
  }
  return row;
}

// Estimates a role's power from a row, with a formula for each kind. A MachineGun with Attack 100,
// Shot 2, distance 20 and rate 0.5 gives 200 * 0.95 / 0.5 = 380. The rate must be above zero in
// every formula that divides by it; kinds not listed return plain Attack.
float RolesDataManage::AttackComputing(RoleType type, const RolesStruct& data) {
  const auto a = static_cast<float>(data.Attack);
  // Saturating, because strong roles could push the integer product past 64 bits.
  const auto as = static_cast<float>(SaturatingMul(data.Attack, data.Shot));
  const auto ap = static_cast<float>(SaturatingMul(data.Attack, data.Penetrated));
  const float r = data.Attack_Distance;
  const float t = data.Attack_Rate;
  // Grows with distance but levels off: 0.95 at 20, and never as much as 1.9.
  const float d = 1.9f * r / (r + 20);
  // Equals 1 at a Boom of 2.5. Below 1.5 the power of a negative number is NaN, which matters only
  // to the kinds that use e: Rocketeer, Engineer, Signalman and Doc.
  const float e = std::pow(data.Boom - 1.5f, 1.5f);
  switch (type) {
    case RoleType::Role_MachineGun:
    case RoleType::Role_Medic:
    case RoleType::Role_Scout:
    case RoleType::Role_Player:
      return as * d / t;
    case RoleType::Role_Sniper:
      return ap * 0.65f * d / t;
    case RoleType::Role_Rocketeer:
      return a * 0.8f * d * e / t;
    case RoleType::Role_Shotgun:
      return std::pow(static_cast<float>(data.Shot_Angle) / 30, 0.9f) * a * 1.5f * d / t;
    case RoleType::Role_Engineer:
      return as * 0.8f * e / t;
    case RoleType::Role_Cook:
    case RoleType::Role_Ninja:
      return a * d / t;
    case RoleType::Role_Hunter:
      return ap * 0.9f * d / t;
    case RoleType::Role_Signalman:
      return as * 0.8f * d * e / t;
    case RoleType::Role_Doc:
      return static_cast<float>(data.Shot) * 0.6f * a * d * e / t;
    default:
      return a;
  }
}

// Returns the summed power of the roles, not how many there are. Each role's power loses its
// fraction before it is added.
int64_t RolesDataManage::GetUnlockRoleNumber() const {
  int64_t power = 0;
  for (const RoleType type : GetUnlockRole(1)) {
    power += static_cast<int64_t>(AttackComputing(type, GetRoleAddEqData(type)));
  }
  return power;
}

// With used_type 1, and during a NORMAL or ESCAPE stage that lets the player choose, this is the
// chosen line-up. In all other cases, including an empty selection or an unknown stage id, it is
// every role with a level above 0.
std::vector<RoleType> RolesDataManage::GetUnlockRole(int used_type) const {
  if (used_type == 1) {
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    if (profile && profile->_play_stage_id != 0 &&
        (profile->_play_mode == PlayType::NORMAL || profile->_play_mode == PlayType::ESCAPE) &&
        !profile->_save_data._select_role_list.empty()) {
      const ReadStageStaticData& stages = ReadStageStaticData::Instance();
      if (stages.IsHaveByID(profile->_play_stage_id)) {
        const StageStaticStruct& row = stages.GetDataByID(profile->_play_stage_id);
        const int play = static_cast<int>(row.Play_Type);
        if (row.Choice_Number > 0 && (play == 1 || play == 2)) {
          return profile->_save_data._select_role_list;
        }
      }
    }
  }
  std::vector<RoleType> unlocked;
  for (const RolesDataSave& role : _save_data) {
    if (role._role_level > 0) unlocked.push_back(role._role_type);
  }
  return unlocked;
}

// Walks the table in its own order and returns the first role whose layer has been reached, that
// is unlocked and has not fought yet. oneValue is the layer and twoValue the role, so a pair with
// layer 5 counts from layer 5 on. No_Role means none is left.
RoleType RolesDataManage::GetUnLockRoleButNotBattle(int currLayer,
                                                    const std::vector<RoleType>& battled) const {
  const std::vector<RoleType> unlocked = GetUnlockRole(1);
  for (const TwoIntValueClass& pair :
       ReadDefenseRelateData::Instance().defenseBaseProp.listUnLockRole) {
    const auto type = static_cast<RoleType>(pair.twoValue);
    if (pair.oneValue <= currLayer && !ListHas(battled, type) && ListHas(unlocked, type)) {
      return type;
    }
  }
  return RoleType::No_Role;
}

std::vector<RoleType> RolesDataManage::GetDefenseInitRole(int currLayer) const {
  // The MachineGun starts in every roster, whether or not it is unlocked.
  std::vector<RoleType> roster = {RoleType::Role_MachineGun};
  const std::vector<RoleType> unlocked = GetUnlockRole(1);
  for (const TwoIntValueClass& pair :
       ReadDefenseRelateData::Instance().defenseBaseProp.listUnLockRole) {
    const auto type = static_cast<RoleType>(pair.twoValue);
    if (pair.oneValue <= currLayer && ListHas(unlocked, type)) roster.push_back(type);
  }
  return roster;
}

bool RolesDataManage::IsRoleEqUnLock(int eq_id) const {
  const RolesDataSave* role =
      GetRoleDataByType(ReadRoleEqData::Instance().GetDataByID(eq_id).Role_Type);
  return role && ListHas(role->_role_eq, eq_id);
}

// True while another copy still has an effect, which includes a piece not owned yet, as that has
// level 0.
bool RolesDataManage::IsGetRoleEq(int eq_id) const { return GetEqLevel(eq_id) < kMaxEqLevel; }

int RolesDataManage::GetEqLevel(int eq_id) const {
  const RolesDataSave* role =
      GetRoleDataByType(ReadRoleEqData::Instance().GetDataByID(eq_id).Role_Type);
  if (!role) return 0;
  const auto level = role->_role_eq_level.find(eq_id);
  return level == role->_role_eq_level.end() ? 0 : level->second;
}

// Returns the kind of bonus and its percentage, rounded to the nearest whole number. Number 20 at
// level 3 gives 20 * 1.96 = 39.2, so 39.
std::vector<int> RolesDataManage::GetAddEqScale(int eq_id, int level) const {
  const RoleEqStruct& piece = ReadRoleEqData::Instance().GetDataByID(eq_id);
  const float percent =
      static_cast<float>(piece.Number) * std::pow(kEqGrowth, static_cast<float>(level - 1)) + 0.5f;
  return {static_cast<int>(piece.Add_Type), static_cast<int>(percent)};
}

// Lists what one skill level adds over the level before. Level 0 compares with level -1, and
// GetEqSkillByRole does ask for it, so the table has to answer for that too.
std::vector<EqSkillData> RolesDataManage::GetEqSkillByLevel(RoleType type, int level) const {
  const ReadRoleSkillData& skills = ReadRoleSkillData::Instance();
  const RoleSkillStruct& cur = skills.GetDataByType(type, level);
  const RoleSkillStruct& prev = skills.GetDataByType(type, level - 1);
  // The Doc's Defense column is reported as Shield, the kind under which InitialSkillValue holds
  // his starting value.
  const EqSkill_Type defense =
      type == RoleType::Role_Doc ? EqSkill_Type::Shield : EqSkill_Type::Defense;
  const std::pair<EqSkill_Type, float> gains[] = {
      {EqSkill_Type::Attack, cur.Attack - prev.Attack},
      {defense, cur.Defense - prev.Defense},
      {EqSkill_Type::Time, cur.Time - prev.Time},
      {EqSkill_Type::Number, static_cast<float>(cur.Number - prev.Number)},
      {EqSkill_Type::Range, cur.Range - prev.Range},
      {EqSkill_Type::Rate, cur.Rate - prev.Rate},
      {EqSkill_Type::Speed, cur.Speed - prev.Speed},
      {EqSkill_Type::CD, cur.CD - prev.CD},
  };
  std::vector<EqSkillData> result;
  for (const auto& [kind, gain] : gains) {
    // Rounding removes float noise from the subtraction: a difference of 0.004 becomes 0 and is
    // dropped, as are losses.
    const float rounded = GetFloatByDouble(gain);
    if (rounded > 0) result.push_back({kind, rounded});
  }
  return result;
}

// Works in two passes. The first collects every kind that any skill level raises, each with its
// starting value, so a kind that grows only later is already listed. The second applies the gains
// up to the given level.
std::vector<EqSkillData> RolesDataManage::GetEqSkillByRole(RoleType type, int level) const {
  const int n = ReadRoleSkillData::Instance().GetDataByType(type, level).Number;
  std::vector<EqSkillData> values;
  for (int skill = 0; skill <= kLastSkillLevel; ++skill) {
    for (const EqSkillData& gain : GetEqSkillByLevel(type, skill)) {
      if (std::ranges::none_of(values,
                               [&](const EqSkillData& v) { return v._type == gain._type; })) {
        values.push_back({gain._type, InitialSkillValue(type, gain._type)});
      }
    }
  }
  const bool countsLaunchers = type == RoleType::Role_Rocketeer ||
                               type == RoleType::Role_Engineer || type == RoleType::Role_Signalman;
  for (int skill = 1; skill <= level; ++skill) {
    for (const EqSkillData& gain : GetEqSkillByLevel(type, skill)) {
      for (EqSkillData& value : values) {
        if (value._type != gain._type) continue;
        if (gain._type == EqSkill_Type::CD) {
          // A cooldown improves by getting shorter: 30 with a gain of 5 becomes 25.
          value._number -= gain._number;
        } else if (countsLaunchers && gain._type == EqSkill_Type::Number) {
          // Set rather than added up: the table's Number at the requested level plus the starting
          // 5, so a Number of 2 gives 7 however many levels led there.
          value._number = static_cast<float>(n + 5);
        } else {
          value._number += gain._number;
        }
      }
    }
  }
  // Drops kinds that start at 0 and have gained nothing by this level.
  std::erase_if(values, [](const EqSkillData& v) { return v._number == 0; });
  return values;
}

// For example, 0.125 becomes 12.5 + 0.5 = 13, and so 0.13.
float RolesDataManage::GetFloatByDouble(float f) {
  // Rounds half up for gains, which are positive; the screens rely on these exact hundredths.
  return std::trunc(f * kPercent + 0.5f) * 0.01f;
}

void RolesDataManage::AddNewType(RoleType type) {
  if (GetRoleDataByType(type)) return;
  RolesDataSave role;
  role._role_type = type;
  _save_data.push_back(std::move(role));
}

// Touches only a role at level 0, so a second unlock cannot throw an advanced role back to level
// 1.
void RolesDataManage::UnlockRoleByType(RoleType type) {
  for (RolesDataSave& role : _save_data) {
    if (role._role_type != type || role._role_level != 0) continue;
    role._role_level = 1;
    SaveData(false);
  }
}

// Does not save by itself, and ignores a kind without a record.
void RolesDataManage::AddRoleRoleFragment(RoleType type, int n) {
  if (RolesDataSave* role = GetRoleDataByType(type)) role->_role_fragment += n;
}

// Takes the price of the next step. It returns 0 when paid, or what is short: 1 gold, 2 diamonds,
// 3 fragments, 4 tactical guides. All checks come before the first deduction, so a refused upgrade
// costs nothing.
int RolesDataManage::PayStep(RoleType type) {
  if (!IsEnoughGold(type)) return 1;
  if (!IsEnoughDiamond(type)) return 2;
  if (!IsEnoughFragment(type)) return 3;
  if (!IsEnoughTacticalGuide(type)) return 4;
  const RolesStruct& row = GetRoleStaticData(type);
  PlayerDataManage& profile = PlayerDataManage::Instance();
  profile.ChangeGold(-row.GoldNumber, true, true);
  profile.ChangeDiamond(-row.DiamondNumber, true, true);
  // The record exists here, because IsEnoughFragment is false without one.
  GetRoleDataByType(type)->_role_fragment -= row.PieceNumber;
  profile.ChangeTacticalGuide(-row.TacticalGuide, true);
  return 0;
}

int RolesDataManage::RoleLevelUp(RoleType type) {
  // Payment has to come before the level changes, since the price is read from the row of the
  // current level.
  if (const int shortage = PayStep(type)) return shortage;
  RolesDataSave& role = *GetRoleDataByType(type);
  ++role._role_level;
  if (const Ref<AchievementManager> achievements = AchievementManager::Find()) {
    constexpr int kLevelsPerRank = 50;
    achievements->CompleteAchievementByType(AchievementType::Role_level,
                                            role._role_rank * kLevelsPerRank + role._role_level,
                                            static_cast<int>(type), true);
  }
  SaveData(false);
  return 0;
}

int RolesDataManage::RoleRankUp(RoleType type) {
  if (const int shortage = PayStep(type)) return shortage;
  RolesDataSave& role = *GetRoleDataByType(type);
  ++role._role_rank;
  // Back to 1 and not 0, which would lock the role again.
  role._role_level = 1;
  SaveData(false);
  return 0;
}

// The first copy of a piece adds it at level 1, and each further copy raises it by one until
// kMaxEqLevel. After that a copy changes no level.
void RolesDataManage::UnlockEqByID(int eq_id) {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    profile->ChangeNoSeeEqList(eq_id, true);
  }
  if (RolesDataSave* role =
          GetRoleDataByType(ReadRoleEqData::Instance().GetDataByID(eq_id).Role_Type)) {
    if (!ListHas(role->_role_eq, eq_id)) {
      role->_role_eq.push_back(eq_id);
      role->_role_eq_level[eq_id] = 1;
    } else if (int& level = role->_role_eq_level[eq_id]; level < kMaxEqLevel) {
      ++level;
    }
  }
  SaveData(false);
}

// Gives owned pieces without a stored level the level 1 and keeps the levels that exist. Without
// this, operator[] in UnlockEqByID would start such a piece at 0, and the next copy would bring it
// only to 1 instead of 2.
void RolesDataManage::InitRoleEq() {
  for (RolesDataSave& role : _save_data) {
    for (const int id : role._role_eq) role._role_eq_level.try_emplace(id, 1);
  }
}

}  // namespace muster
