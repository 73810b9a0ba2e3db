/*
 * Drives the cloud save popup and its waiting layer through the choice, the confirmation and the
 * results of an upload or download. The fixture loads the start scene with desktop services and
 * adds both layers. Tests press buttons by calling their handlers, then step frames or wait until
 * an answer arrives. OpenThisLayer serves both ways: 1 asks the question, and a result code shows
 * how a transfer ended.
 */
#include "sdk/screens/cloud_pop.h"

#include "core/scenes/scene_names.h"
#include "core/text/text_table.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/api/kestrow_login_manager.h"
#include "sdk/sdk_facade.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class CloudScreensTest : public EngineTest {
 protected:
  // The services are installed before the start scene loads, so that they are in place for
  // whatever the scene starts. The layers come after the load and get two frames of their own
  // before a test uses them.
  CloudScreensTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
    Instantiate("UI/CloudPop");
    Instantiate("UI/CloudLoading");
    StepFrames(2);
  }

  static CloudPop& Pop() { return CloudPop::Instance(); }
  // Asks for activity in the hierarchy, so a button under a hidden panel counts as not shown, and
  // so does a missing one.
  static bool Shown(const Ref<Button>& button) {
    return button && button->object().active_in_hierarchy();
  }
  static std::string Body() { return Pop().des->text(); }
};

TEST_F(CloudScreensTest, TheSettingsOpenTheChoiceAndAResultLeavesOnlyTheRestartAfterARestore) {
  Pop().OpenThisLayer(1);
  StepFrames(30);
  EXPECT_TRUE(Pop().is_open());
  EXPECT_EQ(Body(), UiText("CloudChoose"));
  EXPECT_TRUE(Shown(Pop().cloudUpButton) && Shown(Pop().cloudDownButton) &&
              Shown(Pop().closeButton));
  EXPECT_FALSE(Shown(Pop().restartButton));
  // Results that are not the restore leave the choice open; an unknown one keeps the question.
  const std::pair<int, std::string_view> results[] = {{kCloudDownloadFailed, "CloudFail"},
                                                      {kCloudUploaded, "CloudUpFinish"},
                                                      {kCloudUploadFailed, "CloudUpFail"},
                                                      {9, "CloudChoose"}};
  // The popup is not closed between the rounds. As 9 comes right after a failed upload, it also
  // shows that the text returns to the question and does not keep the last result.
  for (const auto& [result, key] : results) {
    Pop().OpenThisLayer(result);
    EXPECT_EQ(Body(), UiText(key)) << result;
    EXPECT_TRUE(Shown(Pop().closeButton)) << result;
    EXPECT_FALSE(Shown(Pop().restartButton)) << result;
  }
  Pop().OpenThisLayer(kCloudDownloaded);
  EXPECT_EQ(Body(), UiText("CloudFinish"));
  EXPECT_TRUE(Shown(Pop().restartButton));
  // None of the three may show: after a restore, restarting is the only way on.
  EXPECT_FALSE(Shown(Pop().cloudUpButton) || Shown(Pop().cloudDownButton) ||
               Shown(Pop().closeButton));
}

TEST_F(CloudScreensTest, ConfirmingWithNothingChosenOnlyHidesTheQuestion) {
  Pop().OpenThisLayer(1);
  StepFrames(30);
  Pop().OnCloudUpButton();
  EXPECT_TRUE(Pop().CloudTwoPanel->active_self());
  EXPECT_EQ(Pop().CloudConfirmText2->text(), UiText("CloudConfirmTextUP"));
  Pop().buttonCloudCancel2_F();
  EXPECT_EQ(Pop().CurChooseType, 0);
  // Cancelling has cleared the choice, so the panel is shown by hand to reach a confirmation with
  // CurChooseType 0. That must hide the panel without starting a transfer, hence no waiting layer.
  Pop().CloudTwoPanel->SetActive(true);
  Pop().buttonCloudConfirm2_F();
  StepFrames(30);
  EXPECT_FALSE(Pop().CloudTwoPanel->active_self());
  EXPECT_FALSE(CloudLoading::Instance().is_open());
}

