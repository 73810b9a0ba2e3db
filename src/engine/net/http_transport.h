#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace muster {

enum class HttpMethod { Get, Post };

/// What to ask of a server.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string contentType;
  std::string body;
  int timeoutSeconds = 0;  ///< Below 1 there is no limit.
};

/// One request and as much of its reply as has arrived. Whoever waits for it holds it; letting go
/// of it abandons the request.
struct HttpExchange {
  static constexpr int kFirstErrorStatus = 400;

  HttpRequest request;
  bool done = false;
  bool networkError = false;  ///< No usable reply: name, connection, certificate or time-out.
  int64_t status = 0;
  std::string error;
  std::string body;
  std::optional<uint64_t> contentLength;

  bool http_error() const { return status >= kFirstErrorStatus; }
  bool failed() const { return networkError || http_error(); }
  /// From 0 to 1; it stays 0 until the end when the server names no length.
  float progress() const;

  void Finish(int64_t replyStatus);
  void Fail(std::string reason);
};

/// Carries requests to servers. Exchanges change only inside `Pump`, so on the main loop.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  virtual void Begin(const std::shared_ptr<HttpExchange>& exchange) = 0;
  /// Called once a frame; never blocks.
  virtual void Pump() = 0;
};

struct NetworkOptions {
  /// A PEM file to trust in place of the system's store.
  std::string trustedCertificates;
  /// A request may take as long as its time-out allows, but fails when the peer stays silent for
  /// this long, so that nobody waits for ever.
  int silentSeconds = 30;
};

/// The real network, over http and https only. Certificates and host names are always verified.
std::unique_ptr<HttpTransport> MakeNetworkTransport(NetworkOptions options = {});

}  // namespace muster
