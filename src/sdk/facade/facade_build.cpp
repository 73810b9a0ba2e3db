#include "app/app_settings.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/scene/world.h"
#include "engine/time/routine.h"
#include "sdk/api/kestrow_login_manager.h"
#include "sdk/host/ad_manager.h"
#include "sdk/host/kairo_base.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"

// The facade's object, its start-up, and what it tells of the build and the device.
namespace muster {

void SdkFuc::Attach(Object& user) {
  if (Find()) return;
  const Ref<SdkFuc> facade = user.AddComponent<SdkFuc>();
  KestrowLoginManager::RunOn(facade);
  Init();
}

void SdkFuc::Init() {
  // A new world starts a new run: nothing of the last one is under way.
  payingInfoAction_ = nullptr;
  isSaving_ = false;
  loggingIn_ = false;
  userGraph_ = {};
  userAgeState_ = 0;
  ResetAdOdds();
  KairoBase::requestPermission("android.permission.READ_PHONE_STATE", {});
  PlatformCenter::Init();
  ServerConfig({});
  AdManager::initSDK();
  if (!IsChiese()) EnsureLogin();
}

void SdkFuc::OnApplicationPause(bool paused) {
  LogInfo("OnApplicationPause = {}", paused ? "True" : "False");
  PlatformCenter::PauseGame(paused);
}

void SdkFuc::OnDestroy() { PlatformCenter::Destroy(); }

bool SdkFuc::IsChiese() { return kPackageId.value() != SdkId::kOverseasPackage; }

bool SdkFuc::IsChineseAndroid() { return IsChiese() && GetPlatform() == Platform::Android; }

Platform SdkFuc::GetPlatform() { return Host::Get().app().platform; }

std::string SdkFuc::GetChineseChannel() { return SdkId::Channel(); }

bool SdkFuc::IsChannel() {
  const int channel = SdkId::ChannelInt();
  return channel != 0 && channel != SdkId::kAdChannel;
}

std::string SdkFuc::GetVersionStr() { return Host::Get().app().version; }
std::string SdkFuc::GetVersionCode() { return KairoBase::getVersionCode(); }
std::string SdkFuc::GetCountryCode() { return KairoBase::getCountryCode(); }
std::string SdkFuc::GetDeviceId() { return Host::Get().app().deviceId; }
std::string SdkFuc::GetBBSUrl() { return SdkId::GameUrl(); }
bool SdkFuc::IsNetValid() { return Host::Get().reachability() != Reachability::None; }

void SdkFuc::RestartApp() { KairoBase::RestartApp(); }

void SdkFuc::Quit() {
  Host::Get().Class("com.vrq.kairobase.Util")->Call("ExitGame", {Host::Get().activity()});
}

bool SdkFuc::ChannelExitGame() {
  // Without a host there is no channel, and so no dialog of its own.
  if (!Host::Installed() || !PlatformCenter::HasExitGame()) return false;
  // Never in the frame of the call: the press that asked is still being handled.
  WaitOneFramAction([] { PlatformCenter::ExitGame(); });
  return true;
}

void SdkFuc::WaitOneFramAction(std::function<void()> action) {
  const Ref<SdkFuc> facade = Find();
  if (!facade || !action) return;
  facade->Run(AfterOneFrame(std::move(action)));
}

Routine SdkFuc::AfterOneFrame(std::function<void()> action) {
  co_await NextFrame();
  action();
}

void SdkFuc::ExitGame() {
  // Without a host only the engine is told; the desktop host's exit ends the run as well.
  if (Host::Installed()) Host::Get().Class("java.lang.System")->Call("exit", {0});
  if (World* world = World::Find()) world->RequestExit(World::Exit::Quit);
}

void SdkFuc::SetLogoutCallback(const ResultCallback& callback) {
  if (SdkId::ChannelInt() == SdkId::kFennickChannel) PlatformCenter::SetLogoutCallback(callback);
}

void SdkFuc::AssessApp() { Host::Get().OpenUrl(SdkId::GameUrl()); }

std::string SdkFuc::getResourceStr(const std::string& key) {
  return KairoBase::getResourceStr(key);
}

}  // namespace muster
