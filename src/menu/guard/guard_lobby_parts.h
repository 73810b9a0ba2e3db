#pragma once

// What the guard lobby's files share among themselves.

namespace muster::guard_lobby {

/// The trusted-time gate's answer that lets a claim or a fight go on.
constexpr int kTrusted = 1;
/// The message popup's kind for a refused time check.
constexpr int kNoNetworkMessage = 1;

}  // namespace muster::guard_lobby
