/*
 * Checks the popup that shows one system message at a time: while it is open, a second
 * OpenLayer_New leaves the first text in place, and a new code's text appears only after
 * CloseLayer. The fixture instantiates the prefab and steps frames before the test reaches the
 * popup through Instance().
 */
#include "sdk/screens/system_message.h"

#include "core/text/text_table.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class SystemMessageTest : public EngineTest {
 protected:
  SystemMessageTest() {
    popup_ = Instantiate("UI/ChangeTimePop");
    StepFrames();
  }

  std::string Message() const {
    return popup_->Find("Window/Message")->GetComponent<Text>()->text();
  }

  Ref<Object> popup_;
};

TEST_F(SystemMessageTest, TheFirstMessageStaysUntilThePlayerClosesIt) {
  ChangeTimePop& popup = ChangeTimePop::Instance();
  popup.PlayGame();
  EXPECT_FALSE(popup.is_open()) << "closing a closed popup does nothing";
  popup.OpenLayer_New(5);
  EXPECT_TRUE(popup.is_open());
  EXPECT_EQ(Message(), UiText("CloudFetchFailed"));
  popup.OpenLayer_New(4);
  EXPECT_EQ(Message(), UiText("CloudFetchFailed"));
  popup.CloseLayer();
  // Time is stepped before the check, so closing need not be immediate.
  StepSeconds(1);
  EXPECT_FALSE(popup.is_open());
  popup.OpenLayer_New(4);
  EXPECT_EQ(Message(), UiText("LoginFailedAgain"));
}

}  // namespace
}  // namespace muster
