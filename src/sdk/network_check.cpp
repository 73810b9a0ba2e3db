/*
 * Keeps a running clock based on the device's time and fetches the overseas cloud archive. Start()
 * schedules the setting of the clock, and a connectivity check then repeats while the device is
 * offline. The download has its own schedule: a failed answer plans the next attempt, and a
 * success sets the flag that PushCloudSave() waits for. An archive that was taken over ends in a
 * popup.
 */
#include "sdk/network_check.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/time/time.h"
#include "profile/online_data_manage.h"
#include "sdk/screens/cloud_pop.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"
#include "sdk/time_tool.h"

namespace muster {
namespace {

constexpr float kFirstSyncDelay = 5;
constexpr float kOfflineRetry = 10;
constexpr float kFirstDownloadDelay = 10;
constexpr float kDownloadRetry = 8;
constexpr int kMostDownloads = 10;

// Unscaled time, so that slowing or pausing the game's time does not hold the clock back.
// Fractions are cut off.
int SecondsSinceStart() { return static_cast<int>(Time::unscaled_now()); }

}  // namespace

REGISTER_COMPONENT(NetworkCheck);

void NetworkCheck::Start() {
  if (!SdkFuc::IsChiese()) Invoke(&NetworkCheck::Sync_New_Haiwai, kFirstSyncDelay);
}

// The gate trusts the device's clock: it opens the connecting cover and lets the claim go on.
void NetworkCheck::CheckTime(const ResultCallback& callback) {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kConnecting);
  Answer(callback, kResultOk, std::string("successd"));
}

bool NetworkCheck::PingNetAddress() const {
  switch (Host::Get().reachability()) {
    case Reachability::None:
      LogInfo("无网络——环境");
      return false;
    case Reachability::LocalNetwork:
      LogInfo("wifi/网线——环境");
      return true;
    case Reachability::CarrierNetwork:
      LogInfo("运营商数据网络——环境");
      return true;
  }
  return false;
}

void NetworkCheck::Sync_New_Haiwai() {
  // Stores the time at start-up, not the present one: with the clock at 1000 after 5 seconds it
  // keeps 995, and 20 seconds after the start ServerTime() gives 995 + 20 = 1015.
  serverTime_ = GetSecTime() - SecondsSinceStart();
  GetServerTime_New();
}

// The server offers no trusted time, so the device clock set above stays; offline, the check
// repeats until the network is back.
void NetworkCheck::GetServerTime_New() {
  if (PingNetAddress()) return;
  Invoke(&NetworkCheck::GetServerTime_New, kOfflineRetry);
  SdkFuc::LogEvent(SdkEventName::NetWorkFaied_nowork_y, {{"code", SdkFuc::GetCountryCode()}});
  LogInfo("GetServerTime_New failed Network Not OK");
}

void NetworkCheck::LoadDataFormCloud_Time() {
  Invoke(&NetworkCheck::LoadDataFormCloud, kFirstDownloadDelay);
}

void NetworkCheck::LoadDataFormCloud() {
  if (SdkFuc::IsChiese()) return;
  // Attempts 1 to 10 pass and the eleventh stops here. Nothing is planned after that, since only a
  // failed answer plans another attempt.
  if (++times_ > kMostDownloads) return;
  // The answer may come after this component is gone, so the reference is tested before use.
  const Ref<NetworkCheck> self = this;
  SdkFuc::LoadFromCloud([self](int code, const std::string& text) {
    if (self) self->OnCloudArchive(code, text);
  });
}

void NetworkCheck::OnCloudArchive(int code, const std::string& text) {
  if (code != kResultOk) {
    Invoke(&NetworkCheck::LoadDataFormCloud, kDownloadRetry);
    return;
  }
  // A success without an archive counts too: there is nothing in the cloud to overwrite, so
  // uploads may begin.
  bsyncDataWithCloud_ = true;
  if (text.empty() || text == SdkFuc::kNoSaveFiles) return;
  const Ref<OnlineDataManage> online = OnlineDataManage::Find();
  if (!online || !online->LoadOnlineData(text)) return;
  // The cloud's copy replaced this device's: the popup says so, and offers only the restart.
  // The first call opens it, the second shows the result.
  if (const Ref<CloudLoading> waiting = CloudLoading::Find()) {
    waiting->CloseLayer();
    if (const Ref<CloudPop> popup = CloudPop::Find()) {
      popup->OpenThisLayer(kCloudDownloaded);
      popup->OpenThisLayer(kCloudDownloaded);
    }
  } else if (const Ref<CloudPopStage> popup = CloudPopStage::Find()) {
    // Used where no waiting layer exists. A popup that was already open shows the result on both
    // calls.
    popup->OpenThisLayer(kCloudDownloaded);
    popup->OpenThisLayer(kCloudDownloaded);
  }
}

void NetworkCheck::PushCloudSave() {
  if (!SdkFuc::IsChiese()) {
    const Ref<NetworkCheck> check = Find();
    // A missing component holds the overseas upload back just as a missing download does.
    if (!check || !check->GetbsyncDataWithCloud()) return;
  }
  SdkFuc::SaveToCloud();
}

int NetworkCheck::ServerTime() const { return serverTime_ + SecondsSinceStart(); }

DateTime NetworkCheck::ServerDateTime() const {
  // The zone offset is added to the Unix seconds, so the result reads as local time: with an
  // offset of 3600, 12:00 UTC becomes 13:00.
  return DateTime::FromUnixSeconds(0).AddSeconds(
      static_cast<double>(ServerTime() + device_clock::ZoneOffsetSeconds()));
}

int NetworkCheck::GetSecTime() { return TimeTool::GetSecTime(); }

}  // namespace muster
