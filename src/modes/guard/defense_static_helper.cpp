/*
 * Runs the guard mode's rules on three fronts: uses of the airdrop items, strengths applied to the
 * tower, squad or items, and the saved progress of entries, ranks and the weekly reward. A run
 * starts in `BuildRoster`, which clears the item counts, has the store set the layers, picks the
 * roles for the layer and grants uses from their rarities. `BeginAirDrop` then spends those uses,
 * while `StrengthDefenseProp` looks up a table row and sends it to its target. Run state lives in
 * this service's members; lasting progress lives in `DefenseStageDataManage`, which is looked up
 * on demand, and a missing store leads to a default or an early return.
 */
#include "modes/guard/defense_static_helper.h"

#include <algorithm>
#include <limits>

#include "battle/airdrop/item_box_manager.h"
#include "battle/flow/hud/guard_mode_skill.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_base.h"
#include "battle/squad/squad_manager.h"
#include "core/effects/particle_helpers.h"
#include "core/static_helper.h"
#include "core/tables/guard_tables.h"
#include "core/tables/loot_tables.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "modes/guard/defense_tower_manager.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_time.h"

namespace muster {
namespace {

constexpr int kTowerAttackReachSquared = 72;
constexpr int kTowerChaseReach = 6;
constexpr int kTowerAttackReach = 6;
constexpr double kOneDaySeconds = kSecondsPerDay;
constexpr int kWednesday = 3;
constexpr int kSaturday = 6;
constexpr float kEffectSeconds = 5;
constexpr float kCaptainEffectLift = 8;
constexpr float kCaptainEffectScale = 7;
constexpr float kTowerEffectScale = 30;
// These three match the `TypeStrength` column of a strength row. Any other value, 3 included,
// falls through `StrengthDefenseProp` without effect.
constexpr int kTowerStrength = 1;
constexpr int kSquadStrength = 2;
constexpr int kAirdropStrength = 4;

// Indexed by `EnumEffectStrength`, so the order must match that enum. Each name is also the last
// part of a template path under "buffTower/", so renaming one here breaks the lookup of its
// effect.
constexpr std::string_view kEffectNames[] = {"ValueAttack", "SpeedAttack",  "Hp",
                                             "SpeedMove",   "TimeContinue", "AttackNumber"};

/// The drop table numbers the four items from the electric field down to the turret.
int DropCodeOf(AirdropType type) {
  // 0 means the kind is not a guard item; `GetNumberOfDropByAirdropType` turns it into null before
  // it searches the table.
  switch (type) {
    case AirdropType::Electron_Shock:
      return 1;
    case AirdropType::Fire_Bomb:
      return 2;
    case AirdropType::Warping_Point:
      return 3;
    case AirdropType::Battery:
      return 4;
    default:
      return 0;
  }
}

// Uses the same numbers as `DropCodeOf`, but is not its strict inverse: code 1 and every unknown
// code both give `Electron_Shock`.
AirdropType ItemOfStrength(int typeAirDrop) {
  switch (typeAirDrop) {
    case 2:
      return AirdropType::Fire_Bomb;
    case 3:
      return AirdropType::Warping_Point;
    case 4:
      return AirdropType::Battery;
    default:
      return AirdropType::Electron_Shock;
  }
}

/// An empty or unreadable date counts as the first of January 1970.
DateTime ReadGuardTime(std::string& text) {
  // The text is taken by reference, so an empty date is filled in within the save record itself.
  // An unreadable one is left as it stands and only counted as 1970. Either way more than a day
  // has passed, so the callers take their reset branch.
  if (text.empty()) text = SaveTimeText(DateTime(1970, 1, 1));
  return DateTime::Parse(text).value_or(DateTime(1970, 1, 1));
}

}  // namespace

// Keeps each role once. `CalcAirDropTimes` adds a score for every entry of the list, so a
// duplicate would raise the granted uses.
void DefenseStaticHelper::AddBattledRole(RoleType role) {
  if (std::find(listBattledRole.begin(), listBattledRole.end(), role) == listBattledRole.end()) {
    listBattledRole.push_back(role);
  }
}

float DefenseStaticHelper::GetExtScope(int type) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || profile->_play_mode != PlayType::DEFENSE) return 0;
  switch (type) {
    case 1:
      return kTowerAttackReachSquared;
    case 2:
      return kTowerChaseReach;
    case 3:
      return kTowerAttackReach;
    default:
      return 0;
  }
}

