#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/fields.h"
#include "engine/platform/host.h"
#include "engine/scene/signal.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"
#include "sdk/api/channel_order.h"
#include "sdk/result.h"
#include "sdk/screens/app_download.h"
#include "sdk/sdk_enums.h"

namespace muster {

/// The social login's profile, as its preference keeps it.
struct FbUserdata {
  std::string nickname;
  std::string email;
  std::string picURL;
  std::string language;
  std::string country;

  void Fields(FieldList& field);
};

/// The one gateway to the outside world: the publisher's server, the host, the sales channel and
/// analytics. Every callback may be empty and comes at most once; wrap it in `WhileAlive` if it
/// touches a component that a scene switch may take away. The bodies are in facade/, by subject.
class SdkFuc : public Singleton<SdkFuc> {
 public:
  using OrderIdCallback = std::function<void(const std::string& orderId)>;
  using RebateCallback = std::function<void(const std::optional<IndexedLines>&)>;

  /// The archive text, besides the empty one, of an account without a cloud save.
  static constexpr std::string_view kNoSaveFiles = "No Save Files";

  /// Adds the facade to a persistent object and starts the SDK layer, the first time only.
  static void Attach(Object& user);

  // The build and the device.
  /// The China edition: any package id but the overseas one.
  static bool IsChiese();
  /// The China edition on Android, which has the consent notice and the minors' limits.
  static bool IsChineseAndroid();
  static Platform GetPlatform();
  static std::string GetChineseChannel();
  /// A sales channel without ads of its own.
  static bool IsChannel();
  static std::string GetVersionStr();
  static std::string GetVersionCode();
  static std::string GetCountryCode();
  static std::string GetDeviceId();
  static std::string GetBBSUrl();
  static bool IsNetValid();
  static bool IsUseGreenBlood() { return true; }
  static void SetUseGreenBlood() {}
  static void IOSCompolent() {}
  /// The server's clock is not asked here: the callback is never called.
  static void GetServerTime(const ResultCallback&) {}
  static bool IsOpenGM() { return false; }

  // Host utilities.
  static void RestartApp();
  /// Shows the sales channel's own exit dialog, if it has one, and answers whether it did.
  static bool ChannelExitGame();
  /// Runs `action` on the next frame.
  static void WaitOneFramAction(std::function<void()> action);
  /// Ends the app through the host, then the engine.
  static void ExitGame();
  /// Ends the app through the host's own exit.
  static void Quit();
  static void SetLogoutCallback(const ResultCallback& callback);
  /// Opens the game's store page.
  static void AssessApp();
  static std::string getResourceStr(const std::string& key);

  // Purchases. They answer (1, order id) once the server has confirmed the payment.
  static void BuyProductId(const std::string& id, const ResultCallback& callback);
  static void BuyProductId(const std::string& id, const std::string& activityid,
                           const ResultCallback& callback);
  /// `payingInfo` learns the order id just before the player is asked to pay.
  static void BuyProductIdActivity(const std::string& id, const std::string& activityid,
                                   const std::string& price, const ResultCallback& callback,
                                   OrderIdCallback payingInfo);
  static void OstriPay(const std::string& orderid, const std::string& item,
                       const std::string& amount);
  /// In the menu scene, finds paid but undelivered orders and fires the two signals below.
  static void PayNotSend();
  /// The channel's rebates, each as "creation time|price".
  static void PurchaseReturn(const RebateCallback& callback);

  /// Their listeners deliver the goods. While there are none, the orders stay with the server.
  Signal<const std::vector<int>&> products_restored;
  Signal<const std::vector<std::string>&> limited_pack_orders_restored;

  // Rewarded ads.
  /// Plays a rewarded video for the slot; (1, "") for a video watched to its end, and at once for
  /// a player who owns the ad-free gift.
  static void ClickAd(const std::string& adType, const ResultCallback& callback);
  /// Whether the ad-free gift holds; `setValue` marks it as held for good.
  static bool HasNoAdReward(bool setValue);
  /// Whether an optional ad button shows, by the odds of the calls since it last showed.
  static bool ShowAdButton(int score);
  static bool IsUserVIP();
  static bool IsHaveAdFill() { return false; }

