#include "menu/quit_pop.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/host.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The popup with its body and two buttons, on a menu that runs at full speed.
class QuitPopTest : public EngineTest {
 protected:
  QuitPopTest() {
    // The desktop has no channel dialog of its own, so the back key is the popup's.
    Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.deviceId = "quit"}));
    const Ref<Object> root = Object::Create("QuitPop");
    root->SetActive(false);  // so that it wakes with its fields set, as from its template
    const Ref<Object> body = Object::Create("Window", root);
    body->SetActive(false);
    const Ref<Image> mask = Object::Create("Mask", root)->AddComponent<Image>();
    mask->object().SetActive(false);
    pop_ = root->AddComponent<QuitPop>();
    pop_->showHideLayer = body;
    pop_->mask = mask;
    pop_->closeButton = Object::Create("Close", body)->AddComponent<Button>();
    pop_->cancleButton = Object::Create("Cancel", body)->AddComponent<Button>();
    root->SetActive(true);
    StepFrames();
  }

  void PressBack() {
    Input::Instance().QueueKey(Key::Escape, true);
    StepFrames();
    Input::Instance().QueueKey(Key::Escape, false);
    StepFrames();
  }

  Ref<QuitPop> pop_;
};

TEST_F(QuitPopTest, TheBackKeyOpensItAndTheMenuStandsStillBehindIt) {
  PressBack();
  EXPECT_TRUE(pop_->is_open());
  EXPECT_FALSE(pop_->cancleButton->interactable()) << "cancel waits for the freeze";
  StepSeconds(QuitPop::kFreezeDelay + 0.1f);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_TRUE(pop_->cancleButton->interactable());
  pop_->CloseLayer();
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(QuitPopTest, AQuickCloseLeavesTheMenuRunningAndAReopeningCanBeClosed) {
  PressBack();
  StepSeconds(0.1f);
  pop_->CloseLayer();
  StepSeconds(1);
  EXPECT_EQ(Time::scale(), 1) << "the freeze that was due must not fall after the close";
  EXPECT_FALSE(pop_->closeButton->interactable());

  PressBack();
  EXPECT_TRUE(pop_->closeButton->interactable()) << "a new opening gives the close button back";
  StepSeconds(0.1f);
  pop_->CloseLayer();
  StepSeconds(1);
  EXPECT_FALSE(pop_->is_open()) << "a close while it still grows wins";
}

}  // namespace
}  // namespace muster
