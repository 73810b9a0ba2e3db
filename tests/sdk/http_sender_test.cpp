/*
 * Checks how an HttpSender turns its base address, path, form and time-out into a request, and how
 * each kind of answer reads to the callback. Serve installs a scripted transport, the sender hands
 * it an exchange, and a later Pump finishes or fails that exchange. Into copies the answer into an
 * optional slot, and Await steps the engine until that slot is filled. Requests are noted in the
 * fixture's own list, so a test can still inspect them after Serve has put another transport in
 * place.
 */
#include "sdk/api/http_sender.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// Keeps what was asked and answers each request, a frame later, with the status and body set.
class RecordingTransport : public HttpTransport {
 public:
  struct Reply {
    int64_t status = 200;
    std::string body;
    // When set, this wins over status and body: the exchange fails with this message and gets no
    // status.
    std::optional<std::string> failure;
  };

  explicit RecordingTransport(Reply reply, std::vector<HttpRequest>& asked)
      : reply_(std::move(reply)), asked_(asked) {}

  void Begin(const std::shared_ptr<HttpExchange>& exchange) override {
    asked_.push_back(exchange->request);
    waiting_.push_back(exchange);
  }
  void Pump() override {
    // Taking the list out first means that a request begun while these are answered waits for the
    // next Pump, instead of growing the vector being walked.
    auto due = std::move(waiting_);
    waiting_.clear();
    for (const auto& exchange : due) {
      if (reply_.failure) {
        exchange->Fail(*reply_.failure);
        continue;
      }
      // The body goes in before Finish, so whatever reads the answer on completion finds it there.
      exchange->body = reply_.body;
      exchange->Finish(reply_.status);
    }
  }

 private:
  Reply reply_;
  std::vector<HttpRequest>& asked_;
  std::vector<std::shared_ptr<HttpExchange>> waiting_;
};

// Plain copies of the response's readings, so that checks can run after the callback has returned.
// The defaults also stand in when no answer came.
struct Seen {
  bool anyError = false;
  bool httpError = false;
  bool networkError = false;
  int64_t code = 0;
  std::string errorMessage;
  std::string text;
  std::optional<std::string> data;
};

class HttpSenderTest : public EngineTest {
 protected:
  // Has no behaviour of its own; it is there because HttpGet and HttpPost take a component as
  // their first argument.
  struct Holder : Component {};

  HttpSenderTest() : holder_(Object::Create("Net")->AddComponent<Holder>()) {}

  void Serve(RecordingTransport::Reply reply) {
    http::SetTransport(std::make_unique<RecordingTransport>(std::move(reply), asked_));
  }
  /// A callback that keeps what the response said while it was valid.
  static HttpSender::Callback Into(std::optional<Seen>& slot) {
    // The slot is captured by reference and must live until the answer has come. A slot already
    // filled at entry means a second answer, which is reported before the slot is overwritten.
    return [&slot](const HttpResponse& response) {
      EXPECT_FALSE(slot.has_value()) << "answered twice";
      slot = Seen{.anyError = response.IsAnyError(),
                  .httpError = response.IsHttpError(),
                  .networkError = response.IsNetworkError(),
                  .code = response.ResponseCode(),
                  .errorMessage = response.ErrorMessage(),
                  .text = response.Text(),
                  .data = response.Data()};
    };
  }
  Seen Await(std::optional<Seen>& slot) {
    // A missing answer becomes a failed expectation, and value_or then lets the caller's checks go
    // on without reading an empty optional.
    EXPECT_TRUE(StepUntil([&] { return slot.has_value(); }, 5)) << "no answer came";
    return slot.value_or(Seen{});
  }

  Ref<Holder> holder_;
  std::vector<HttpRequest> asked_;
};

