// The cavern lobby's ways on: the difficulty climbing after a win, and its buttons (ranking,
// exchange, the ad for one more play and the fight).
#include "menu/cavern/challenge_layer.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/stage_tables.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/platform/host.h"
#include "engine/render/material.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/cavern/challenge_pop_up.h"
#include "menu/cavern/chllenge_change_unit.h"
#include "menu/layer_controler.h"
#include "menu/map/map_generation.h"
#include "menu/map/open_challenge_pop.h"
#include "menu/settings/reset_data.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "offers/gift_package_data_manager.h"
#include "offers/shovel_gift_manager.h"
#include "offers/windows/package_popup.h"
#include "profile/player_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/screens/h5_mask.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {
namespace {

constexpr int kTrusted = 1;
// The one answer to the ad that earns the extra play; any other code is treated as a failure.
constexpr int kWatched = 1;
constexpr int kNoNetworkMessage = 1;
constexpr int kAdCover = 0;
constexpr std::string_view kAdName = "Epic Challenge Extra";
constexpr int kScenePlaces = 3;
constexpr int kSceneVariants = 4;

// Looked up afresh at each use, and possibly empty, so callers test it.
Ref<CavernStageDataManage> Store() { return CavernStageDataManage::Find(); }

}  // namespace

// --- The difficulty climbing --------------------------------------------------------------------

void ChallengeLayer::UpLevel() {
  // Shows the step from the old difficulty to the new one. The store already holds the new number:
  // with 5 stored, the old text reads 4 and the incoming one 5.
  const Ref<CavernStageDataManage> store = Store();
  if (!store) return;
  const int difficulty = store->_save_data._difficulty;
  // Both numbers stand where the layout put them until the first climb.
  if (!restsTaken_ && difficultText && difficultTextAnim) {
    // Taken once and kept, because the climb itself moves both numbers; a reading during a later
    // climb could record a place in mid-movement.
    numberRest_ = difficultText->object().local_position();
    incomingRest_ = difficultTextAnim->object().local_position();
    restsTaken_ = true;
  }
  if (difficultText) difficultText->SetText(fmt::format("{}", difficulty - 1));
  if (difficultTextAnim) difficultTextAnim->SetText(fmt::format("{}", difficulty));
  if (difficultTextAnim) difficultTextAnim->object().SetActive(true);
  // This path returns without calling LevelUpEvent, which holds the tidying up that the drop below
  // asks for at its end.
  if (anim) {
    anim->SetEnabled(true);
    anim->Play("DifficultLevelUp");
    return;
  }
  // Without a clip of its own the new number drops in over the old one.
  if (!difficultText || !difficultTextAnim) return LevelUpEvent();
  constexpr float kDrop = 0.4f;
  // Both texts exist past the check above, so the rest positions have been taken by now.
  const Ref<Object> old(&difficultText->object());
  const Ref<Object> incoming(&difficultTextAnim->object());
  constexpr float kFallBelow = 125;
  // The steps run one after the other. With a rest height of 300, the old number falls to 175,
  // then the new one moves to 300, the place just left, and only then is the climb closed.
  Sequence(incoming)
      .Append(TweenLocalY(old, numberRest_.y - kFallBelow, kDrop))
      .Append(TweenLocalY(incoming, numberRest_.y, kDrop).SetEase(Ease::OutBack))
      .AppendCallback([self = Ref<ChallengeLayer>(this)] {
        // The callback runs long after UpLevel has returned, so the layer is tested before it is
        // used.
        if (self) self->LevelUpEvent();
      });
}

// Closes the climb by handing the new number to the main text: that text goes back to its rest
// place with the stored difficulty, and the incoming one is put back and hidden. The next climb
// thus starts from the same arrangement.
void ChallengeLayer::LevelUpEvent() {
  if (anim) {
    anim->Play("None");
    anim->SetEnabled(false);
  }
  // Without recorded rest places there is nothing to go back to, as when one of the texts was
  // missing in UpLevel.
  if (difficultText && restsTaken_) {
    difficultText->object().SetLocalPosition(numberRest_);
    difficultText->SetColor(kWhite);
  }
  if (difficultTextAnim) {
    if (restsTaken_) difficultTextAnim->object().SetLocalPosition(incomingRest_);
    difficultTextAnim->SetColor(kWhite);
    difficultTextAnim->object().SetActive(false);
  }
  if (const Ref<CavernStageDataManage> store = Store()) {
    if (difficultText) difficultText->SetText(fmt::format("{}", store->_save_data._difficulty));
    store->is_difficultUp = false;
  }
  // Reached even without a store or texts, so the sweep follows in those cases as well.
  Invoke(&ChallengeLayer::StartSweep, kSweepDelay);
}

