/*
 * Sets the look of the hell-mode switch and answers taps on it while it is locked. The lock is
 * worked out afresh from the profile's passed stages on each call, so a newly passed stage counts
 * at once.
 */
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "menu/guard/guard_lobby_parts.h"
#include "menu/guard/guard_mode_control.h"
#include "menu/settings/reset_data.h"
#include "profile/player_data_manage.h"

namespace muster {

namespace {

constexpr int kHellLockedMessage = 6;

bool HellUnlocked() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Without a profile the mode counts as locked.
  if (!profile) return false;
  const std::vector<int>& passed = profile->_save_data._past_stage_list;
  return std::find(passed.begin(), passed.end(), GuardModeControl::kHellStage) != passed.end();
}

}  // namespace

void GuardModeControl::OnOffHellChapterBtn() { SetShown(HellObject, true); }

void GuardModeControl::HellChaButtonOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  if (HellUnlocked()) return;
  if (const Ref<ICloudPop> message = ICloudPop::Find())
    message->OpenLayer_New_KVT(kHellLockedMessage);
}

void GuardModeControl::DisplayHelloChaModeButton() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  SwitchIcon(profile ? profile->_save_data.IsHard : 0);
  // An empty material takes the gray one off again.
  if (IconHell) IconHell->SetMaterial(HellUnlocked() ? Asset<Material>() : MatIconEnterGray);
}

// Icon and label show the mode a tap leads to, not the current one: index 1 means hard is on, so
// the normal mode is offered.
void GuardModeControl::SwitchIcon(int index) {
  if (IconHell) {
    IconHell->SetSprite(index == 1 ? CommonIcon : HellIcon);
    IconHell->SetNativeSize();
  }
  SetText(HellModeText, UiText(index == 1 ? "普通模式" : "地狱模式"));
}

}  // namespace muster
