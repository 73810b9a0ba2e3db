#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/host.h"
#include "engine/scene/signal.h"
#include "engine/scene/singleton.h"
#include "sdk/result.h"
#include "sdk/sdk_enums.h"

namespace muster {

struct FbUserdata;

/// The one gateway to the outside world: the publisher's server, the host, the sales channel, ads
/// and analytics. Every callback may be empty and comes at most once; wrap it in `WhileAlive` if it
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
  static bool IsOpenGM() { return false; }
  static void SetUseGreenBlood() {}
  static void IOSCompolent() {}
  /// The server offers no trusted time: this never answers.
  static void GetServerTime(const ResultCallback&) {}

  // Host utilities.
  static void RestartApp();
  static void ExitGame();
  static void Quit();
  /// Opens the channel's own exit dialog on the next frame; false when it has none.
  static bool ChannelExitGame();
  static void WaitOneFramAction(std::function<void()> action);
  static void SetLogoutCallback(ResultCallback callback);
  /// Opens the game's store page.
  static void AssessApp();
  static std::string getResourceStr(const std::string& key);

  // Purchases. They answer (1, order id) once the server has confirmed the payment.
  static void BuyProductId(const std::string& id, ResultCallback callback);
  static void BuyProductId(const std::string& id, const std::string& activityid,
                           ResultCallback callback);
  /// `payingInfo` learns the order id just before the player is asked to pay.
  static void BuyProductIdActivity(const std::string& id, const std::string& activityid,
                                   const std::string& price, ResultCallback callback,
                                   OrderIdCallback payingInfo);
  static void OstriPay(const std::string& orderid, const std::string& item,
                       const std::string& amount);
  /// In the menu scene, finds paid but undelivered orders and fires the two signals below.
  static void PayNotSend();
  /// The channel's rebates, each as "creation time|price".
  static void PurchaseReturn(RebateCallback callback);

  /// Their listeners deliver the goods. While there are none, the orders stay with the server.
  Signal<const std::vector<int>&> products_restored;
  Signal<const std::vector<std::string>&> limited_pack_orders_restored;

  // Rewarded videos.
  /// Answers 1 when the video was watched to its end, and at once for owners of the no-ads pack.
  static void ClickAd(const std::string& adType, ResultCallback callback);
  static bool HasNoAdReward(bool setValue);
  /// Draws whether an optional ad button appears this time.
  static bool ShowAdButton(int score = 0);
  static bool IsUserVIP();
  static bool IsHaveAdFill() { return false; }

  // Server switches.
  static void ServerConfig(ResultCallback callback);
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

  // The account. Overseas, whatever needs a login makes one by itself.
  /// Answers (1, the publisher's user id). `platfrom` picks the login kind on the plix channel.
  static void ALogin(int platfrom, ResultCallback callback);
  /// 3 is a minor; 0 until the channel has said.
  static int GetUserAgeState();
  static void FbLogin(const ResultCallback& callback);
  static std::optional<FbUserdata> GetFbUserdata();
  /// One upload at a time: another meanwhile answers 2.
  static void SaveToCloud(ResultCallback callback = {});
  static void LoadFromCloud(ResultCallback callback);
  static void PostScore(int scores, SdkLeaderboard lbid);
  static void ShowLeaderboard(SdkLeaderboard lbid);
  static void CloseLeaderboard();

  // Codes, notices and versions.
  static void ObtainItemByCode(const std::string& code, ResultCallback callback);
  static void GetAnoncementRps(const std::string& version, const std::string& language,
                               ResultCallback callback);
  static void GetActivityRps(const std::string& language, ResultCallback callback);
  /// Answers 1 when up to date, (2, the server's data) when not, and 3 when the check failed.
  static void CheckGamerVersion(ResultCallback callback,
                                const std::function<void(float)>& progress = {});
  static bool HasNewVersion(std::string_view serverVersion, std::string_view localVersion);
  static bool IsNewVersion2(std::string_view serverVersion, std::string_view localVersion);

  void OnApplicationPause(bool paused) override;

 protected:
  void OnDestroy() override;

 private:
  static void Init();
};

}  // namespace muster
