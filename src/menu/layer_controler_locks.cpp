// What a lobby and the guide do to the menu's frame: a lobby slides the bars out of its way and
// back, the guide locks the bars and the map while it speaks.

#include <vector>

#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/animation/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "menu/cavern/challenge_layer.h"
#include "menu/layer_controler.h"
#include "menu/map/map_control.h"

namespace muster {
namespace {

// In the guide, the map takes touches on the first stage's tile alone.

/// How far the tab bar sinks and the top bar rises while a lobby covers the menu.
constexpr float kChallengeDrop = 200;
constexpr float kTabBarOutSeconds = 0.5f;
constexpr float kBarBackSeconds = 0.15f;
constexpr float kTopOutSeconds = 0.2f;
constexpr float kTopBackSeconds = 0.25f;
constexpr float kTopPauseIn = 0.2f;
constexpr float kTopPauseOut = 0.4f;
enum BarHome : size_t { kMarkHome, kButtonsHome, kBarHome, kBarHomes };

// A missing object counts as the origin, so RecordBarHomes can still store all three entries and
// the BarHome indices stay valid.
Vec3 LocalOf(const Ref<Object>& object) { return object ? object->local_position() : Vec3(0); }

}  // namespace

// Locks or frees the five tabs, the top bar's buttons and the cavern's entry together. The tabs
// change only in whether their images catch touches, while the others also change whether they are
// interactable. Every reference is optional, and a missing button is passed over.
void LayerControler::SetTopButtonsOn(bool on) {
  for (const Ref<Button>& button : _buttonList)
    if (button)
      if (const Ref<Image> image = button->GetComponent<Image>()) image->SetCatchesTouches(on);
  // The cavern's entry on the map is locked with the bars.
  Ref<Button> cavern;
  if (const Ref<ChallengeLayer> lobby = ChallengeLayer::Find()) cavern = lobby->mainIconButton;
  for (const Ref<Button>& button : {levelButton, goldButton, dimondButton, setUpButton, cavern}) {
    if (!button) continue;
    if (const Ref<Image> image = button->GetComponent<Image>()) image->SetCatchesTouches(on);
    // SetChallengeButtonsOn writes this same switch on the level, gold and dimond buttons, so for
    // those three the later of the two calls decides.
    button->SetInteractable(on);
  }
}

// Stores where the bars rest, once each, because every slide below is computed from these values.
// Measuring again while a bar is lowered would make the lowered place the new home. The top bar's
// height has its own flag; the other three positions count as known once the shared list holds
// kBarHomes entries.
void LayerControler::RecordBarHomes() {
  if (TopNode && !topHomeKnown_) {
    topHomeY_ = TopNode->local_position().y;
    topHomeKnown_ = true;
  }
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui || ui->DownFiveButtonImagePosList.size() >= kBarHomes) return;
  // The order must match BarHome: mark, buttons, bar.
  ui->DownFiveButtonImagePosList = {
      LocalOf(_maskImage ? Ref<Object>(&_maskImage->object()) : Ref<Object>()),
      LocalOf(fiveButtonNode),
      LocalOf(fiveButtonBg ? Ref<Object>(&fiveButtonBg->object()) : Ref<Object>())};
}

void LayerControler::SetChallengeButtonsOn(bool on) {
  for (const Ref<Button>& button : {levelButton, goldButton, dimondButton})
    if (button) button->SetInteractable(on);
}

// The homes are recorded before any tween starts. The flag, the button lock and the closing of the
// begin panel happen even when no homes are available; only the slide is skipped then.
void LayerControler::InChallengeLayer() {
  RecordBarHomes();
  inChallenge_ = true;
  SetChallengeButtonsOn(false);
  if (const Ref<MapControl> map = MapControl::Find()) map->CloseBeginPlane();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui || ui->DownFiveButtonImagePosList.size() < kBarHomes) return;
  const std::vector<Vec3>& home = ui->DownFiveButtonImagePosList;
  // The tab bar's parts end kChallengeDrop below their homes, so a home at y 100 gives a target of
  // -100, and they stay there until OutChanllengeLayer.
  Sequence sequence(this);
  if (fiveButtonNode)
    sequence.Append(
        TweenLocalY(fiveButtonNode, home[kButtonsHome].y - kChallengeDrop, kTabBarOutSeconds));
  if (fiveButtonBg)
    sequence.Join(TweenLocalY(fiveButtonBg, home[kBarHome].y - kChallengeDrop, kTabBarOutSeconds));
  if (_maskImage)
    sequence.Join(TweenLocalY(_maskImage, home[kMarkHome].y - kChallengeDrop, kBarBackSeconds));
  if (!TopNode) return;
  // The top bar leaves only for a moment: it rises by kChallengeDrop, pauses and returns to
  // topHomeY_, while the tab bar stays down.
  sequence.Join(TweenLocalY(TopNode, topHomeY_ + kChallengeDrop, kTopOutSeconds))
      .AppendInterval(kTopPauseIn)
      .Append(TweenLocalY(TopNode, topHomeY_, kTopBackSeconds));
}

