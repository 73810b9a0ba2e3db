/*
 * Checks the popup that stops the fight to explain a kind of monster, and the colouring of its key
 * words. ShowThisLayer opens it or queues the kind while another is being explained;
 * CloseThisLayer brings up the next kind or lets time run again. The player's config remembers
 * which kinds were explained, so the save managers are created before the stage and the HUD.
 */
#include "battle/flow/hud/shield_pop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/stage_data_manage.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

TEST(ShieldPopText, EverySecondPartOfTheDescriptionIsColoured) {
  // The text is split at the percent signs and every second part is coloured; the signs themselves
  // disappear.
  EXPECT_EQ(ColourKeyWords("Keep %away% from it", "DC340E"),
            "Keep <color=#DC340E>away</color> from it");
  EXPECT_EQ(ColourKeyWords("a%b%c%d%e", "DC340E"),
            "a<color=#DC340E>b</color>c<color=#DC340E>d</color>e");
  EXPECT_EQ(ColourKeyWords("plain", "DC340E"), "plain");
}

class ShieldPopTest : public EngineTest {
 protected:
  ShieldPopTest() {
    const Ref<Object> managers = Object::Create("LoadJsonData");
    managers->AddComponent<WriteReadDJsonData>();
    config_ = managers->AddComponent<PlayerConfig>().get();
    managers->AddComponent<PlayerDataManage>();
    Build(R"({"name": "Stage", "StageDataManage": {}})");
    StepFrames();
    GamingUI::Instance().InitGameUI();
    pop_ = ShieldPop::Find().get();
  }
  std::string Title() const { return pop_->title->text(); }
  /// Lets the closing animation run to its end, which hands the fight back.
  void Close() {
    pop_->CloseThisLayer();
    // Frames, not game seconds, because the popup holds the time scale at zero while it closes.
    StepFrames(30);
  }

  PlayerConfig* config_ = nullptr;
  ShieldPop* pop_ = nullptr;
};

TEST_F(ShieldPopTest, ANewKindStopsTheFightIsExplainedAndIsNeverExplainedAgain) {
  pop_->ShowThisLayer(1025);
  // The popup opens on real time while the fight stands still.
  StepFrames(30);
  EXPECT_TRUE(pop_->showing());
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_EQ(Title(), "Spitter");
  EXPECT_NE(pop_->desText->text().find("<color=#DC340E>"), std::string::npos);
  EXPECT_EQ(pop_->desImage->sprite(), pop_->sp2);
  // The kind is recorded as soon as its popup is open, not when it is closed.
  EXPECT_TRUE(config_->BossGuideShown(1025));

  OffscreenContext context;
  Renderer renderer;
  // The picture is saved for a person to look at and is compared with nothing. MUSTER_PICTURES
  // chooses the folder; without it a pictures folder beside the resources is used.
  const char* folder = std::getenv("MUSTER_PICTURES");
  renderer.Capture(720, 1280).SavePng(
      std::filesystem::path(
          folder ? folder : World::Current().options().resourceFolder.parent_path() / "pictures") /
      "first_encounter_tip.png");

  Close();
  EXPECT_FALSE(pop_->showing());
  EXPECT_EQ(Time::scale(), 1);
  pop_->ShowThisLayer(1025);
  EXPECT_FALSE(pop_->showing());
}

TEST_F(ShieldPopTest, KindsMetTogetherAreExplainedOneAfterAnother) {
  pop_->ShowThisLayer(1028);
  pop_->ShowThisLayer(1031);
  EXPECT_EQ(Title(), "Leaper");
  // The waiting kind is not yet marked as explained; that happens only when its own turn comes.
  EXPECT_FALSE(config_->BossGuideShown(1031));
  Close();
  EXPECT_TRUE(pop_->showing());
  EXPECT_EQ(Title(), "Bomber");
  EXPECT_TRUE(config_->BossGuideShown(1031));
  Close();
  EXPECT_FALSE(pop_->showing());
  EXPECT_TRUE(pop_->mosterIDList.empty());
}

TEST_F(ShieldPopTest, TheShieldBearersStageExplainsItEveryTime) {
  pop_->ShowThisLayer();
  EXPECT_TRUE(pop_->showing());
  EXPECT_EQ(pop_->desImage->sprite(), pop_->sp1);
  // Called without a kind, the popup leaves no record, which is why it opens again below.
  EXPECT_FALSE(config_->BossGuideShown(ShieldPop::kShieldKind));
  Close();
  pop_->ShowThisLayer();
  EXPECT_TRUE(pop_->showing());
}

}  // namespace
}  // namespace muster
