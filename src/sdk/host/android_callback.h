#pragma once

#include "engine/platform/host_object.h"
#include "sdk/result.h"

namespace muster {

/// The proxy through which the host answers an asynchronous call with a code and a text. It
/// runs the game callback at once, on the host's call, which comes on the main loop.
class AndroidCallback {
 public:
  static constexpr std::string_view kClassName = "com.vrq.kairobase.AndroidCallback";

  static HostRef Make(const ResultCallback& localCallback);
};

}  // namespace muster