// The query is the map's pairs as they stand, after "?" and between "&", and nothing without
// pairs; the time-out applies from one second.
TEST_F(HttpSenderTest, AGetJoinsTheBaseThePathAndTheQueryAndAppliesATimeOutFromOneSecond) {
  Serve({.body = "ok"});
  const HttpSender sender("https://host.test");
  const struct {
    HttpSender::FormMap form;
    int timeout;
    std::string url;
    int appliedTimeout;
  } cases[] = {
      {{}, -1, "https://host.test/api/x", 0},
      {{{"a", "1"}, {"b", "2"}}, 0, "https://host.test/api/x?a=1&b=2", 0},
      {{{"a", "1"}}, 1, "https://host.test/api/x?a=1", 1},
  };
  for (const auto& line : cases) {
    std::optional<Seen> seen;
    sender.HttpGet(*holder_, "/api/x", line.form, Into(seen), line.timeout);
    EXPECT_EQ(Await(seen).text, "ok");
    // Calling back() on an empty vector is undefined, so the test stops here first. The list grows
    // over the rounds, and back() is this round's request.
    ASSERT_FALSE(asked_.empty());
    EXPECT_EQ(asked_.back().method, HttpMethod::Get);
    EXPECT_EQ(asked_.back().url, line.url);
    EXPECT_EQ(asked_.back().timeoutSeconds, line.appliedTimeout) << line.url;
  }
}

TEST_F(HttpSenderTest, AJsonPostCarriesItsBodyAndContentType) {
  Serve({.body = R"({"code":200})"});
  std::optional<Seen> seen;
  HttpSender("https://host.test")
      .HttpPost(*holder_, "/api/y", std::string(R"({"a":1})"), Into(seen), 1000);
  const Seen reply = Await(seen);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].method, HttpMethod::Post);
  EXPECT_EQ(asked_[0].url, "https://host.test/api/y");
  EXPECT_EQ(asked_[0].contentType, "application/json;charset=utf-8");
  EXPECT_EQ(asked_[0].body, R"({"a":1})");
  EXPECT_EQ(asked_[0].timeoutSeconds, 1000);
  EXPECT_FALSE(reply.anyError);
  EXPECT_EQ(reply.errorMessage, "");
  EXPECT_EQ(reply.text, R"({"code":200})");
  // On success Data holds the same string as Text. On failure it is empty, which lets a caller
  // tell a body from an error message.
  EXPECT_EQ(reply.data, std::optional<std::string>(R"({"code":200})"));
}

// A failure reads as its message, with no data, whether the server refused or never answered.
TEST_F(HttpSenderTest, AnHttpErrorAndANetworkFailureReadAsTheirMessageWithNoData) {
  Serve({.status = 404, .body = "page"});
  std::optional<Seen> refused;
  HttpSender("https://host.test").HttpGet(*holder_, "/gone", {}, Into(refused));
  const Seen notFound = Await(refused);
  EXPECT_TRUE(notFound.httpError);
  EXPECT_TRUE(notFound.anyError);
  EXPECT_EQ(notFound.code, 404);
  // The text is built from the status and a message; the served body "page" does not appear in it.
  EXPECT_EQ(notFound.text, "Http Error: 404, Message: the server answered with status 404");
  EXPECT_EQ(notFound.errorMessage, notFound.text);
  EXPECT_FALSE(notFound.data.has_value());

  Serve({.failure = "could not resolve host"});
  std::optional<Seen> lost;
  HttpSender("https://nowhere.test").HttpGet(*holder_, "/", {}, Into(lost));
  const Seen unreachable = Await(lost);
  EXPECT_TRUE(unreachable.networkError);
  EXPECT_FALSE(unreachable.httpError);
  EXPECT_TRUE(unreachable.text.starts_with("Network Error: ")) << unreachable.text;
  EXPECT_FALSE(unreachable.data.has_value());
}

TEST_F(HttpSenderTest, TheDefaultSenderIsOneWithNoBase) {
  EXPECT_EQ(&HttpSender::DefaultInstance(), &HttpSender::DefaultInstance());
  EXPECT_EQ(HttpSender::DefaultInstance().BaseUrl, "");
}

}  // namespace
}  // namespace muster
