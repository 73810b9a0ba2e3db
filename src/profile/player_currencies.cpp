/*
 * Changes the player's balances and experience and pays the rewards of the level track. Balance
 * changes pass through Clamped, then are saved and announced as the caller's flags ask.
 * ChangeUserExp turns experience into levels and keeps the VIP bonus sum in PlayerConfig.
 * RewardUserData claims one mark of a level and lets GrantTrackReward route the payout to the
 * balance methods or to the chest and role managers. GetOpenVIPReward repeats the level climb on
 * local copies for a preview, so its loop and that of ChangeUserExp have to stay in step.
 */
#include "profile/player_data_manage.h"

#include <algorithm>
#include <limits>

#include "core/tables/progress_tables.h"
#include "core/ui/ui_data.h"
#include "engine/base/lists.h"
#include "menu/guide/naval_guide_controler.h"
#include "profile/player_config.h"
#include "profile/roles_data_manage.h"
#include "progress/information_controler.h"
#include "sdk/sdk_facade.h"
#include "shop/chest_data_manage.h"

namespace muster {
namespace {

constexpr int kPercent = 100;
/// VIP adds this share to each gain; without VIP it is counted for the VIP window to show.
constexpr float kNonVipExpShare = 0.25f;

}  // namespace

// Keeps a balance between 0 and the largest int64_t: 30 with a change of -50 gives 0, and a gain
// that overflows gives the maximum. A cost above the balance is thus cut short without a sign to
// the caller, who must compare the two before spending.
int64_t PlayerDataManage::Clamped(int64_t balance, int64_t change) {
  int64_t sum = 0;
  if (__builtin_add_overflow(balance, change, &sum)) {
    sum = change > 0 ? std::numeric_limits<int64_t>::max() : 0;
  }
  return std::max<int64_t>(sum, 0);
}

// Without _is_save the new balance stays in memory until some later save writes it.
void PlayerDataManage::ChangeGold(int64_t _number, bool changeUI, bool _is_save) {
  _save_data._gold = Clamped(_save_data._gold, _number);
  if (_is_save) SaveData(false);
  if (changeUI) balances_changed.Fire();
}

// The new balance is set first, since the task button is refreshed from here whatever changeUI
// says. The cloud upload is scheduled regardless of both flags.
void PlayerDataManage::ChangeDiamond(int64_t _number, bool changeUI, bool _is_save) {
  _save_data._diamond = Clamped(_save_data._diamond, _number);
  if (_is_save) SaveData(false);
  // The price of the next task refresh may have come within reach, or gone out of it.
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (const Ref<InformationControler> page = InformationControler::Find();
      page && (!ui || ui->gameState == GameState::Waiting))
    page->UpdataTaskButton();
  if (changeUI) balances_changed.Fire();
  ScheduleCloudUpload();
}

void PlayerDataManage::ChangeShovel(int64_t _number, bool is_needGuide, bool _is_save) {
  _save_data._shovel = Clamped(_save_data._shovel, _number);
  // A shovel gained with the guide's mark lets the guide show how to dig.
  if (is_needGuide && _number > 0)
    if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
      guide->is_getshovel = true;
  if (_is_save) SaveData(false);
}

void PlayerDataManage::ChangeMilitaryExploits(int64_t _number, bool _is_save) {
  _save_data._military_exploits = Clamped(_save_data._military_exploits, _number);
  if (_is_save) SaveData(false);
}

void PlayerDataManage::ChangeTacticalGuide(int64_t _number, bool _is_save) {
  _save_data._tacticalGuide = Clamped(_save_data._tacticalGuide, _number);
  if (_is_save) SaveData(false);
}

bool PlayerDataManage::IsVIP() const {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  return config && config->GetVIPState();
}

// Passing true for _is_vip means the amount is taken as it is: no bonus is added or counted. At
// the top level the call returns early, so the bonus sum does not grow there either.
void PlayerDataManage::ChangeUserExp(int64_t _number, bool _is_vip) {
  const ReadUserData& levels = ReadUserData::Instance();
  const UserStruct& row = levels.GetDataByLevel(_save_data._user_level);
  const int maxLevel = row.MaxLevel;
  if (_save_data._user_level >= maxLevel) return;
  int64_t amount = _number;
  if (!_is_vip) {
    // The cast drops the fraction: 10 experience gives a bonus of 2, and 3 gives none.
    const auto bonus = static_cast<int64_t>(static_cast<float>(_number) * kNonVipExpShare);
    if (const Ref<PlayerConfig> config = PlayerConfig::Find()) {
      config->StatisticsExpByVIP(bonus);
      if (config->GetVIPState()) amount = _number + bonus;
      // StatisticsExpByVIP only changes memory, and the SaveData at the end writes this record,
      // not PlayerConfig's.
      config->SaveData(false);
    }
  }
  _save_data._user_exp += amount;
  int need = row.Exp;
  // A row that asks for no experience would never be left: stop rather than loop.
  while (need > 0 && _save_data._user_exp >= need) {
    // With 90 held, 30 gained and 100 needed, the level rises and 20 carries over to be tested
    // against the next row. At the top level the subtraction goes on without a rise, which leaves
    // less than that row's need.
    _save_data._user_exp -= need;
    if (_save_data._user_level < maxLevel) LevelUpEvents(++_save_data._user_level);
    need = levels.GetDataByLevel(_save_data._user_level).Exp;
  }
  SaveData(false);
}

// Runs once for each level gained, so a gain that spans several levels reports them all; the
// second event is limited to the levels listed in lvs.
void PlayerDataManage::LevelUpEvents(int level) {
  SdkFuc::LogEvent(SdkEventName::User_Level, {{"UserLevel", std::to_string(level)}});
  if (ListHas(lvs, level)) SdkFuc::EventAna(fmt::format("Level_Achieve_{}", level));
}

// What _number means depends on the type: an amount for 1, 2, 3 and 7, but a chest id for 4, a
// role type for 5 and an equipment id for 6. Other types grant nothing.
void PlayerDataManage::GrantTrackReward(const RewardData& reward) {
  switch (reward._type) {
    case 1:
      ChangeGold(reward._number, false, true);
      break;
    case 2:
      ChangeDiamond(reward._number, false, true);
      break;
    case 3:
      ChangeShovel(reward._number, false, true);
      break;
    case 4:
      if (const Ref<ChestDataManage> chests = ChestDataManage::Find())
        chests->AddChestByID(reward._number);
      break;
    case 5:
      if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
        roles->UnlockRoleByType(static_cast<RoleType>(reward._number));
      break;
    case 6:
      if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
        roles->UnlockEqByID(reward._number);
      break;
    case 7:
      ChangeTacticalGuide(reward._number, true);
      break;
    default:
      break;
  }
}

// The level passed must be the one whose claims _reward_pro currently holds, because that list
// stores marks without their level. A mark already in it is refused before anything is paid.
void PlayerDataManage::RewardUserData(int level, int _pro) {
  if (ListHas(_save_data._reward_pro, _pro)) return;
  const UserStruct& row = ReadUserData::Instance().GetDataByLevel(level);
  std::vector<int> marks;
  for (const UserRewardData& entry : row._reward_list) {
    if (entry._exp_pro == _pro) GrantTrackReward(entry._data);
    if (!ListHas(marks, entry._exp_pro)) marks.push_back(entry._exp_pro);
  }
  _save_data._reward_pro.push_back(_pro);
  // Entries may share a mark, and one claim takes them all: the level is done when every
  // distinct mark is claimed.
  if (_save_data._reward_pro.size() >= marks.size()) {
    // For entries at 50, 50 and 100 there are two marks: claiming 50 pays both entries, and
    // claiming 100 completes the level. Clearing the list lets the next level use the same marks
    // again.
    ++_save_data._reward_level;
    _save_data._reward_pro.clear();
  }
  SaveData(false);
}

std::vector<RewardData> PlayerDataManage::GetOpenVIPReward() const {
  const ReadUserData& levels = ReadUserData::Instance();
  const int l0 = _save_data._user_level;
  const int64_t x0 = _save_data._user_exp;
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  const int64_t vip = config ? config->GetExpByVIP() : 0;
  const int maxLevel = levels.GetDataByLevel(l0).MaxLevel;
  int l1 = l0;
  int64_t x1 = x0;
  // At the top level no climb is simulated, so the end point stays equal to the start.
  if (l0 < maxLevel) {
    int64_t x = x0 + vip;
    for (int need = levels.GetDataByLevel(l1).Exp; need > 0 && x >= need;
         need = levels.GetDataByLevel(l1).Exp) {
      x -= need;
      if (l1 < maxLevel) ++l1;
    }
    x1 = x;
  }
  // Marks are percentages of a level's need, so experience is converted before comparing; a row
  // without a need counts as 0 percent.
  const auto percent = [&](int64_t exp, int level) {
    const int need = levels.GetDataByLevel(level).Exp;
    return need > 0 ? static_cast<double>(exp) * kPercent / need : 0.0;
  };
  const double p0 = percent(x0, l0);
  const double p1 = percent(x1, l1);
  std::vector<RewardData> merged;
  // Suppose 40 of 100 is held and the VIP sum is 80: the climb ends one level up with 20, which is
  // 10 percent if that level needs 200. The starting level then gives its marks above 40, levels
  // in between give all of theirs, and the last gives those up to 10.
  for (int level = l0; level <= l1; ++level) {
    for (const UserRewardData& entry : levels.GetDataByLevel(level)._reward_list) {
      const int mark = entry._exp_pro;
      bool taken = false;
      if (level == l0 && level == l1)
        taken = p1 >= mark;
      else if (level == l0)
        taken = p0 < mark;
      else if (level < l1)
        taken = true;
      else
        taken = p1 >= mark;
      if (!taken) continue;
      constexpr int kChest = 4;
      // A chest entry carries an id in _number, so adding it up would be meaningless; each such
      // entry counts as one chest.
      const int count = entry._data._type == kChest ? 1 : entry._data._number;
      const auto same = std::find_if(merged.begin(), merged.end(), [&](const RewardData& r) {
        return r._type == entry._data._type;
      });
      if (same == merged.end())
        merged.push_back({entry._data._type, count});
      else
        same->_number += count;
    }
  }
  return merged;
}

// The count is raised before the event is sent, so the event includes the current refresh.
void PlayerDataManage::AddTaskUpdateNumber() {
  ++_save_data._task_update_number;
  SdkFuc::LogEvent(SdkEventName::Task_Update,
                   {{"ClickTime", std::to_string(_save_data._task_update_number)}});
  SaveData(false);
}

}  // namespace muster
