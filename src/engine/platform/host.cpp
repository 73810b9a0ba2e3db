/*
 * Holds the one installed host in a service, which owns it, and hands it out by reference.
 */
#include "engine/platform/host.h"

#include "engine/scene/service.h"

namespace muster {
namespace {

struct InstalledHost : Service<InstalledHost> {
  std::unique_ptr<Host> host;
};

uint64_t installations = 0;

}  // namespace

void Host::Install(std::unique_ptr<Host> host) {
  InstalledHost::Instance().host = std::move(host);
  // Replacing a host counts too: a second call moves this from 1 to 2.
  ++installations;
}

uint64_t Host::Installation() { return installations; }

bool Host::Installed() { return InstalledHost::Instance().host != nullptr; }

Host& Host::Get() {
  Host* host = InstalledHost::Instance().host.get();
  if (!host) throw Error("no host is installed");
  return *host;
}

}  // namespace muster
