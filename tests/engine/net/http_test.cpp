// A real TLS server needs the library built with its OpenSSL half.
#define CPPHTTPLIB_OPENSSL_SUPPORT

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/net/http.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// Whoever a test's requests belong to.
class Caller : public Component {};

/// Writes a self-signed certificate for the name `localhost` and its key, as PEM files.
void WriteCertificate(const std::filesystem::path& certificateFile,
                      const std::filesystem::path& keyFile) {
  constexpr long kDaySeconds = 24 * 60 * 60;
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  // X.509 counts versions from zero, so 2 means version 3, the one that may carry extensions such
  // as the name added below.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // The validity runs from a day before now to a day after, so the certificate is valid at once
  // and does not hang on the second it was made.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kDaySeconds);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  // Clients match the host against these alternative names. The list holds a DNS entry alone, so
  // `localhost` matches, while a bare address would need an IP entry.
  X509_EXTENSION* names =
      X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost");
  X509_add_ext(certificate, names, -1);
  // The certificate has taken its own copy, so this one is freed here.
  X509_EXTENSION_free(names);
  // The signature covers the fields set above, so it has to come after the last of them.
  X509_sign(certificate, key, EVP_sha256());

  FILE* out = std::fopen(certificateFile.c_str(), "w");
  PEM_write_X509(out, certificate);
  std::fclose(out);
  out = std::fopen(keyFile.c_str(), "w");
  PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

/// A real TLS server on this machine's loopback address, and a world whose requests reach it.
class HttpTest : public EngineTest {
 protected:
  HttpTest() {
    // The server loads both files in its constructor, so they have to be written first.
    WriteCertificate(certificate_, key_);
    server_ = std::make_unique<httplib::SSLServer>(certificate_.c_str(), key_.c_str());
    server_->set_tcp_nodelay(true);
    // One request a connection, so that stopping the server waits for no idle one.
    server_->set_keep_alive_max_count(1);
    server_->Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("hello", "text/plain");
    });
    server_->Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
      reply.set_content(request.get_header_value("Content-Type") + " " + request.body,
                        "text/plain");
    });
    // The system picks a free port. It is bound before the thread starts, so `port_` holds its
    // number by the time a test builds an address.
    port_ = server_->bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    owner_ = Object::Create("Caller");
    caller_ = owner_->AddComponent<Caller>();
  }

  ~HttpTest() override {
    // `stop` makes `listen_after_bind` return, so that the join can end. The join has to come
    // before the members go: the thread uses `server_`, and destroying a thread that is still
    // joinable ends the process.
    server_->stop();
    listener_.join();
  }

  void TrustTheServer() {
    // The certificate is self-signed, so it has to be handed over as trusted itself; no other
    // authority vouches for it.
    http::SetTransport(MakeNetworkTransport({.trustedCertificates = certificate_.string()}));
  }

  std::string Url(std::string_view host, std::string_view path) const {
    return fmt::format("https://{}:{}{}", host, port_, path);
  }

  /// Steps frames, letting real time pass, until the condition holds or ten seconds have gone.
  bool StepWhileWaiting(const std::function<bool()>& condition) {
    // The deadline is in real time, as the server answers from its own thread whatever the frames
    // do. The short sleep in each round leaves that thread time to work.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      StepFrames();
    }
    return true;
  }

  std::filesystem::path certificate_ = scratch_ / "server.pem";
  std::filesystem::path key_ = scratch_ / "server.key";
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread listener_;
  Ref<Object> owner_;
  Ref<Caller> caller_;
};

TEST_F(HttpTest, RepliesArriveOnTheMainLoopAfterTheCall) {
  TrustTheServer();
  int answers = 0;
  int progressCalls = 0;
  HttpExchange got;
  http::Send(
      *caller_, {.url = Url("localhost", "/hello")},
      [&](const HttpExchange& exchange) {
        ++answers;
        got = exchange;
      },
      [&](const HttpExchange&) { ++progressCalls; });
  EXPECT_EQ(answers, 0) << "no answer within the call";
  ASSERT_TRUE(StepWhileWaiting([&] { return answers > 0; }));
  // Three more frames give a second answer the chance to show up before the count is checked.
  StepFrames(3);
  EXPECT_EQ(answers, 1);
  EXPECT_GE(progressCalls, 1);
  EXPECT_FALSE(got.failed()) << got.error;
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, "hello");
  EXPECT_FLOAT_EQ(got.progress(), 1);

  HttpExchange posted;
  http::Send(*caller_,
             {.method = HttpMethod::Post,
              .url = Url("localhost", "/echo"),
              .contentType = "application/json",
              .body = R"({"a":1})"},
             [&](const HttpExchange& exchange) { posted = exchange; });
  ASSERT_TRUE(StepWhileWaiting([&] { return posted.done; }));
  // The echo puts the content type before the body, so one comparison checks that both got
  // through.
  EXPECT_EQ(posted.body, R"(application/json {"a":1})");

  HttpExchange missing;
  http::Send(*caller_, {.url = Url("localhost", "/nothing")},
             [&](const HttpExchange& exchange) { missing = exchange; });
  ASSERT_TRUE(StepWhileWaiting([&] { return missing.done; }));
  EXPECT_EQ(missing.status, 404);
  EXPECT_TRUE(missing.failed());
  // A 404 is still an answer from the server: the exchange counts as failed, but the network does
  // not.
  EXPECT_FALSE(missing.networkError);
}

TEST_F(HttpTest, CertificatesAndHostNamesAreVerified) {
  struct Case {
    bool trusted;
    std::string host;
  };
  // The certificate names `localhost` only, so the address itself does not match it.
  for (const auto& [trusted, host] : {Case{false, "localhost"}, Case{true, "127.0.0.1"}}) {
    // Each case breaks one check and keeps the other: first the right name with an unknown
    // certificate, then a known certificate under the wrong name. Either way the connection ends
    // before a reply, hence status 0 and an empty body.
    SCOPED_TRACE(fmt::format("trusted {}, host {}", trusted, host));
    if (trusted) {
      TrustTheServer();
    } else {
      http::SetTransport(MakeNetworkTransport());
    }
    HttpExchange got;
    http::Send(*caller_, {.url = Url(host, "/hello")},
               [&](const HttpExchange& exchange) { got = exchange; });
    ASSERT_TRUE(StepWhileWaiting([&] { return got.done; }));
    EXPECT_TRUE(got.networkError);
    EXPECT_TRUE(got.failed());
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.body, "");
    EXPECT_NE(got.error, "");
  }
}

TEST_F(HttpTest, ARequestEndsUnansweredWithItsOwner) {
  TrustTheServer();
  int answers = 0;
  http::Send(*caller_, {.url = Url("localhost", "/hello")},
             [&](const HttpExchange&) { ++answers; });
  // The owner goes before a single frame has been stepped, so the answer has not been delivered
  // yet.
  Destroy(owner_);
  // A hundred rounds of 2 ms give the reply at least 200 ms to arrive, so a count of 0 does not
  // just mean that the test looked too early.
  for (int frame = 0; frame < 100; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    StepFrames();
  }
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace muster