// Brings the bars back to the recorded homes, so it does nothing before RecordBarHomes has filled
// the list.
void LayerControler::OutChanllengeLayer() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui || ui->DownFiveButtonImagePosList.size() < kBarHomes) return;
  inChallenge_ = false;
  SetChallengeButtonsOn(true);
  const std::vector<Vec3>& home = ui->DownFiveButtonImagePosList;
  // The buttons and the mark are first put at the lowered place, so their return starts from there
  // however far the slide out had got. The mark keeps its present x and only its height is reset.
  if (fiveButtonNode)
    fiveButtonNode->SetLocalPosition(
        {home[kButtonsHome].x, home[kButtonsHome].y - kChallengeDrop, 0});
  if (_maskImage) {
    const Vec3 at = _maskImage->object().local_position();
    _maskImage->object().SetLocalPosition({at.x, home[kMarkHome].y - kChallengeDrop, 0});
  }
  Sequence sequence(this);
  if (TopNode) sequence.Append(TweenLocalY(TopNode, topHomeY_ + kChallengeDrop, kTopOutSeconds));
  // The map is looked up when the callback runs, after the pause, not when the sequence is built.
  // The begin panel therefore opens before the bars start back.
  sequence.AppendInterval(kTopPauseOut).AppendCallback([] {
    if (const Ref<MapControl> map = MapControl::Find()) map->OpenBeginPlane();
  });
  if (TopNode) sequence.Append(TweenLocalY(TopNode, topHomeY_, kTopBackSeconds));
  if (fiveButtonNode)
    sequence.Join(TweenLocalY(fiveButtonNode, home[kButtonsHome].y, kBarBackSeconds));
  if (fiveButtonBg) sequence.Join(TweenLocalY(fiveButtonBg, home[kBarHome].y, kBarBackSeconds));
  if (_maskImage) sequence.Join(TweenLocalY(_maskImage, home[kMarkHome].y, kBarBackSeconds));
}

void LayerControler::SetDownFiveButton(bool _value) {
  for (const Ref<Button>& button : _buttonList)
    if (button)
      if (const Ref<Image> image = button->GetComponent<Image>()) image->SetCatchesTouches(_value);
}

// Frees one tab after CloseAllButton. Giving the image its touches back is enough, since the lock
// changes nothing else on a tab.
void LayerControler::OpenInformationButton() {
  if (_buttonList.empty() || !_buttonList[kInformationTab]) return;
  if (const Ref<Image> image = _buttonList[kInformationTab]->GetComponent<Image>())
    image->SetCatchesTouches(true);
}

void LayerControler::OpenMapOneShovelButton() {
  if (const Ref<MapControl> map = MapControl::Find())
    map->MapPlaneClickControl(MapControl::kOnlyOneStage, kFirstStage);
}

// Passing true for mapButton locks the map as well; false leaves the map as it was.
void LayerControler::CloseAllButton(bool mapButton) {
  SetTopButtonsOn(false);
  if (const Ref<MapControl> map = MapControl::Find(); map && mapButton)
    map->MapPlaneClickControl(MapControl::kLocked, kFirstStage);
}

// Takes no flag: it unlocks the map even if CloseAllButton was called without locking it.
void LayerControler::OpenAllButton() {
  SetTopButtonsOn(true);
  if (const Ref<MapControl> map = MapControl::Find())
    map->MapPlaneClickControl(MapControl::kUnlocked, kFirstStage);
}

}  // namespace muster