// --- Buttons ------------------------------------------------------------------------------------

void ChallengeLayer::OnRankingButton() {
  PlaySound(EffectSoundType::按钮_大);
  // The mask goes up before the leaderboard is asked for, and a missing mask does not hold the
  // leaderboard back.
  if (SdkFuc::IsChiese() && SdkFuc::GetPlatform() == Platform::Android) {
    if (const Ref<H5Mask> mask = H5Mask::Find()) mask->Open();
  }
  SdkFuc::ShowLeaderboard(SdkLeaderboard::Infinite_Mode);
}

void ChallengeLayer::OnchangeButton() {
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<ChallengePopUp> popup = ChallengePopUp::Find()) popup->OpenLayer();
}

void ChallengeLayer::ADShow() {
  PlaySound(EffectSoundType::按钮_大);
  // The ad is for a player with no plays left; with one in hand the press only makes its sound.
  if (PlaysLeft() > 0) return;
  // The cover opens before the ad is requested, and AdWatched then closes it or turns it into the
  // notice.
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(kAdCover);
  SdkFuc::ClickAd(std::string(kAdName),
                  WhileAlive([this](int code, const std::string&) { AdWatched(code); }));
}

void ChallengeLayer::AdWatched(int code) {
  const Ref<ADLoading> cover = ADLoading::Find();
  if (code != kWatched) {
    // The cover turns into the failure notice, which the player dismisses.
    if (cover) cover->OpenADLoadFailed(kAdCover);
    return;
  }
  if (const Ref<CavernStageDataManage> store = Store()) {
    // The play and the flag are entered before the layer is refreshed and the store saved, so both
    // of those work from the new values.
    store->AddTime();
    store->_save_data._isshowad = true;
    SetData(false, false);
    store->SaveData(false);
  }
  if (cover) cover->CloseADLoading();
}

// Spends nothing itself. It asks for the check, and StartFight does the spending once an answer
// has come; without a checker no fight starts.
void ChallengeLayer::OnFightButton() {
  PlaySound(EffectSoundType::按钮_大);
  if (PlaysLeft() <= 0 || fighting_) return;
  const Ref<NetworkCheck> gate = NetworkCheck::Find();
  if (!gate) return;
  gate->CheckTime(WhileAlive([this](int code, const std::string&) { StartFight(code); }));
}

// Takes the answer to the check. Whatever can refuse the start comes before `fighting_` is raised,
// so a refused start leaves the button usable and the plays untouched.
void ChallengeLayer::StartFight(int code) {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
  if (code != kTrusted) {
    if (const Ref<ICloudPop> message = ICloudPop::Find())
      message->OpenLayer_New_KVT(kNoNetworkMessage);
    return;
  }
  // The plays are tested again because the answer comes after the press, and the number seen then
  // may have changed.
  const Ref<CavernStageDataManage> store = Store();
  // A second answer while the first start is under way spends nothing.
  if (!store || fighting_ || store->_save_data._play_number <= 0) return;
  // Raised before StartPlay, and not lowered again in this method, so further presses and answers
  // are turned away.
  fighting_ = true;
  if (fightingButton) fightingButton->SetInteractable(false);
  store->StartPlay();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (profile) profile->_play_mode = PlayType::CAVERN;
  int scene = 0;
  // The store is read after StartPlay, so the choice follows whatever state that call leaves. An
  // endless run draws its place and variant at random; otherwise the stage table decides by
  // difficulty and level.
  if (store->_save_data._is_open_endless) {
    scene = EndlessScene(RandomInt(1, kScenePlaces + 1), RandomInt(1, kSceneVariants + 1));
  } else {
    scene = ReadCavernStageData::Instance()
                .GetDataByLevel(store->_save_data._difficulty, store->_save_data._level)
                .Type;
  }
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // The cast checks nothing, so both branches above must give a number that PlayScene knows.
  if (ui) ui->OpenLoad(UIDatamManager::GetScenesName(static_cast<PlayScene>(scene)));
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
  if (ui) {
    ui->ShowChallenge = true;
    ui->Last_Select_Map.scence_pattern = PlayType::CAVERN;
  }
  // Without a profile the fight still loads; only the count and the event are left out.
  if (!profile) return;
  // Counted first, so the save and the event carry the same total: a fourth start is saved as 4
  // and logged as "4".
  ++profile->_save_data.Play_Cavern;
  profile->SaveData(false);
  SdkFuc::LogEvent(SdkEventName::Play_Cavern,
                   {{"Cavern", fmt::format("{}", profile->_save_data.Play_Cavern)}});
}

}  // namespace muster
