/*
 * Passes rewarded-video requests to the host's ad library and brings the outcome back. initSDK has
 * to run first, since it makes the RewardVideo; openAD then parks the caller's callback in the
 * shared AdManager and shows a video that is ready. The host reports through the proxy: completion
 * sets bShosSuccess, and the close event turns that flag into the answer.
 */
#include "sdk/host/ad_manager.h"

#include "engine/platform/host.h"
#include "sdk/sdk_id.h"
#include "sdk/sdk_settings.h"

namespace muster {

HostRef RewardedAdListener::Proxy() {
  auto proxy = std::make_shared<HostProxy>(std::string(kClassName));
  // Each action is copied when Proxy runs, so it has to be set before; a later change does not
  // reach the host. Actions left empty are skipped.
  const auto run = [](const std::function<void()>& action) {
    return [action] {
      if (action) action();
    };
  };
  proxy->Define("onRewardedVideoLoadSuccess", run(rewardedVideoLoadSuccess));
  proxy->Define("onRewardedVideoLoadFailure",
                [action = rewardedVideoLoadFailed](const std::string&) {
                  if (action) action();
                });
  proxy->Define("onRewardedVideoStarted", [] {});
  proxy->Define("onRewardedVideoClicked", [] {});
  proxy->Define("onRewardedVideoCompleted", run(rewardedVideoCompleted));
  proxy->Define("onRewardedVideoClosed", run(rewardedVideoLoadClosed));
  return proxy;
}

RewardVideo::RewardVideo(const std::vector<std::string>& posids) {
  // Both actions hold `this`, so the object must stay at its address; AdManager keeps it behind a
  // unique_ptr.
  _listener.rewardedVideoCompleted = [this] { bShosSuccess = true; };
  _listener.rewardedVideoLoadClosed = [this] { OnClosed(); };
  rewardVideo = HostCast<HostRef>(
      Host::Get().Class(kClassName)->Call(HostObject::kConstructor, {posids, _listener.Proxy()}));
}

void RewardVideo::OnClosed() {
  const AdManager& ads = AdManager::Instance();
  if (ads.adCallback) ads.adCallback(bShosSuccess ? kResultOk : kResultFailed, "");
  // Cleared for the next video, which would otherwise count as watched even when closed early.
  bShosSuccess = false;
}

void RewardVideo::loadRewardedVideoAd(const std::string& posid) {
  if (rewardVideo) rewardVideo->Call("loadRewardedVideoAd", {posid});
}

bool RewardVideo::hasRewardVideo() {
  return rewardVideo && rewardVideo->Ask<bool>("hasRewardVideo");
}

void RewardVideo::showRewardVideoAd() {
  if (rewardVideo) rewardVideo->Call("showRewardVideoAd");
}

void AdManager::initSDK() {
  if (SdkId::ChannelInt() != SdkId::kAdChannel) return;
  AdManager& ads = Instance();
  ads.singleVideoAD = std::make_unique<RewardVideo>(std::vector<std::string>{kAdSlotId.value()});
  ads.singleVideoAD->loadRewardedVideoAd("");
}

void AdManager::openAD(const std::string& posid, ResultCallback action,
                       std::function<void()> showbegin) {
  LogInfo("openAD:{}", SdkId::ChannelInt());
  AdManager& ads = Instance();
  if (SdkId::ChannelInt() != SdkId::kAdChannel || !ads.singleVideoAD) {
    return Answer(action, kResultFailed, std::string());
  }
  ads.adCallback = std::move(action);
  ads.showBegin = std::move(showbegin);
  if (ads.singleVideoAD->hasRewardVideo()) {
    if (ads.showBegin) ads.showBegin();
    ads.singleVideoAD->showRewardVideoAd();
    return;
  }
  Answer(ads.adCallback, kResultFailed, std::string("ad not ready"));
  ads.singleVideoAD->loadRewardedVideoAd(posid);
  // Dropped once answered, so that a later close event cannot answer this request again.
  ads.adCallback = nullptr;
}

}  // namespace muster
