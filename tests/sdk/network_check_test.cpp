/*
 * Checks the claim gate of the network component, and how it fetches the cloud archive after a
 * login and repeats a failed fetch. A dropping transport counts the archive requests while time is
 * stepped, so the count tells when each try was made.
 */
#include "sdk/network_check.h"

#include "engine/scene/templates.h"
#include "sdk/screens/waiting_cover.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

class NetworkCheckTest : public EngineTest {};

TEST_F(NetworkCheckTest, TheClaimGateAnswersAtOnceWithTheConnectingCoverOpen) {
  Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.deviceId = "gate"}));
  // The callback below reads ADLoading::Instance(), so the cover has to be in the world before the
  // claim is made.
  Instantiate("UI/WaitingCover");
  const Ref<NetworkCheck> check = Object::Create("Network")->AddComponent<NetworkCheck>();
  StepFrames();
  std::vector<std::pair<int, std::string>> answers;
  check->CheckTime([&answers](int code, const std::string& text) {
    EXPECT_TRUE(ADLoading::Instance().waiting());
    answers.emplace_back(code, text);
  });
  // No frame is stepped after CheckTime, so the answer must have come within the call, and only
  // once.
  EXPECT_EQ(answers, (std::vector<std::pair<int, std::string>>{{1, "successd"}}));
  EXPECT_TRUE(check->PingNetAddress());
  EXPECT_FALSE(check->GetbsyncDataWithCloud());
}

/// A network that drops every request and counts the archive downloads among them.
class DroppingTransport : public HttpTransport {
 public:
  explicit DroppingTransport(int& downloads) : downloads_(downloads) {}
  void Begin(const std::shared_ptr<HttpExchange>& exchange) override {
    // Counted when the request begins, not when it fails in a later Pump.
    if (exchange->request.url.ends_with("/api/User/Sync")) ++downloads_;
    waiting_.push_back(exchange);
  }
  void Pump() override {
    for (const auto& exchange : waiting_) exchange->Fail("the connection dropped");
    waiting_.clear();
  }

 private:
  int& downloads_;
  std::vector<std::shared_ptr<HttpExchange>> waiting_;
};

class CloudDownloadTest : public PublisherTest {
 protected:
  CloudDownloadTest() {
    Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.deviceId = "cloud"}));
  }
};

TEST_F(CloudDownloadTest, FailedDownloadsAreTriedTenTimesEightSecondsApart) {
  // The login needs a transport that answers, so the dropping one goes in only afterwards.
  LogIn();
  int downloads = 0;
  http::SetTransport(std::make_unique<DroppingTransport>(downloads));
  const Ref<NetworkCheck> check = Object::Create("Network")->AddComponent<NetworkCheck>();
  check->LoadDataFormCloud_Time();
  // The steps add up to 9.9, 10.1, 17.9 and 18.3 seconds, closing in on tries due at about 10 and
  // 18.
  StepSeconds(9.9f);
  EXPECT_EQ(downloads, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(downloads, 1) << "the first try comes ten seconds after the hand-over";
  StepSeconds(7.8f);
  EXPECT_EQ(downloads, 1);
  StepSeconds(0.4f);
  EXPECT_EQ(downloads, 2) << "a retry eight seconds after a failure";
  // Nine retries eight seconds apart end at about 82 seconds, well within this step.
  StepSeconds(100);
  EXPECT_EQ(downloads, 10) << "ten tries in a run at most";
  // Once the run is used up, a direct call sends no request either.
  check->LoadDataFormCloud();
  StepFrames(3);
  EXPECT_EQ(downloads, 10);
  EXPECT_FALSE(check->GetbsyncDataWithCloud());
}

TEST_F(CloudDownloadTest, AnAccountWithoutACloudSaveAllowsUploads) {
  LogIn();
  const Ref<NetworkCheck> check = Object::Create("Network")->AddComponent<NetworkCheck>();
  check->LoadDataFormCloud_Time();
  // Takes in the ten seconds before the first try and leaves one for the answer.
  StepSeconds(11);
  EXPECT_TRUE(check->GetbsyncDataWithCloud());
}

}  // namespace
}  // namespace muster
