/*
 * Builds GET and POST requests from a base URL and a path, and funnels them through one private
 * Send, which sets the timeout and wraps the finished exchange in an HttpResponse for the
 * callback. The response only refers to the holder and the exchange and copies neither.
 */
#include "sdk/api/http_sender.h"

#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace muster {

std::string HttpResponse::ErrorMessage() const {
  if (IsHttpError())
    return fmt::format("Http Error: {}, Message: {}", ResponseCode(), Request.error);
  if (IsNetworkError()) {
    return fmt::format("Network Error: {}, Message: {}", ResponseCode(), Request.error);
  }
  return "";
}

std::string HttpResponse::Text() const { return IsAnyError() ? ErrorMessage() : Request.body; }

// A successful reply with an empty body gives an empty string, not none, which tells it apart from
// a failure.
std::optional<std::string> HttpResponse::Data() const {
  if (IsAnyError()) return std::nullopt;
  return Request.body;
}

HttpSender& HttpSender::DefaultInstance() {
  static HttpSender sender("");
  return sender;
}

void HttpSender::HttpGet(Component& holder, const std::string& switcher, const FormMap& form,
                         const Callback& onCompleted, int timeoutSeconds) const {
  std::string url = BaseUrl + switcher;
  // The first pair is led by a question mark, later ones by an ampersand: a=1 and b=2 give
  // "?a=1&b=2", in key order. An empty form adds nothing.
  char separator = '?';
  for (const auto& [key, value] : form) {
    url += separator + key + "=" + value;
    separator = '&';
  }
  Send(holder, {.method = HttpMethod::Get, .url = url}, onCompleted, timeoutSeconds);
}

void HttpSender::HttpPost(Component& holder, const std::string& switcher, const FormMap& form,
                          const Callback& onCompleted, int timeoutSeconds) const {
  HttpForm fields;
  for (const auto& [key, value] : form) fields.AddField(key, value);
  HttpPostss(holder, switcher, fields, onCompleted, timeoutSeconds);
}

void HttpSender::HttpPost(Component& holder, const std::string& switcher, std::string body,
                          const Callback& onCompleted, int timeoutSeconds) const {
  Send(holder,
       {.method = HttpMethod::Post,
        .url = BaseUrl + switcher,
        .contentType = "application/json;charset=utf-8",
        .body = std::move(body)},
       onCompleted, timeoutSeconds);
}

void HttpSender::HttpPostss(Component& holder, const std::string& switcher,
                            const HttpForm& formData, const Callback& onCompleted,
                            int timeoutSeconds) const {
  // The content type and the body come from the same encoding and have to travel together.
  auto encoded = formData.Encode();
  Send(holder,
       {.method = HttpMethod::Post,
        .url = BaseUrl + switcher,
        .contentType = std::move(encoded.contentType),
        .body = std::move(encoded.body)},
       onCompleted, timeoutSeconds);
}

void HttpSender::Send(Component& holder, HttpRequest request, const Callback& onCompleted,
                      int timeoutSeconds) const {
  // Anything below 1, such as the default -1, becomes 0.
  request.timeoutSeconds = timeoutSeconds >= 1 ? timeoutSeconds : 0;
  Ref<Component> owner = &holder;
  http::Send(holder, std::move(request), [owner, onCompleted](const HttpExchange& exchange) {
    // The holder may be gone by the time the reply arrives, so it is checked before being
    // dereferenced; an empty callback is skipped as well.
    if (onCompleted && owner) onCompleted(HttpResponse(*owner, exchange));
  });
}

}  // namespace muster
