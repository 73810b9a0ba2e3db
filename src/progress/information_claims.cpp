// The information tab's claims, and how what they paid travels on screen.
#include "core/sound/sound_manager.h"
#include "core/ui/ui_data.h"
#include "engine/ui/controls/button.h"
#include "menu/layer_controler.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/fly_ins.h"
#include "progress/information_controler.h"
#include "progress/new_role_popups.h"
#include "progress/progress_rules.h"
#include "progress/task_data_manage.h"

namespace muster {

namespace rules = progress_rules;
using namespace information;

// The reward level is read first because rules::ClaimMark may advance it, and the rewards must
// still be looked up under the level they were earned at. A mark of another level, such as a later
// one tapped in the detailed view, is turned away here.
void InformationControler::ClaimMark(LevelReward& mark) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  const int levelBefore = profile->_save_data._reward_level;
  if (mark.level() != levelBefore || !rules::ClaimMark(*profile, mark.pro())) return;
  const bool levelUp = profile->_save_data._reward_level != levelBefore;
  const std::vector<RewardData> rewards = MarkRewards(levelBefore, mark.pro());
  const bool handedOver = Present(mark.object(), rewards, true, levelUp);
  // When a popup has taken over a level-up, neither branch runs and the track is left to that
  // popup. Otherwise a level-up slides the tracks, and a plain claim redraws them at once.
  if (levelUp && !handedOver) {
    // The second track must be filled and parked before the slide starts, since RewardUpLevelAnim
    // just moves it.
    SetAniInformationData();
    RewardUpLevelAnim();
  } else if (!levelUp) {
    SetInformationData();
  }
  // A level-up does not redraw the page straight away, so an open detailed view is refilled here.
  if (is_showDetailedLayer) FillDetailed();
}

void InformationControler::ClaimTask(TastUnit& row) {
  const Ref<TaskDataManage> tasks = TaskDataManage::Find();
  if (!tasks) return;
  const std::vector<RewardData> rewards = rules::ClaimTask(*tasks, row.index());
  if (rewards.empty()) return;
  PlaySound(EffectSoundType::奖励小弹窗);
  // The flights must leave before SetTaskData, which clears the rows, this one included.
  Present(row.claim_button ? *row.claim_button : row.object(), rewards, false, false);
  SetTaskData(false, true);
  SetInformationData();
}

void InformationControler::ClaimAchievement(AchievementUnit& row) {
  const Ref<AchievementManager> achievements = AchievementManager::Find();
  if (!achievements) return;
  const std::vector<RewardData> rewards =
      rules::ClaimAchievement(*achievements, row.type(), row.target());
  if (rewards.empty()) return;
  PlaySound(EffectSoundType::奖励小弹窗);
  Present(row.claim_button ? *row.claim_button : row.object(), rewards, false, false);
  // The rebuild passes false so that the list does not pop in again after each claim.
  SetAchiveData(false);
  SetInformationData();
}

bool InformationControler::Present(const Object& from, const std::vector<RewardData>& rewards,
                                   bool trackRewards, bool levelUp) {
  const Ref<GetGoldDimondsControler> flights = GetGoldDimondsControler::Find();
  // Once a popup has been given a level-up, later rewards must not open another one. With a role
  // followed by equipment, the role popup takes the level-up and the equipment flies as a picture
  // instead.
  bool handedOver = false;
  for (const RewardData& reward : rewards) {
    int kind = reward._type;
    // Both schemes name the same goods by other numbers: speak the track's.
    if (!trackRewards) {
      switch (kind) {
        case rules::kExperience:
          // The level badge is refreshed when the spark lands. With no spark controller or no
          // level button there is no landing to wait for, so it is refreshed immediately.
          if (const Ref<ExpParticControler> sparks = ExpParticControler::Find()) {
            const Ref<LayerControler> menu = LayerControler::Find();
            if (menu && menu->levelButton)
              sparks->ShowExpParticByPosAndScale(
                  from, menu->levelButton->object(), [this] { RefreshTopLevel(); }, true);
            else
              RefreshTopLevel();
          } else {
            RefreshTopLevel();
          }
          continue;
        case rules::kGold:
          kind = kTrackGold;
          break;
        case rules::kDiamonds:
          kind = kTrackDiamonds;
          break;
        case rules::kShovels:
          kind = kTrackShovels;
          break;
        case rules::kChest:
          kind = kTrackChest;
          break;
        case rules::kRole:
          kind = kTrackRole;
          break;
        // An unmapped kind is dropped, as its number could mean different goods in the track's
        // scheme.
        default:
          continue;
      }
    }
    switch (kind) {
      case kTrackGold:
        if (flights) flights->GetGold(from, reward._number);
        break;
      case kTrackDiamonds:
        if (flights) flights->GetDimond(from, reward._number);
        break;
      case kTrackShovels:
        if (flights) flights->GetShovol(from);
        break;
      case kTrackChest:
        // For a chest the number is the picture's id, not an amount; for roles and equipment it
        // names the item.
        if (const Ref<GetChestBox> chests = GetChestBox::Find())
          chests->StartAnim(from, reward._number);
        break;
      case kTrackRole:
        if (const Ref<GetNewRole> popup = GetNewRole::Find(); popup && !handedOver) {
          popup->ShowThisLayer(static_cast<RoleType>(reward._number), levelUp);
          handedOver = levelUp;
        }
        break;
      case kTrackEquipment: {
        const Ref<SkillEqControl> popup = SkillEqControl::Find();
        if (popup && !handedOver) {
          popup->OpenSkillEqPlane(reward._number, levelUp);
          // The popup counts as shown if is_skill_eq is set after the call; if not, control falls
          // through to the flight below.
          if (popup->is_skill_eq) {
            handedOver = levelUp;
            break;
          }
        }
        if (flights) flights->GetRoleEq(from, UIDatamManager::GetSkillEqIcon(reward._number));
        break;
      }
      case kTrackGuides:
        if (flights) flights->GetTacticalGuide(from);
        break;
      default:
        break;
    }
  }
  return handedOver;
}

void InformationControler::RefreshTopLevel() {
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->SetLevelAndPro();
}

}  // namespace muster