void DefenseStaticHelper::SetTowerToDestination(NavMeshAgent& agent, bool _is_only_one_target) {
  if (_is_only_one_target) return;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || profile->_play_mode != PlayType::DEFENSE) return;
  // With no tower in the scene the agent keeps the destination it had.
  if (const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find()) {
    agent.SetDestination(tower->position());
  }
}

void DefenseStaticHelper::InitDicDefenseAirDrop() {
  dicDefenseAirDrop.clear();
  dicDefenseAirDropUsed.clear();
  // Both maps get all four keys at once, since `UpdateTimesAirDrop` refreshes the bar only for
  // keys that are present.
  for (const AirdropType item : kGuardItems) dicDefenseAirDrop[item] = 0;
  for (const AirdropType item : kGuardItems) dicDefenseAirDropUsed[item] = 0;
  if (const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find()) store->InitByData();
}

std::vector<RoleType> DefenseStaticHelper::BuildRoster() {
  // Must come first: it lets the store set the run's layers, and the role list below is chosen by
  // `currLayer`.
  InitDicDefenseAirDrop();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  listBattledRole = roles ? roles->GetDefenseInitRole(currLayer)
                          : std::vector<RoleType>{RoleType::Role_MachineGun};
  // Has to follow the assignment of `listBattledRole`, because the grants are scored from that
  // list.
  UpdateTimesAirDrop();
  return listBattledRole;
}

void DefenseStaticHelper::CalcDefenseAirDropCount() {
  for (const AirdropType item : kGuardItems) CalcAirDropTimes(item);
}

const NumberOfDrop* DefenseStaticHelper::GetNumberOfDropByAirdropType(AirdropType airdropType) {
  const int code = DropCodeOf(airdropType);
  if (code == 0) return nullptr;
  for (const NumberOfDrop& row : ReadDefenseRelateData::Instance().numberOfDropClass.NumberOfDrop) {
    if (row.DropType == code) return &row;
  }
  return nullptr;
}

// Adds up a score for the fielded roles that the row lists, then takes the highest step the score
// reaches. Suppose a rarity is worth 5 and two listed roles have it: the score is 10. With steps
// of 1 use at 5, 2 uses at 8 and 3 uses at 12, the item gets 2 uses. In the rarity list `oneValue`
// is the rarity and `twoValue` the score; in the step list `oneValue` is the uses and `twoValue`
// the score needed.
void DefenseStaticHelper::CalcAirDropTimes(AirdropType airdropType) {
  const NumberOfDrop* row = GetNumberOfDropByAirdropType(airdropType);
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!row || !roles) return;
  int score = 0;
  for (const RoleType role : listBattledRole) {
    const auto counted =
        std::find(row->listRoleId.begin(), row->listRoleId.end(), static_cast<int>(role));
    // A role that the row does not list adds nothing, nor does one whose number is 0 or less, even
    // if the list holds that number.
    if (counted == row->listRoleId.end() || *counted <= 0) continue;
    const int rarity = roles->GetRoleStaticData(role).Rarity;
    const auto pair =
        std::find_if(row->listXiyouDuAndScore.begin(), row->listXiyouDuAndScore.end(),
                     [rarity](const TwoIntValueClass& p) { return p.oneValue == rarity; });
    if (pair == row->listXiyouDuAndScore.end() || pair->twoValue < 1) continue;
    StaticHelper::DebugInfoGreen(fmt::format("(RoleType)haveRole[j]:{} rarityScore.twoValue:{}",
                                             NameOf(role), pair->twoValue));
    score += pair->twoValue;
  }
  const TwoIntValueClass* best = nullptr;
  for (const TwoIntValueClass& step : row->listTotalScoreAndTimes) {
    // Compares against the best step so far, so the table's steps may come in any order. On equal
    // scores the first one stays.
    if (step.twoValue <= score && (!best || step.twoValue > best->twoValue)) best = &step;
  }
  if (best) dicDefenseAirDrop[airdropType] = best->oneValue;
  // Indexing the map here adds the item with 0 uses if it was missing.
  StaticHelper::DebugInfoGreen(fmt::format("airdropType:{} score:{} times:{}", NameOf(airdropType),
                                           score, dicDefenseAirDrop[airdropType]));
}

