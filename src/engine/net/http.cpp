/*
 * Runs each request as a routine of its owner: Send starts the exchange, Network pumps the
 * transport in the network phase, and Await watches for the end. The routine holds the exchange,
 * so ending the routine lets go of it.
 */
#include "engine/net/http.h"

#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace muster::http {
namespace {

struct Network : Service<Network> {
  void Step(Phase phase) override {
    if (phase == Phase::Network) transport->Pump();
  }

  std::unique_ptr<HttpTransport> transport = MakeNetworkTransport();
};

Routine Await(std::shared_ptr<HttpExchange> exchange, Listener onDone, Listener onProgress) {
  do {
    // Waiting first keeps callbacks out of the calling frame even when Begin has failed already.
    co_await NextFrame();
    if (onProgress) onProgress(*exchange);
  } while (!exchange->done);
  if (onDone) onDone(*exchange);
}

}  // namespace

void Send(Component& owner, HttpRequest request, Listener onDone, Listener onProgress) {
  const auto exchange = std::make_shared<HttpExchange>();
  exchange->request = std::move(request);
  try {
    Network::Instance().transport->Begin(exchange);
  } catch (const std::exception& failure) {
    // An exception from Begin becomes a failed exchange, so onDone still hears of it.
    exchange->Fail(failure.what());
  }
  owner.Run(Await(exchange, std::move(onDone), std::move(onProgress)));
}

void SetTransport(std::unique_ptr<HttpTransport> transport) {
  Network::Instance().transport = std::move(transport);
}

}  // namespace muster::http
