#include <gtest/gtest.h>
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/data/files.h"
#include "publisher_fixture.h"
#include "sdk/shell.h"

namespace muster {
namespace {

using namespace std::chrono_literals;

// Longer than the transport waits on a silent peer, which libcurl measures over a few seconds.
constexpr auto kSlowReply = 7s;

/// Throw-away certificates: a test authority, a server certificate it signed for this machine,
/// one it signed for another host, and one that nobody signed.
struct Certificates {
  explicit Certificates(const std::filesystem::path& folder) : folder(folder) {
    const std::string dir = testing_shell::Quoted(folder.string());
    const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    testing_shell::Run("cd " + dir + " && openssl req -x509" + key +
                       "-keyout ca.key -out ca.pem -days 2 -subj /CN=MusterTestAuthority 2>&1");
    Issue("good", "DNS:localhost,IP:127.0.0.1");
    Issue("elsewhere", "DNS:elsewhere.invalid");
    testing_shell::Run("cd " + dir + " && openssl req -x509" + key +
                       "-keyout stranger.key -out stranger.pem -days 2 -subj /CN=localhost "
                       "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 2>&1");
  }

  void Issue(const std::string& name, const std::string& names) {
    const std::string dir = testing_shell::Quoted(folder.string());
    testing_shell::Run(
        "cd " + dir + " && openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes " +
        "-keyout " + name + ".key -out " + name + ".csr -subj /CN=" + name + " 2>&1 && " +
        "printf 'subjectAltName=" + names + "' > " + name + ".ext && " + "openssl x509 -req -in " +
        name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -out " + name +
        ".pem -days 2 -extfile " + name + ".ext 2>&1");
  }

  std::string File(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
};

/// The local publisher behind a TLS listener on loopback, which can also misbehave.
class TlsServer {
 public:
  enum class Mode { Serve, Slow, Error, Garbage };

  TlsServer(const Certificates& certificates, const std::string& name,
            std::shared_ptr<LocalPublisher> publisher)
      : server_(certificates.File(name + ".pem").c_str(), certificates.File(name + ".key").c_str()),
        publisher_(std::move(publisher)) {
    server_.set_tcp_nodelay(true);
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      switch (mode_.load()) {
        case Mode::Slow:
          std::this_thread::sleep_for(kSlowReply);
          break;
        case Mode::Error:
          response.status = 503;
          return;
        case Mode::Garbage:
          response.set_content("<html>not json", "text/html");
          return;
        case Mode::Serve:
          break;
      }
      const auto reply = publisher_->Handle(request.path, request.body);
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~TlsServer() {
    server_.stop();
    thread_.join();
  }

  int port() const { return port_; }
  void set_mode(Mode mode) { mode_ = mode; }

 private:
  httplib::SSLServer server_;
  std::shared_ptr<LocalPublisher> publisher_;
  std::atomic<Mode> mode_ = Mode::Serve;
  int port_ = 0;
  std::thread thread_;
};

class TlsPublisherTest : public PublisherTest {
 protected:
  TlsPublisherTest() : certificates_(scratch_) {}

  /// The real network, trusting only the test authority, with a short patience for silence.
  void UseNetwork(const std::string& host, int port) {
    http::SetTransport(MakeNetworkTransport(
        {.trustedCertificates = certificates_.File("ca.pem"), .silentSeconds = 1}));
    KestrowLoginManager::Configure(fmt::format("https://{}:{}", host, port), kGameId.fallback(),
                                   kGameKey.fallback(), kDesIv.fallback());
  }

  /// Steps frames until the condition holds or the real seconds run out.
  bool StepUntilReal(const std::function<bool()>& condition, std::chrono::seconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      StepFrames();
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  /// Logs in and answers how the one answer went; the test fails on none or two.
  Result LogInOnce() {
    std::optional<Result> login;
    KestrowLoginManager::Login({.userID = "device-tls"}, Into(login));
    EXPECT_TRUE(StepUntilReal([&] { return login.has_value(); })) << "no answer came";
    StepFrames(10);
    return login.value_or(Result{});
  }

  Certificates certificates_;
};

TEST_F(TlsPublisherTest, AGoodCertificateCarriesTheWholeProtocol) {
  TlsServer server(certificates_, "good", publisher_);
  UseNetwork("localhost", server.port());
  ASSERT_EQ(LogInOnce().code, kResultOk);
  std::optional<Result> sync;
  KestrowLoginManager::CommitArchive("", 0, Into(sync));
  ASSERT_TRUE(StepUntilReal([&] { return sync.has_value(); }));
  EXPECT_EQ(sync.value_or(Result{}).code, kResultOk);
}

TEST_F(TlsPublisherTest, AnUntrustedCertificateOrAnotherHostsIsRefused) {
  for (const char* name : {"stranger", "elsewhere"}) {
    TlsServer server(certificates_, name, publisher_);
    UseNetwork("localhost", server.port());
    const Result login = LogInOnce();
    EXPECT_EQ(login.code, kResultFailed) << name;
    EXPECT_TRUE(login.text.starts_with("kestrow登录: 错误 = Network Error")) << login.text;
    EXPECT_FALSE(KestrowLoginManager::HasToken());
  }
}

TEST_F(TlsPublisherTest, EveryBadServerGivesOneFailure) {
  {
    TlsServer server(certificates_, "good", publisher_);
    for (auto mode : {TlsServer::Mode::Slow, TlsServer::Mode::Error, TlsServer::Mode::Garbage}) {
      server.set_mode(mode);
      UseNetwork("127.0.0.1", server.port());
      EXPECT_EQ(LogInOnce().code, kResultFailed) << static_cast<int>(mode);
    }
    UseNetwork("127.0.0.1", server.port());
  }
  // The server is down now: its port no longer answers.
  EXPECT_EQ(LogInOnce().code, kResultFailed);
}

}  // namespace
}  // namespace muster