// Looks only at what was granted, so it stays true after the last use is spent. Use `timesAirDrop`
// for what is left.
bool DefenseStaticHelper::timesHaveByAirDropType(AirdropType Open_Type) const {
  const auto granted = dicDefenseAirDrop.find(Open_Type);
  return granted != dicDefenseAirDrop.end() && granted->second > 0;
}

int DefenseStaticHelper::timesAirDrop(AirdropType Open_Type) const {
  const auto granted = dicDefenseAirDrop.find(Open_Type);
  const auto used = dicDefenseAirDropUsed.find(Open_Type);
  const int left = (granted == dicDefenseAirDrop.end() ? 0 : granted->second) -
                   (used == dicDefenseAirDropUsed.end() ? 0 : used->second);
  // `MinusTimesAirDrop` counts up without a check and a recount may grant fewer uses than before,
  // so the difference can go negative: 2 granted and 3 spent would give -1, which is shown as 0.
  return std::max(left, 0);
}

// Grants are set, not added, and spent uses are kept in a map of their own. Repeated calls
// therefore never hand a spent use back.
void DefenseStaticHelper::UpdateTimesAirDrop() {
  CalcDefenseAirDropCount();
  const Ref<GuardModeSkillControl> bar = GuardModeSkillControl::Find();
  if (!bar) return;
  for (const auto& [item, granted] : dicDefenseAirDrop)
    bar->UpdateTimesAirDrop(item, timesAirDrop(item));
}

// The use is counted before the bar is refreshed, so the bar shows the number after this drop.
// Nothing here checks that a use is left; that is up to the caller.
void DefenseStaticHelper::BeginAirDrop(AirdropType Open_Type) {
  MinusTimesAirDrop(Open_Type);
  UpdateTimesAirDrop();
  if (const Ref<ItemBoxManager> drops = ItemBoxManager::Find()) {
    drops->LaunchBulletInDefenseModeImme(Open_Type);
  }
}

void DefenseStaticHelper::MinusTimesAirDrop(AirdropType Open_Type) {
  ++dicDefenseAirDropUsed[Open_Type];
}

const DefenseStrengthData* DefenseStaticHelper::StrengthRow(int idStrength) {
  const auto& rows = ReadDefenseRelateData::Instance().defenseStrengthDataClass.DefenseStrengthData;
  const auto row =
      std::find_if(rows.begin(), rows.end(),
                   [idStrength](const DefenseStrengthData& r) { return r.ID == idStrength; });
  // The pointer leads into the shared table, so callers must not free it. Null means that no row
  // has the id.
  return row == rows.end() ? nullptr : &*row;
}

namespace {

// Every role under the squad object gets the whole row, but the effects appear once, above the
// captain. Without a captain the roles are still strengthened, as that loop runs first.
void StrengthenSquad(const DefenseStrengthData& row) {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad) return;
  for (const Ref<RoleBase>& role : squad->object().GetComponentsInChildren<RoleBase>()) {
    role->StrengthRoleBase(row);
  }
  const Ref<Object> captain = CaptainObject();
  if (!captain) return;
  using Effect = DefenseStaticHelper::EnumEffectStrength;
  const Vec3 point = captain->position() + Vec3(0, kCaptainEffectLift, 0);
  const auto show = [&](double value, Effect kind) {
    // Only the values that the row really raises get a picture; a row with just `SpeedMove` shows
    // one effect.
    if (DefenseStaticHelper::IsHaveStregth(value))
      DefenseStaticHelper::SetTowerOrSoliderEffect(kind, captain, point, kCaptainEffectScale);
  };
  show(row.ValueAttack, Effect::ValueAttack);
  show(row.SpeedAttack, Effect::SpeedAttack);
  show(row.SpeedMove, Effect::SpeedMove);
}