// Overseas, an upload waits for the run's first download; before it, the answer is a failure,
// which the popup shows once the waiting layer has closed.
TEST_F(CloudScreensTest, AFailedUploadIsShownAsOneAndTheWaitEnds) {
  Pop().OpenThisLayer(1);
  StepFrames(30);
  Pop().OnCloudUpButton();
  Pop().buttonCloudConfirm2_F();
  StepFrames(2);
  EXPECT_TRUE(CloudLoading::Instance().is_open());
  EXPECT_EQ(CloudLoading::Instance().loading->text(), UiText("LOADING"));
  ASSERT_TRUE(StepUntil([] { return Body() == UiText("CloudUpFail"); }, 10));
  StepFrames(30);
  EXPECT_FALSE(CloudLoading::Instance().is_open());
  EXPECT_FALSE(Pop().CloudTwoPanel->active_self());
  // The choice is cleared after a failure too, so a later confirmation does not repeat the upload
  // by itself.
  EXPECT_EQ(Pop().CurChooseType, 0);
}

// The upload button pressed while an automatic upload is on its way sends nothing more, but
// its answer still closes the waiting layer and shows the failed upload.
TEST_F(CloudScreensTest, TheUploadButtonDuringAnAutomaticUploadEndsItsWaitWithAFailure) {
  ASSERT_TRUE(StepUntil([] { return KestrowLoginManager::HasToken(); }, 10));
  // As at every start: the cloud's copy first, which tells the archive's version.
  std::optional<int> fetched;
  // The callback writes to a local variable by reference, so the test has to wait for the answer
  // before it goes on.
  SdkFuc::LoadFromCloud([&](int code, const std::string&) { fetched = code; });
  ASSERT_TRUE(StepUntil([&] { return fetched.has_value(); }, 10));
  ASSERT_EQ(fetched.value_or(0), kResultOk);
  Pop().OpenThisLayer(1);
  StepFrames(30);
  Pop().OnCloudUpButton();
  // Read before the automatic upload starts, as the base for the count at the end.
  const int version = KestrowLoginManager::GameServerArchiveversion();
  std::optional<int> automatic;
  SdkFuc::SaveToCloud([&](int code, const std::string&) { automatic = code; });
  // The button is pressed only once a save is known to be running; otherwise this would test an
  // ordinary upload.
  ASSERT_TRUE(SdkFuc::IsSaving());
  Pop().buttonCloudConfirm2_F();
  // No frame is stepped in between, so the refusal is answered within the button's own call.
  EXPECT_EQ(Body(), UiText("CloudUpFail"));
  StepFrames(30);
  EXPECT_FALSE(CloudLoading::Instance().is_open());
  EXPECT_FALSE(Pop().CloudTwoPanel->active_self());
  ASSERT_TRUE(StepUntil([&] { return automatic.has_value(); }, 10));
  EXPECT_EQ(automatic.value_or(0), kResultOk);
  // One accepted upload raises the version by one, so a second upload from the button would show
  // here.
  EXPECT_EQ(KestrowLoginManager::GameServerArchiveversion(), version + 1)
      << "only the automatic one went";
}

TEST_F(CloudScreensTest, FrenchSetsTheBodySmaller) {
  // French comes first, so that the German case also proves that the size goes back from 33 to 38.
  for (const auto& [language, size] : {std::pair{SystemLanguage::French, 33.0f},
                                       {SystemLanguage::German, 38.0f},
                                       {SystemLanguage::English, 38.0f}}) {
    PlayerDataManage::Instance().SetSysTemLanguageChange(language);
    Pop().GetText();
    EXPECT_EQ(Pop().des->font_size(), size) << ToInt(language);
  }
}

}  // namespace
}  // namespace muster
