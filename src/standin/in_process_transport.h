#pragma once

#include <memory>
#include <vector>

#include "engine/net/http_transport.h"

namespace muster {

class LocalPublisher;

/// Carries requests to the local publisher inside this process: no port is opened, and each
/// reply comes on a later frame, as one from a server would. Given a transport for the rest,
/// it hands that every request for a full address, such as a package that an update names:
/// the publisher's own requests name only their path.
class InProcessTransport : public HttpTransport {
 public:
  explicit InProcessTransport(std::shared_ptr<LocalPublisher> publisher,
                              std::unique_ptr<HttpTransport> elsewhere = {})
      : publisher_(std::move(publisher)), elsewhere_(std::move(elsewhere)) {}

  void Begin(const std::shared_ptr<HttpExchange>& exchange) override;
  void Pump() override;

 private:
  std::shared_ptr<LocalPublisher> publisher_;
  std::unique_ptr<HttpTransport> elsewhere_;
  /// Begun since the last pump; answered at the next one.
  std::vector<std::weak_ptr<HttpExchange>> waiting_;
};

}  // namespace muster