// One row may raise several stats, so each value is tested on its own instead of one being chosen.
// A column at 0 leaves its stat and its effect alone.
void StrengthenTower(const DefenseStrengthData& row) {
  const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find();
  if (!tower) return;
  using Effect = DefenseStaticHelper::EnumEffectStrength;
  const Ref<Object> parent(&tower->object());
  const Vec3 point =
      tower->transPointEffect ? tower->transPointEffect->position() : tower->position();
  const auto effect = [&](Effect kind) {
    DefenseStaticHelper::SetTowerOrSoliderEffect(kind, parent, point, kTowerEffectScale);
  };
  if (DefenseStaticHelper::IsHaveStregth(row.ValueAttack)) {
    tower->StrengthAttackValue(row.ValueAttack);
    effect(Effect::ValueAttack);
  }
  if (DefenseStaticHelper::IsHaveStregth(row.SpeedAttack)) {
    tower->StrengthAttackSpeed(row.SpeedAttack);
    effect(Effect::SpeedAttack);
  }
  if (DefenseStaticHelper::IsHaveStregth(row.Hp)) {
    tower->StrengthHp(row.Hp);
    effect(Effect::Hp);
  }
  // The range has no effect of its own here; the tower redraws its range marker in
  // `StrengthAttackScope`.
  if (DefenseStaticHelper::IsHaveStregth(row.ScopeAttack)) {
    tower->StrengthAttackScope(row.ScopeAttack);
  }
  if (row.AttackNumber >= 1) {
    tower->StrengthAttackNum(row.AttackNumber);
    effect(Effect::AttackNumber);
  }
}

}  // namespace

void DefenseStaticHelper::StrengthDefenseProp(int idStrength) {
  const DefenseStrengthData* row = StrengthRow(idStrength);
  if (!row) return;
  // A row has one target kind. The airdrop case changes the shared airdrop data, while the other
  // two act on objects in the running battle.
  switch (row->TypeStrength) {
    case kAirdropStrength:
      ReadAirdropData::Instance().StregthAirDrop(ItemOfStrength(row->TypeAirDrop), *row);
      break;
    case kSquadStrength:
      StrengthenSquad(*row);
      break;
    case kTowerStrength:
      StrengthenTower(*row);
      break;
    default:
      break;
  }
}

void DefenseStaticHelper::SetTowerOrSoliderEffect(EnumEffectStrength typeStrength,
                                                  Ref<Object> effectParent, Vec3 effectPoint,
                                                  float scaleEffect) {
  const auto index = static_cast<size_t>(typeStrength);
  // Guards the name array against an enum value that has no name. A template that cannot be loaded
  // is skipped just as quietly, so a missing picture never blocks the strength itself.
  if (index >= std::size(kEffectNames)) return;
  const Ref<Object> original = TryLoadTemplate(fmt::format("buffTower/{}", kEffectNames[index]));
  if (!original) return;
  const Ref<Object> effect = Instantiate(original, effectParent);
  // Placed after it is parented, so the effect sits at the given point while still belonging to
  // the tower or captain.
  effect->SetPosition(effectPoint);
  effect->SetLocalScale(Vec3(scaleEffect));
  ShowEffectTree(effect);
  Destroy(effect, kEffectSeconds);
}

bool DefenseStaticHelper::IsHaveStregth(double value) {
  // Zero, negative and NaN values all fail this test, while a small share such as 0.01 passes.
  return value > static_cast<double>(std::numeric_limits<float>::denorm_min());
}

void DefenseStaticHelper::UpdateMilitaryId(int layer) {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return;
  const MilitaryRankData* reached = nullptr;
  for (const MilitaryRankData& rank :
       ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData) {
    // The comparison is strict: with ranks at 10 and 20 layers, `layer` 20 reaches the first and
    // 21 the second. The table need not be sorted.
    if (rank.Layers < layer && (!reached || rank.Layers > reached->Layers)) reached = &rank;
  }
  // -1 marks that no rank was reached, which cannot replace a saved id of 0 or more. The next line
  // compares ids, not layers, so ids must rise with the layers.
  const int id = reached ? reached->ID : -1;
  if (store->_save_data.currMilitaryId < id) store->_save_data.currMilitaryId = id;
  store->SaveData(false);
}

