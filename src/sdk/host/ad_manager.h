#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/host_object.h"
#include "engine/scene/service.h"
#include "sdk/result.h"

namespace muster {

/// The proxy through which the host's ad library reports on a rewarded video.
class RewardedAdListener {
 public:
  static constexpr std::string_view kClassName = "com.vrq.adfernwhisk.RewardedAdListener";

  std::function<void()> rewardedVideoLoadSuccess;
  std::function<void()> rewardedVideoLoadFailed;
  std::function<void()> rewardedVideoLoadClosed;
  std::function<void()> rewardedVideoCompleted;

  /// The host object whose methods run these actions, at once, on the host's call.
  HostRef Proxy();
};

/// The one rewarded video of the host's ad library. The completed event of a video must come
/// before its close, which answers the request.
class RewardVideo {
 public:
  static constexpr std::string_view kClassName = "com.vrq.adfernwhisk.RewardVideo";

  explicit RewardVideo(const std::vector<std::string>& posids);

  void loadRewardedVideoAd(const std::string& posid);
  bool hasRewardVideo();
  void showRewardVideoAd();

  /// The current video was watched to its end.
  bool bShosSuccess = false;

 private:
  void OnClosed();

  RewardedAdListener _listener;
  HostRef rewardVideo;
};

/// Connects the facade's rewarded-video requests with the host's ad library, on the ad channel
/// only: it answers 1 for a video watched to the end and 2 otherwise.
class AdManager : public Service<AdManager> {
 public:
  /// On the ad channel, makes the video and asks for the first one.
  static void initSDK();
  /// Shows a ready video; with none ready, answers (2, "ad not ready") at once and asks for one
  /// under `posid`. `showbegin` runs just before a video shows.
  static void openAD(const std::string& posid, ResultCallback action,
                     std::function<void()> showbegin);

  /// The result callback of the latest request; it answers at the close of the video.
  ResultCallback adCallback;
  std::function<void()> showBegin;
  std::unique_ptr<RewardVideo> singleVideoAD;
};

}  // namespace muster
