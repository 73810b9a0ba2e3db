#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/net/http_form.h"
#include "engine/net/http_transport.h"

namespace muster {

class Component;

/// One finished request, valid only while its callback runs.
class HttpResponse {
 public:
  HttpResponse(Component& holder, const HttpExchange& request) : Holder(holder), Request(request) {}

  int64_t ResponseCode() const { return Request.status; }
  bool IsHttpError() const { return Request.http_error(); }
  bool IsNetworkError() const { return Request.networkError; }
  bool IsAnyError() const { return IsHttpError() || IsNetworkError(); }
  std::string ErrorMessage() const;
  /// The error message on failure, the body otherwise.
  std::string Text() const;
  /// None on failure.
  std::optional<std::string> Data() const;

  Component& Holder;
  const HttpExchange& Request;
};

/// The thin HTTP layer of the online services: a base URL, a path, and one answer a request.
/// Every request runs as a routine of its holder and ends unanswered with it. A request that
/// cannot even be started is answered as a network error, so that no caller waits for ever.
class HttpSender {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  using FormMap = std::map<std::string, std::string>;

  explicit HttpSender(std::string baseUrl) : BaseUrl(std::move(baseUrl)) {}

  static HttpSender& DefaultInstance();

  /// Keys and values go into the query as they stand: callers pass URL-safe text only.
  void HttpGet(Component& holder, const std::string& switcher, const FormMap& form,
               const Callback& onCompleted, int timeoutSeconds = -1) const;
  void HttpPost(Component& holder, const std::string& switcher, const FormMap& form,
                const Callback& onCompleted, int timeoutSeconds = -1) const;
  /// A raw JSON body.
  void HttpPost(Component& holder, const std::string& switcher, std::string body,
                const Callback& onCompleted, int timeoutSeconds = -1) const;
  void HttpPostss(Component& holder, const std::string& switcher, const HttpForm& formData,
                  const Callback& onCompleted, int timeoutSeconds = -1) const;

  std::string BaseUrl;

 private:
  void Send(Component& holder, HttpRequest request, const Callback& onCompleted,
            int timeoutSeconds) const;
};

}  // namespace muster
