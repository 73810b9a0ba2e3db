/*
 * Hands out the guard mode's rewards: the return for a past season, the weekly claim and the
 * rewards for ranks gained. The first and last go through the reward popup and are marked as
 * received by its callback; the weekly one waits for the time check, is marked first and then
 * paid. The rank rows give the kind, id and amount of the weekly and rank rewards. SetUIW, at the
 * end, settles how a reward's icon sits in its frame.
 */
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/image.h"
#include "menu/guard/guard_lobby_parts.h"
#include "menu/guard/guard_mode_control.h"
#include "menu/settings/reset_data.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "progress/reward_popups.h"
#include "sdk/network_check.h"
#include "sdk/screens/waiting_cover.h"

namespace muster {

using guard_lobby::kNoNetworkMessage;
using guard_lobby::kTrusted;

// --- The season's return ------------------------------------------------------------------------

void GuardModeControl::OpenSeasonReturn() {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  const Ref<GeneralRewardPopUp> popup = GeneralRewardPopUp::Find();
  // A lastLayer of zero or less means there is no season to pay back.
  if (!store || !popup || store->lastLayer <= 0) return;
  popup->OpenPlane(
      UiText("赛季奖励"), store->LayerReturnReward(),
      [] { DefenseStaticHelper::Instance().SetLastReceiveReward(); }, true);
}

// --- The weekly claim ---------------------------------------------------------------------------

void GuardModeControl::ReceiveOnClick() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<NetworkCheck> gate = NetworkCheck::Find();
  if (!gate) return;
  gate->CheckTime(WhileAlive([this](int code, const std::string&) { ClaimWeekly(code); }));
}

void GuardModeControl::ClaimWeekly(int code) {
  // Comes first, so that both the refusal and the early exits below leave the cover closed.
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
  if (code != kTrusted) {
    if (const Ref<ICloudPop> message = ICloudPop::Find())
      message->OpenLayer_New_KVT(kNoNetworkMessage);
    return;
  }
  if (DefenseStaticHelper::GetWeeklyReward() != DefenseStaticHelper::StateWeekReward::CanReward) {
    InadequateAnimal(0);
    return;
  }
  if (const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find()) {
    // The second test goes by the date of the last claim. A player who never claimed has an empty
    // time, which ClaimedToday reads as 1 January 1970, so the first claim passes.
    if (ClaimedToday(store->_save_data.lastRewardedTime)) {
      InadequateAnimal(0);
      return;
    }
  }
  // Copied because SetData below resets now_mili_rank_data and looks it up again; the reward paid
  // is the one for the rank held at the claim.
  const std::optional<MilitaryRankData> row = now_mili_rank_data;
  // Marked before SetData, which reads the weekly state again to label the claim button.
  DefenseStaticHelper::SetWeeklyReward();
  SetData();
  if (!row || row->listRewardWeek.empty()) return;
  const ThreeIntValueClass& reward = row->listRewardWeek.front();
  // The icon only serves as the starting point of the flight. Without it the same kind, id and
  // amount are given with no picture flying.
  Image* from = nullptr;
  if (now_reward_item) {
    if (const Ref<Object> icon = now_reward_item->Find("图标"))
      from = icon->GetComponent<Image>().get();
  }
  if (from) {
    UIDatamManager::RewardAnimMove(*from, KindOfRankReward(reward.oneValue), reward.twoValue,
                                   reward.threeValue, false);
  } else {
    UIDatamManager::GetRewardInter(KindOfRankReward(reward.oneValue), reward.twoValue,
                                   reward.threeValue, false);
  }
}

// --- Rank steps ---------------------------------------------------------------------------------

void GuardModeControl::ReceiveStepReward() {
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  const int received = rules.GetLastReceiveReward();
  const int reached = rules.GetCurrCanRewardId();
  if (received == reached) return;
  std::vector<GeneralRewardStruct> rows;
  for (const MilitaryRankData& rank :
       ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData) {
    // Takes the ranks above the last received one, up to and including the one reached. With 3
    // received and 5 reached, the rewards of ranks 4 and 5 go into one list.
    if (rank.ID <= received || rank.ID > reached) continue;
    for (const ThreeIntValueClass& reward : rank.listRewardLayer) {
      GeneralRewardStruct row;
      row._type = KindOfRankReward(reward.oneValue);
      row.ID = reward.twoValue;
      row.numer = reward.threeValue;
      rows.push_back(row);
    }
  }
  const Ref<GeneralRewardPopUp> popup = GeneralRewardPopUp::Find();
  // Start offers the season's return just before calling this, so the popup may still be showing;
  // the rank rewards then give way instead of replacing its content.
  if (!popup || popup->is_open) return;
  popup->OpenPlane(
      UiText("Text_DefendRoleLevelUP"), rows,
      [] { DefenseStaticHelper::Instance().SetLastReceiveReward(); }, false);
}

// --- How a rank reward's icon sits ------------------------------------------------------------

void SetUIW(Image& icon, AllResouresIcon kind) {
  Object& object = icon.object();
  // Works from the sprite the icon already has, so the caller sets the sprite first, as
  // UpRewardItem does.
  icon.SetNativeSize();
  object.SetLocalScale(0.6f);
  // A kind without a scale of its own keeps the 0.6 set above: Role stays at 0.6, while Box goes
  // down to 0.3. A kind the switch does not list keeps its old position as well.
  const auto place = [&](Vec3 at, std::optional<float> scale) {
    object.SetLocalPosition(at);
    if (scale) object.SetLocalScale(*scale);
  };
  switch (kind) {
    case AllResouresIcon::Diamond:
    case AllResouresIcon::Gold:
      place({0, 14, 0}, 0.7f);
      break;
    case AllResouresIcon::Mattock:
    case AllResouresIcon::TacGuide:
      place({-4, 14.5f, 0}, 0.7f);
      break;
    case AllResouresIcon::Box:
      place({8, 15, 0}, 0.3f);
      break;
    case AllResouresIcon::Role:
    case AllResouresIcon::RoleFrag:
      place({0, 8, 0}, std::nullopt);
      break;
    case AllResouresIcon::RoleEq:
      place({0, 14, 0}, std::nullopt);
      break;
    case AllResouresIcon::Vip:
      place({0, 0, 0}, 0.35f);
      break;
    case AllResouresIcon::GiftPack1:
      place({0, 0, 0}, std::nullopt);
      break;
  }
}

}  // namespace muster
