#pragma once

namespace muster {

/// Gives the running world its host and its road to the publisher, from the settings: the
/// desktop host, and the local publisher in this process unless a server's URL is set.
void InstallDesktopServices();

}  // namespace muster
