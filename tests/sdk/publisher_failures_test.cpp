#include <gtest/gtest.h>

#include "sdk/api/kestrow_login_manager.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

/// A server that answers every request with the same reply text and status.
class FixedReplyTransport : public HttpTransport {
 public:
  explicit FixedReplyTransport(std::string body) : body_(std::move(body)) {}

  void Begin(const std::shared_ptr<HttpExchange>& exchange) override {
    waiting_.push_back(exchange);
  }
  void Pump() override {
    auto due = std::move(waiting_);
    waiting_.clear();
    for (const auto& exchange : due) {
      exchange->body = body_;
      exchange->contentLength = body_.size();
      exchange->Finish(200);
    }
  }

 private:
  std::string body_;
  std::vector<std::shared_ptr<HttpExchange>> waiting_;
};

class PublisherFailuresTest : public PublisherTest {
 protected:
  /// Every endpoint whose reply data come enciphered and are handed on as text.
  static std::vector<std::pair<std::string, std::function<void(const ResultCallback&)>>>
  CipheredEndpoints() {
    return {
        {"configuration", [](const ResultCallback& cb) { KestrowLoginManager::SverConfig(cb); }},
        {"redeem code",
         [](const ResultCallback& cb) { KestrowLoginManager::ObtainItemByCode("16", "CODE", cb); }},
        {"announcements",
         [](const ResultCallback& cb) {
           KestrowLoginManager::GetAnoncementRps("16", "1.0.0", "en", cb);
         }},
        {"activities",
         [](const ResultCallback& cb) { KestrowLoginManager::GetActivityRps("16", "en", cb); }},
        {"purchase return",
         [](const ResultCallback& cb) { KestrowLoginManager::PurchaseRetrun(cb); }},
    };
  }
};

// Data that do not decipher are garbage, not the content: each endpoint gives its failure.
TEST_F(PublisherFailuresTest, DataThatDoNotDecipherAreAFailureAtEveryEndpoint) {
  LogIn();
  // The second is Base64 of six bytes, never a whole cipher block: one of eight bytes would
  // decipher by chance under some keys, and the token's key differs from login to login.
  for (const char* data : {"not base64 at all!", "QUJDREVG"}) {
    http::SetTransport(std::make_unique<FixedReplyTransport>(
        std::string(R"({"code":200,"data":")") + data + "\"}"));
    for (const auto& [name, call] : CipheredEndpoints()) {
      std::optional<Result> answer;
      call(Into(answer));
      EXPECT_EQ(Await(answer).code, kResultFailed) << name << " with " << data;
    }
  }
}

// A request with no component to carry it still answers, once, so that no cover waits for it.
TEST_F(PublisherFailuresTest, ARequestThatCannotBeSentAnswersOnceWithANetworkError) {
  KestrowLoginManager::RunOn({});
  for (const auto& [name, call] : CipheredEndpoints()) {
    std::optional<Result> answer;
    call(Into(answer));
    EXPECT_EQ(Await(answer).code, kResultFailed) << name;
    StepFrames(3);
  }
  std::optional<Result> login;
  KestrowLoginManager::Login({.userID = "device-1"}, Into(login));
  const Result result = Await(login);
  EXPECT_EQ(result.code, kResultFailed);
  EXPECT_NE(result.text.find("Network Error"), std::string::npos) << result.text;
  StepFrames(3);
}

}  // namespace
}  // namespace muster
