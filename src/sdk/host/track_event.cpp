/*
 * Sends events and level results to the host's analytics, which Service() starts before the first
 * one goes out. The started flag is held by a scene service and not by a static of this class.
 */
#include "sdk/host/track_event.h"

#include "engine/scene/service.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"

namespace muster {
namespace {

/// Whether the running world's analytics service was started.
struct AnalyticsStarted : Service<AnalyticsStarted> {
  bool started = false;
};

}  // namespace

Analytics& TrackEvent::Service() {
  Analytics& analytics = Host::Get().analytics();
  bool& started = AnalyticsStarted::Instance().started;
  if (!started) {
    // Set before Start(), so that a call coming back here during the start does not start it
    // again.
    started = true;
    analytics.Start({.appKey = SdkId::OstriAppkey(),
                     .channel = SdkId::Channel(),
                     .ownLog = true,
                     .encryptLog = false});
  }
  return analytics;
}

void TrackEvent::LogEvent(std::string_view eventId, const EventLabels& lable) {
  // Runs ahead of the sending, but no result of it is used: unless it throws, the event goes out.
  SdkFuc::EventCheckError(eventId, lable);
  Service().Event(eventId, lable);
}

void TrackEvent::StartLevel(std::string_view level) { Service().StartLevel(level); }

void TrackEvent::OutLevel(std::string_view level, bool bSuccess) {
  if (bSuccess)
    Service().FinishLevel(level);
  else
    Service().FailLevel(level);
}

}  // namespace muster
