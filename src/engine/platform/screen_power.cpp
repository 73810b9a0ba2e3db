/*
 * Only stores the game's request in a service and reads it back; no call here reaches the screen.
 */
#include "engine/platform/screen_power.h"

#include "engine/scene/service.h"

namespace muster {
namespace {

struct ScreenRequest : Service<ScreenRequest> {
  bool keepOn = false;
};

}  // namespace

void ScreenPower::KeepOn(bool on) { ScreenRequest::Instance().keepOn = on; }

bool ScreenPower::kept_on() { return ScreenRequest::Instance().keepOn; }

}  // namespace muster
