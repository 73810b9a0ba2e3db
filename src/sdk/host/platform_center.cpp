/*
 * Finds the sales channel's object in the host and forwards the game's calls to it. The calls
 * reach it through Platform(), which remembers a miss as well as a hit, so that a missing platform
 * is looked up and logged once per host installation. Answers come back through AndroidCallback
 * proxies.
 */
#include "sdk/host/platform_center.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/storage.h"
#include "engine/platform/host.h"
#include "sdk/host/android_callback.h"
#include "sdk/host/kairo_base.h"

namespace muster {
namespace {

constexpr std::string_view kVerifiedOnce = "smyz";

}  // namespace

HostRef PlatformCenter::Platform() {
  // An object of an earlier host, such as a test's or a world's before, is not this one's.
  if (looked_ && installation_ == Host::Installation()) return platform_;
  // Reset before the lookup, so that a failed one leaves null and not the earlier host's object.
  platform_.reset();
  // Set before the outcome is known: after a miss, later calls get null at once, until Forget() or
  // a new installation.
  looked_ = true;
  installation_ = Host::Installation();
  const std::string className = KairoBase::getResourceStr("platformcenter");
  if (className.empty()) {
    LogError("错误没有配置平台对象");
  } else {
    // The named class only leads to the object, which sits in its "instance" field. A field that
    // is null now is not read again on later calls.
    platform_ = HostCast<HostRef>(Host::Get().Class(className)->Field("instance"));
    if (!platform_) LogError("platfeom is NULL");
  }
  LogInfo("platformcenter = {}", className);
  return platform_;
}

void PlatformCenter::Forget() {
  platform_.reset();
  // This flag alone forces a new lookup; installation_ may keep its old number, because Platform()
  // needs both to match.
  looked_ = false;
}

void PlatformCenter::Init() {
  if (const HostRef platform = Platform()) {
    platform->Call("initSdk", {Host::Get().activity()});
    // Asked without a proxy, so no answer is heard, and only while the key is absent from the
    // preferences. It follows initSdk.
    if (!preferences::Has(kVerifiedOnce)) platform->Call("getVerificationIntent");
  }
  preferences::SetInt(kVerifiedOnce, 1);
}

// Without a platform the login and the payment still answer, so that no cover waits for ever.
void PlatformCenter::Login(const ResultCallback& callback) {
  const HostRef platform = Platform();
  if (!platform) return Answer(callback, kResultFailed, std::string("no sales platform"));
  platform->Call("login", {AndroidCallback::Make(callback)});
}

void PlatformCenter::plixLogin(int plat, const ResultCallback& callback) {
  const HostRef platform = Platform();
  if (!platform) return Answer(callback, kResultFailed, std::string("no sales platform"));
  // The same host method as in Login(), with the login type as an extra first argument.
  platform->Call("login", {plat == 1 ? 2 : 1, AndroidCallback::Make(callback)});
}

void PlatformCenter::QXSmrz(const ResultCallback& callback) {
  if (const HostRef platform = Platform()) {
    // Unlike the request in Init(), this one carries a proxy, so the caller hears the answer.
    platform->Call("getVerificationIntent", {AndroidCallback::Make(callback)});
  }
}

void PlatformCenter::SetLogoutCallback(const ResultCallback& callback) {
  if (const HostRef platform = Platform()) {
    platform->Call("setLogoutListener", {AndroidCallback::Make(callback)});
  }
}

void PlatformCenter::Buy(const std::string& orderid, const std::string& name,
                         const std::string& des, float price, const std::string& extStr,
                         const std::string& notifyUrl, const ResultCallback& callback) {
  const HostRef platform = Platform();
  if (!platform) return Answer(callback, kResultFailed, std::string("no sales platform"));
  platform->Call("buy",
                 {orderid, name, des, price, extStr, notifyUrl, AndroidCallback::Make(callback)});
}

void PlatformCenter::QueryMissOrder(const std::function<void(const IndexedLines&)>& callback) {
  const HostRef platform = Platform();
  if (!platform) return;
  platform->Call("queryMissOrder", {AndroidCallback::Make([callback](int, const std::string& text) {
                   IndexedLines lines;
                   for (const std::string& piece : Split(text, '|')) {
                     // The size is read before the insertion, so "a|b" gives "0" = "a" and "1" =
                     // "b". The keys are texts: with more than ten pieces "10" sorts before "2".
                     lines[std::to_string(lines.size())] = piece;
                   }
                   Answer(callback, lines);
                 })});
}

void PlatformCenter::PauseGame(bool pause) {
  if (const HostRef platform = Platform()) platform->Call("pauseGame", {pause});
}

bool PlatformCenter::HasExitGame() {
  const HostRef platform = Platform();
  return platform && platform->Ask<bool>("hasExitGame");
}

void PlatformCenter::ExitGame() {
  if (const HostRef platform = Platform()) platform->Call("exitGame");
}

void PlatformCenter::Destroy() {
  if (const HostRef platform = Platform()) platform->Call("destroy");
}

}  // namespace muster