  // Server switches.
  static void ServerConfig(const ResultCallback& callback);
  static void DealCodeShowData(int code, const std::string& text);
  static bool IsIapOn();
  /// Whether exchange codes are offered.
  static bool IsOpenTime();
  static bool IsTowerDefenseInitStrengthAd();
  static bool IsTowerDefenseScrollPropAd();
  static bool OpenChestBtn();

  // Analytics.
  static void LogEvent(SdkEventName eventId, const EventLabels& label = {});
  /// Labelled events go by `SdkEventName` only; this sends nothing.
  static void LogEvent(std::string_view, const EventLabels& = {}) {}
  static void EventAna(std::string_view name);
  static void StartLevel(std::string_view level);
  static void OutLevel(std::string_view level, bool bSuccess);
  /// The problem with an event's name or labels, or "" when there is none.
  static std::string EventCheckError(std::string_view eventId, const EventLabels& lable);

  // The account. Overseas, the facade logs in by itself at start and whenever a call finds no
  // login; a failed login holds nothing up.
  /// Answers (1, the publisher's user id). `platfrom` picks the login kind on the plix channel.
  static void ALogin(int platfrom, const ResultCallback& callback);
  /// 3 is a minor; 0 until the channel has said.
  static int GetUserAgeState() { return userAgeState_; }
  /// Uploads the profile's cloud bundle. One upload at a time: another meanwhile answers 2.
  static void SaveToCloud(const ResultCallback& callback = {});
  static bool IsSaving() { return isSaving_; }
  static void LoadFromCloud(const ResultCallback& callback);
  static void PostScore(int scores, SdkLeaderboard lbid);
  static void ShowLeaderboard(SdkLeaderboard lbid);
  /// The social login: a fixed profile, kept in the preferences; no host or server is asked.
  static void FbLogin(const ResultCallback& callback);
  static std::optional<FbUserdata> GetFbUserdata();
  static void CloseLeaderboard();

  // Codes, notices and versions.
  static void ObtainItemByCode(const std::string& code, const ResultCallback& callback);
  static void GetAnoncementRps(const std::string& version, const std::string& language,
                               const ResultCallback& callback);
  static void GetActivityRps(const std::string& language, const ResultCallback& callback);
  /// Answers 1 when up to date, (2, the server's data) when not, and 3 when the check failed.
  static void CheckGamerVersion(const ResultCallback& callback);
  static bool HasNewVersion(std::string_view serverVersion, std::string_view localVersion);
  static bool IsNewVersion2(std::string_view serverVersion, std::string_view localVersion);
  /// The new package's download and install, as `AppDownloadAndInstall` does them.
  static Routine DownloadFileAndSave(std::string url, std::string savePath,
                                     DownloadProgress onDownloadProgressCallBack,
                                     std::string* result);
  static bool InstallAPK(const std::string& path);

  void OnApplicationPause(bool paused) override;

 protected:
  void OnDestroy() override;

 private:
  static void Init();
  static void ResetAdOdds();
  static Routine AfterOneFrame(std::function<void()> action);
  /// The overseas edition's silent login, when it has none yet.
  static void EnsureLogin();
  static void PublisherLogin(const UserGraph& graph, const ResultCallback& callback);
  static void OnPaid(const std::string& goodsId, const ChannelOrder& order,
                     const ResultCallback& callback);

  static inline OrderIdCallback payingInfoAction_;
  static inline bool isSaving_ = false;
  static inline bool loggingIn_ = false;
  static inline UserGraph userGraph_;
  static inline int userAgeState_ = 0;
  static inline std::map<std::string, std::string> iapswitchInfo_;
  static inline std::map<std::string, std::string> redemptionCodeInfo_;
  static inline std::string towerInitAd_;
  static inline std::string towerScrollAd_;
  static inline std::string oneKeyOpenChest_;
  /// The odds of the ad button by the number of calls since it last showed; the server may send
  /// others. A count that a table skips has no chance.
  static inline std::map<int, float> adShowProbability_;
  static inline std::map<int, float> adShowProbabilityVIP_;
  static inline int adShowCount_ = 0;
};

}  // namespace muster