// Without a store this and `GetCurrCanRewardId` both give `kFirstRank`, so comparing the two shows
// no rank waiting to be paid.
int DefenseStaticHelper::GetLastReceiveReward() const {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  return store ? store->_save_data.rewardedMilitaryId : DefenseStageDataManage::kFirstRank;
}

int DefenseStaticHelper::GetCurrCanRewardId() const {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  return store ? store->_save_data.currMilitaryId : DefenseStageDataManage::kFirstRank;
}

void DefenseStaticHelper::SetLastReceiveReward() {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return;
  // Marks every rank up to the current one as paid in a single step, so the caller must have paid
  // them all by then.
  store->_save_data.rewardedMilitaryId = store->_save_data.currMilitaryId;
  store->SaveData(false);
}

DefenseStaticHelper::FightTimes DefenseStaticHelper::GetGuardModeFightTimes() {
  FightTimes times;
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return times;
  DefenseSave& save = store->_save_data;
  const DateTime now = DateTime::Now();
  // The stored date is a midnight, so more than 86,400 seconds means that the next midnight has
  // passed. With Monday 00:00 stored, Monday 23:59 gives 86,340 and keeps the counters; Tuesday
  // 00:01 gives 86,460 and resets them.
  if (now.SecondsSince(ReadGuardTime(save.lastEnterTime)) > kOneDaySeconds) {
    store->InitDefaultTimesData();
    // Stores the date without the hour. With the hour kept, an entry at 20:00 would hold back the
    // reset until 20:00 the next day.
    save.lastEnterTime = SaveTimeText(now.date());
    store->SaveData(false);
  }
  store->SaveData(false);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // The length of the diamond list is the day's limit of paid entries, so adding an entry to that
  // list also allows one more.
  times.all_today_into_paytimes =
      static_cast<int>(ReadDefenseRelateData::Instance().defenseBaseProp.listDiamond.size());
  times.today_into_paytimes = std::max(times.all_today_into_paytimes - save.timesDiamond, 0);
  times.today_into_viptimes =
      profile && profile->IsVIP() ? std::max(timeFreeVip - save.timesVipUsed, 0) : 0;
  times.today_into_freetimes = std::max(timeFreeTotal - save.timeFreeUsed, 0);
  return times;
}

// Call `GetGuardModeFightTimes` first on a new day. Otherwise the entry is added to the old day's
// counters, and the next reset wipes it.
void DefenseStaticHelper::SetGuardModeFightTimes(int _type) {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return;
  DefenseSave& s = store->_save_data;
  if (_type == 0) ++s.timeFreeUsed;
  if (_type == 1) ++s.timesVipUsed;
  if (_type == 2) ++s.timesDiamond;
  store->SaveData(false);
}

DefenseStaticHelper::StateWeekReward DefenseStaticHelper::GetWeeklyReward() {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return StateWeekReward::CanNotReward;
  DefenseSave& save = store->_save_data;
  const DateTime now = DateTime::Now();
  // A claim on Wednesday stores Wednesday 00:00. From Thursday on the flag is cleared, but the
  // weekday test below still refuses until Saturday.
  if (now.SecondsSince(ReadGuardTime(save.lastRewardedTime)) > kOneDaySeconds) {
    save.isWeekRewarded = false;
    store->SaveData(false);
  }
  if (save.isWeekRewarded) return StateWeekReward::CanNotReward;
  const int weekday = now.day_of_week();
  return weekday == kWednesday || weekday == kSaturday ? StateWeekReward::CanReward
                                                       : StateWeekReward::CanNotReward;
}

void DefenseStaticHelper::SetWeeklyReward() {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return;
  store->_save_data.isWeekRewarded = true;
  // Flag and date go together: with an old date left in place, the next `GetWeeklyReward` would
  // clear the flag and offer the reward again on the same day.
  store->_save_data.lastRewardedTime = SaveTimeText(DateTime::Now().date());
  store->SaveData(false);
}

// Keeps the scale in force, so a battle running at 1.5 returns to 1.5. Pair each call with
// `ContinueGame`; a second pause in between would store 0 as the scale to return to.
void DefenseStaticHelper::PauseGame() {
  preTimeScale = Time::scale();
  Time::SetScale(0);
}

void DefenseStaticHelper::ContinueGame() { Time::SetScale(preTimeScale); }

}  // namespace muster
