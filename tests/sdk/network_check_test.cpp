#include "sdk/network_check.h"

#include "engine/scene/templates.h"
#include "sdk/screens/waiting_cover.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class NetworkCheckTest : public EngineTest {};

TEST_F(NetworkCheckTest, TheClaimGateAnswersAtOnceWithTheConnectingCoverOpen) {
  Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.deviceId = "gate"}));
  Instantiate("UI/WaitingCover");
  const Ref<NetworkCheck> check = Object::Create("Network")->AddComponent<NetworkCheck>();
  StepFrames();
  std::vector<std::pair<int, std::string>> answers;
  check->CheckTime([&answers](int code, const std::string& text) {
    EXPECT_TRUE(ADLoading::Instance().waiting());
    answers.emplace_back(code, text);
  });
  EXPECT_EQ(answers, (std::vector<std::pair<int, std::string>>{{1, "successd"}}));
  EXPECT_TRUE(check->PingNetAddress());
  EXPECT_FALSE(check->GetbsyncDataWithCloud());
}

}  // namespace
}  // namespace muster
