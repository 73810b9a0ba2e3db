/*
 * Carries HTTP exchanges over libcurl's multi interface. Begin opens libcurl on first use and
 * hands it a Transfer, Pump moves the transfers on, and libcurl calls Receive to append reply
 * bytes to the exchange. A Transfer holds its exchange weakly: once the last outside holder lets
 * go, the next Pump drops the transfer; otherwise End records the outcome.
 */
#include <curl/curl.h>

#include <map>

#include "engine/net/http_transport.h"

namespace muster {
namespace {

// Further requests to a host wait inside libcurl until a connection can take them. The type is
// long because libcurl reads the variadic argument as one.
constexpr long kConnectionsPerHost = 4;
constexpr long kMostRedirects = 5;

/// One exchange in libcurl's hands.
class Transfer {
 public:
  Transfer(CURLM* multi, const std::shared_ptr<HttpExchange>& exchange,
           const NetworkOptions& options)
      : multi_(multi), exchange_(exchange) {
    SetRequest(exchange->request);
    SetPatience(options.silentSeconds, exchange->request.timeoutSeconds);
    SetTrust(options.trustedCertificates);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    started_ = curl_multi_add_handle(multi_, easy_) == CURLM_OK;
  }

  ~Transfer() {
    // The handle leaves the multi handle before it is destroyed, and the header list goes last
    // because libcurl uses it without copying.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return easy_; }
  bool started() const { return started_; }
  bool abandoned() const { return exchange_.expired(); }

  void End(CURLcode result) const {
    const auto exchange = exchange_.lock();
    if (!exchange) return;
    // A status such as 404 still arrives as CURLE_OK and goes on to Finish; only an exchange that
    // broke down on the way fails here.
    if (result != CURLE_OK) return exchange->Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    exchange->Finish(status);
  }

 private:
  void SetRequest(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    if (request.method == HttpMethod::Get) {
      curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
      return;
    }
    // The size must be set before COPYPOSTFIELDS, which then copies exactly that many bytes
    // instead of stopping at the first zero byte. The copy means the transfer does not depend on
    // the exchange staying alive.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    headers_ = curl_slist_append(headers_, ("Content-Type: " + request.contentType).c_str());
    // A header without a value is left out; otherwise libcurl may announce larger bodies with
    // "Expect: 100-continue" and wait for the server's go-ahead.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }

  void SetPatience(long silentSeconds, long timeoutSeconds) {
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, silentSeconds);
    // Less than 1 byte a second for silentSeconds ends the transfer, so a slow reply that keeps
    // trickling goes on unless timeoutSeconds sets a total limit.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, silentSeconds);
    if (timeoutSeconds >= 1) curl_easy_setopt(easy_, CURLOPT_TIMEOUT, timeoutSeconds);
  }

  void SetTrust(const std::string& trustedCertificates) {
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (trustedCertificates.empty()) return;
    curl_easy_setopt(easy_, CURLOPT_CAINFO, trustedCertificates.c_str());
    // Clears the default certificate directory, so that it is not consulted besides the given
    // file.
    curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
  }

  static size_t Receive(char* bytes, size_t size, size_t count, void* self) {
    const auto& transfer = *static_cast<Transfer*>(self);
    const auto exchange = transfer.exchange_.lock();
    // Taking fewer bytes than offered makes libcurl abort the transfer.
    if (!exchange) return 0;
    curl_off_t length = -1;
    curl_easy_getinfo(transfer.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0) exchange->contentLength = length;
    exchange->body.append(bytes, size * count);
    return size * count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::weak_ptr<HttpExchange> exchange_;
  bool started_ = false;
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(NetworkOptions options) : options_(std::move(options)) {}

  ~CurlTransport() override {
    // Each Transfer detaches itself from multi_, so they must all go before multi_ is cleaned up.
    transfers_.clear();
    if (multi_ == nullptr) return;
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Begin(const std::shared_ptr<HttpExchange>& exchange) override {
    if (multi_ == nullptr) Open();
    auto transfer = std::make_unique<Transfer>(multi_, exchange, options_);
    CURL* const handle = transfer->handle();
    if (!transfer->started()) return exchange->Fail("the request could not be started");
    transfers_.emplace(handle, std::move(transfer));
  }

  void Pump() override {
    std::erase_if(transfers_, [](const auto& entry) { return entry.second->abandoned(); });
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message does not survive the removal of its handle, so the key is copied out before
      // erase destroys the Transfer.
      CURL* const handle = message->easy_handle;
      transfers_.at(handle)->End(message->data.result);
      transfers_.erase(handle);
    }
  }

 private:
  // Left until the first request: most runs never touch the network.
  void Open() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  }

  NetworkOptions options_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeNetworkTransport(NetworkOptions options) {
  return std::make_unique<CurlTransport>(std::move(options));
}

}  // namespace muster
