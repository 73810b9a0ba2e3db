/*
 * Starts a guard fight, either from the lobby after a time check or straight from a separate entry
 * button. In the lobby the gate's answer arrives in StartFight, which settles how the entry is
 * paid, books it and counts it. Both ways end in LoadGuardArena, which sets the play mode and
 * loads a random arena.
 */
#include "battle/flow/hud/guard_property_text.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_data.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "menu/guard/guard_lobby_parts.h"
#include "menu/guard/guard_mode_control.h"
#include "menu/map/map_generation.h"
#include "menu/settings/reset_data.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(UIDefenseEnter);

using guard_lobby::kNoNetworkMessage;
using guard_lobby::kTrusted;

namespace {

/// The tower arenas, drawn from 1 on.
constexpr int kSceneDraws = 3;

}  // namespace

// --- The fight ----------------------------------------------------------------------------------

void GuardModeControl::OnFightButtonOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<NetworkCheck> gate = NetworkCheck::Find();
  if (!gate) return;
  gate->CheckTime(WhileAlive([this](int code, const std::string&) { StartFight(code); }));
}

void GuardModeControl::StartFight(int code) {
  // Closed before the code is looked at, so a refusal does not leave the cover up.
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
  if (code != kTrusted) {
    if (const Ref<ICloudPop> message = ICloudPop::Find())
      message->OpenLayer_New_KVT(kNoNetworkMessage);
    return;
  }
  // A second confirmation while the first start is under way spends nothing.
  if (is_begin_fight) return;
  const int state = GetFightState();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (state == kPaid) {
    // A missing profile counts as too few diamonds. The price is the one SetData worked out last,
    // the same number the button shows.
    if (!profile || profile->GetDiamondNumber() < pay_dam_number_one) {
      InadequateAnimal(2);
      return;
    }
    profile->ChangeDiamond(-pay_dam_number_one, true, true);
  } else if (state == kNone) {
    InadequateAnimal(3);
    return;
  }
  // Only kFree, kVip and kPaid get this far, so the entry is booked under the kind that was really
  // used.
  DefenseStaticHelper::Instance().SetGuardModeFightTimes(state);
  // Set only once the entry is settled, so a player short of diamonds can try again. SetData
  // clears it at the next refresh.
  is_begin_fight = true;
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<GuardPropertyText> badges = GuardPropertyText::Find()) badges->ClearBuff();
  LoadGuardArena();
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
  // The arena is already loading; a missing profile only skips the play count and its event.
  if (!profile) return;
  ++profile->_save_data.Play_DEFENSE;
  profile->SaveData(false);
  SdkFuc::LogEvent(SdkEventName::Play_DEFENSE,
                   {{"DEFENSE", fmt::format("{}", profile->_save_data.Play_DEFENSE)}});
}

void LoadGuardArena() {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    // Set before the scene is asked for, so that the arena starts with the guard mode in place.
    profile->_play_mode = PlayType::DEFENSE;
  }
  const std::string scene = UIDatamManager::GetDefenseScenesName(RandomInt(1, kSceneDraws + 1));
  if (const Ref<UIDatamManager> loader = UIDatamManager::Find()) loader->OpenLoad(scene);
}

// --- A direct entry -----------------------------------------------------------------------------

void UIDefenseEnter::Fields(FieldList& field) {
  Component::Fields(field);
  field("buttonDefense", buttonDefense);
}

void UIDefenseEnter::Awake() {
  if (buttonDefense) {
    // Drops the handlers added earlier, so a click runs this one alone, once.
    buttonDefense->on_click.Clear();
    buttonDefense->on_click.Add(this, &UIDefenseEnter::OnButtonDefenseClick);
  }
  const Ref<Object> host = scenes::FindObject("LoadJsonData");
  // Added only where the host lacks one, so a store that is already there keeps its data.
  if (host && !host->GetComponent<DefenseStageDataManage>())
    host->AddComponent<DefenseStageDataManage>();
}

void UIDefenseEnter::OnButtonDefenseClick() {
  if (const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find()) cavern->StartPlay();
  LoadGuardArena();
}

}  // namespace muster
