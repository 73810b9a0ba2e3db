#pragma once

#include <functional>
#include <memory>

#include "engine/net/http_transport.h"

namespace muster {

class Component;

/// HTTP for game code. A request runs as a routine of its owner and ends with it, unanswered;
/// callbacks come on the main loop, never in the frame of the call.
namespace http {

using Listener = std::function<void(const HttpExchange&)>;

/// Calls `onDone` once, whatever the outcome. `onProgress` hears once a frame until then, the last
/// time with the final figures.
void Send(Component& owner, HttpRequest request, Listener onDone, Listener onProgress = {});

/// Replaces the real network for the running world. Requests under way stay unanswered, so do it
/// first.
void SetTransport(std::unique_ptr<HttpTransport> transport);

}  // namespace http
}  // namespace muster
