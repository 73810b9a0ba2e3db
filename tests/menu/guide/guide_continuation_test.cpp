/*
 * Checks what happens when a guide line has been spoken to its end. Each test sets the saved
 * progress and the guide's current step, shows a finished line on the speaker panel and runs the
 * continuation, which reads those steps to choose what follows. The panel then either closes by
 * itself or waits for a tap.
 */
#include "menu/guide/guide_continuation.h"

#include <gtest/gtest.h>

#include "core/scenes/scene_names.h"
#include "core/ui/ui_data.h"
#include "engine/platform/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/guide/type_controler.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The start scene holds the profile and the guide with its speaker panel.
class GuideContinuationTest : public EngineTest {
 protected:
  GuideContinuationTest() {
    // The host is installed before the scene loads, so that the scene's objects start on it.
    Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.deviceId = "guide"}));
    scenes::Load(kStartScene);
    StepFrames(2);
  }

  PlayerSaveData& save() { return PlayerDataManage::Instance()._save_data; }
  NavalGuideControler& guide() { return NavalGuideControler::Instance(); }
  TypeControler& panel() { return TypeControler::Instance(); }

  // A line of the commander, already whole, then what its end sets off.
  void FinishLine() {
    panel().ShowSpeak(TypeControler::kCommander, "...", false);
    RunContinuation();
  }
  // Sends the tap by its action name, the way a button bound to the panel would.
  void TapMask() { SendAction(panel(), "OnMaskTap"); }
};

TEST_F(GuideContinuationTest, TheSecondBattlesLastLineEndsItselfOnlyInABattle) {
  // Both halves use the same steps and differ only in the game state, so that state alone decides
  // whether the line closes.
  save()._guideStep = 3;
  guide().GuideStep = 2;
  UIDatamManager::Instance().gameState = GameState::Waiting;
  FinishLine();
  EXPECT_TRUE(panel().showing()) << "back in the menu after a lost battle, a line stays up";
  UIDatamManager::Instance().gameState = GameState::Gaming;
  FinishLine();
  EXPECT_FALSE(panel().showing());
}

TEST_F(GuideContinuationTest, TheSquadTipIsDoneWithItsOwnLine) {
  // The track is marked done so that the line belongs to the squad tip and not to the main guide.
  save()._guideStep = NavalGuideControler::kTrackDone;
  save()._roleSelectionGuide = 1;
  guide().GuideStep = 3;
  guide().RoleSelectStep = 1;
  FinishLine();
  // The step is cleared when the line ends, but the panel stays up until the mask is tapped.
  EXPECT_EQ(guide().RoleSelectStep, 0) << "so that no later line's tap is taken for its close";
  TapMask();
  EXPECT_FALSE(panel().showing()) << "its tap closes the panel";
}

}  // namespace
}  // namespace muster
