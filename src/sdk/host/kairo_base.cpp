/*
 * Turns each request into a named call on one of two host classes, fetching the class and the
 * activity from the host each time, so nothing is cached here.
 */
#include "sdk/host/kairo_base.h"

#include "engine/platform/host.h"
#include "sdk/host/android_callback.h"

namespace muster {
namespace {

HostRef Util() { return Host::Get().Class(KairoBase::kUtil); }

}  // namespace

void KairoBase::requestPermission(const std::string& permission, const ResultCallback& callback) {
  Host::Get()
      .Class(kGameActivity)
      ->Call("requestPermission", {permission, AndroidCallback::Make(callback)});
}

std::string KairoBase::getVersionCode() {
  // The host answers with an int, which becomes decimal text here: 120 gives "120".
  return std::to_string(Util()->Ask<int>("getVersionCode", {Host::Get().activity()}));
}

std::string KairoBase::getCountryCode() {
  return Util()->Ask<std::string>("getCountryCode", {Host::Get().activity()});
}

void KairoBase::RestartApp() { Util()->Call("restartApplication", {Host::Get().activity()}); }

std::string KairoBase::getResourceStr(const std::string& key) {
  return Util()->Ask<std::string>("getResourceStr", {Host::Get().activity(), key});
}

std::string KairoBase::getMetaData(const std::string& key) {
  return Util()->Ask<std::string>("getMetaData", {Host::Get().activity(), key});
}

std::string KairoBase::getInfoValue(const std::string& key) {
  std::string value = getResourceStr(key);
  // The meta-data is asked for only when the resource is empty, so the resource wins where both
  // exist; with neither the answer is empty.
  return value.empty() ? getMetaData(key) : value;
}

}  // namespace muster
