/*
 * Wraps a game callback in a host proxy whose "onResult" passes on the code and text; an empty
 * callback is tolerated.
 */
#include "sdk/host/android_callback.h"

namespace muster {

HostRef AndroidCallback::Make(const ResultCallback& localCallback) {
  auto proxy = std::make_shared<HostProxy>(std::string(kClassName));
  proxy->Define("onResult", [localCallback](int code, const std::string& msg) {
    Answer(localCallback, code, msg);
  });
  return proxy;
}

}  // namespace muster
