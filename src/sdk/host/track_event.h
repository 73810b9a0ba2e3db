#pragma once

#include <string>
#include <string_view>

#include "engine/platform/host.h"

namespace muster {

/// The analytics service: started once, with the channel's app key, when it is first used.
class TrackEvent {
 public:
  static void Init() {}
  static void LogEvent(std::string_view eventId, const EventLabels& lable);
  static void StartLevel(std::string_view level);
  static void OutLevel(std::string_view level, bool bSuccess);

 private:
  /// The service of the running host, started the first time.
  static Analytics& Service();
};

}  // namespace muster
