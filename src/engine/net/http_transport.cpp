/*
 * Settles the outcome of an exchange and derives its progress from the bytes received.
 */
#include "engine/net/http_transport.h"

#include <fmt/format.h>

#include <algorithm>

namespace muster {

float HttpExchange::progress() const {
  // Success counts as 1 even without a length; before that, 50 bytes of 200 give 0.25.
  if (done && !failed()) return 1;
  if (contentLength.value_or(0) == 0) return 0;
  return std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(*contentLength));
}

void HttpExchange::Finish(int64_t replyStatus) {
  done = true;
  status = replyStatus;
  if (http_error()) error = fmt::format("the server answered with status {}", status);
}

void HttpExchange::Fail(std::string reason) {
  done = true;
  networkError = true;
  error = std::move(reason);
}

}  // namespace muster
