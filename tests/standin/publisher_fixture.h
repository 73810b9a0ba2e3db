#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "sdk/api/kestrow_login_manager.h"
#include "sdk/sdk_settings.h"
#include "standin/in_process_transport.h"
#include "standin/local_publisher.h"
#include "support/engine_test.h"

namespace muster {

/// A world whose requests reach a local publisher in this process, and a component that runs
/// them, as the facade's does in the game.
class PublisherTest : public EngineTest {
 protected:
  struct Holder : Component {};

  PublisherTest() { Connect(); }

  /// Points the client of the running world at a local publisher.
  void Connect() {
    KestrowLoginManager::Reset();
    KestrowLoginManager::Configure("https://publisher.test", kGameId.fallback(),
                                   kGameKey.fallback(), kDesIv.fallback());
    StartPublisher();
    KestrowLoginManager::RunOn(Object::Create("Sdk")->AddComponent<Holder>());
  }
  ~PublisherTest() override { KestrowLoginManager::Reset(); }

  /// A publisher on the state file in the scratch folder, as after a restart of the server.
  void StartPublisher() {
    publisher_ = std::make_shared<LocalPublisher>(
        LocalPublisher::Options{.stateFile = scratch_ / "publisher.json",
                                .gameId = kGameId.fallback(),
                                .gameKey = kGameKey.fallback(),
                                .iv = kDesIv.fallback(),
                                .appVersion = "1.0.0",
                                .redeemCodes = {{"WELCOME", "2"}, {"BUNDLE", "9,20"}}});
    http::SetTransport(std::make_unique<InProcessTransport>(publisher_));
  }

  /// Waits for a callback that stores its answer in `slot`.
  template <class T>
  T Await(std::optional<T>& slot) {
    EXPECT_TRUE(StepUntil([&] { return slot.has_value(); }, 5)) << "no answer came";
    return slot.value_or(T{});
  }

  struct Result {
    int code = 0;
    std::string text;
  };
  /// A result callback that fills `slot`, and fails the test when it is answered twice.
  static ResultCallback Into(std::optional<Result>& slot) {
    return [&slot](int code, const std::string& text) {
      EXPECT_FALSE(slot.has_value()) << "answered twice";
      slot = Result{code, text};
    };
  }

  void LogIn(const std::string& markid = "device-1") {
    std::optional<Result> login;
    KestrowLoginManager::Login({.userID = markid}, Into(login));
    const Result result = Await(login);
    ASSERT_EQ(result.code, kResultOk) << result.text;
  }

  std::shared_ptr<LocalPublisher> publisher_;
};

}  // namespace muster
