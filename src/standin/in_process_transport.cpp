/*
 * Queues requests in Begin and answers them from the local publisher in Pump, or passes full
 * addresses to the other transport when there is one.
 */
#include "standin/in_process_transport.h"

#include <string_view>

#include "standin/local_publisher.h"

namespace muster {
namespace {

/// What a server sees of a URL: the path and the query.
std::string_view Target(std::string_view url) {
  if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) {
    url.remove_prefix(scheme + 3);
    const size_t path = url.find('/');
    url = path == std::string_view::npos ? "/" : url.substr(path);
  }
  return url;
}

}  // namespace

void InProcessTransport::Begin(const std::shared_ptr<HttpExchange>& exchange) {
  if (elsewhere_ && exchange->request.url.find("://") != std::string::npos) {
    elsewhere_->Begin(exchange);
    return;
  }
  waiting_.push_back(exchange);
}

void InProcessTransport::Pump() {
  if (elsewhere_) elsewhere_->Pump();
  // The queue is taken first, so a request begun while a reply is being finished waits for the
  // next pump instead of changing the list under the loop.
  auto due = std::move(waiting_);
  waiting_.clear();
  for (const auto& weak : due) {
    const auto exchange = weak.lock();
    // The queue holds weak references: a request whose owner let it go is dropped and does not
    // reach the publisher.
    if (!exchange) continue;
    const auto reply = publisher_->Handle(Target(exchange->request.url), exchange->request.body);
    exchange->body = reply.body;
    exchange->contentLength = reply.body.size();
    exchange->Finish(reply.status);
  }
}

}  // namespace muster
