/*
 * Checks that leaving the game goes to the channel platform's own exit dialog when it has one, and
 * that nothing is called otherwise. Launch installs a desktop host whose platform answers
 * hasExitGame as the test wishes and counts the calls of exitGame.
 */
#include "engine/scene/scenes.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

class FacadeExitTest : public PublisherTest {
 protected:
  /// A channel platform with an exit dialog of its own, or without one.
  void Launch(bool ownExitDialog) {
    auto host = std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide", .channel = "wembo"});
    // The platform's answers are defined before Install, which takes the host over by move.
    auto* platform = dynamic_cast<HostProxy*>(host->Class(DesktopHost::kPlatformClass).get());
    platform->Define("hasExitGame", [ownExitDialog] { return ownExitDialog; });
    platform->Define("exitGame", [this] { ++exits_; });
    Host::Install(std::move(host));
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("Saves");
    scenes::KeepAcrossScenes(*saves);
    SdkFuc::Attach(*saves);
    StepFrames();
  }
  int exits_ = 0;
};

TEST_F(FacadeExitTest, TheChannelsExitDialogOpensOnTheNextFrame) {
  Launch(true);
  EXPECT_TRUE(SdkFuc::ChannelExitGame());
  EXPECT_EQ(exits_, 0) << "not in the frame of the call";
  StepFrames();
  EXPECT_EQ(exits_, 1);
  // Further frames must not open the dialog again: one request gives one call.
  StepFrames(3);
  EXPECT_EQ(exits_, 1);
}

TEST_F(FacadeExitTest, WithoutADialogOfItsOwnNothingIsScheduled) {
  Launch(false);
  EXPECT_FALSE(SdkFuc::ChannelExitGame());
  StepFrames(3);
  EXPECT_EQ(exits_, 0);
}

}  // namespace
}  // namespace muster
