#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/host.h"

namespace muster {

/// What the test store's payment dialog asks the player.
struct TestPayment {
  std::string orderid;
  std::string name;
  std::string description;
  /// Currency units.
  float price = 0;
};

/// The phone's host as this desktop build answers it, by the class and method names that the
/// game calls: resources, version, a sales platform whose login is this device and whose store
/// charges nothing, rewarded videos that are placeholders, analytics to a local log, a ranking
/// panel, and links in the system's browser. It never runs a downloaded file.
class DesktopHost : public Host {
 public:
  static constexpr std::string_view kPlatformClass = "muster.standin.DesktopPlatform";
  /// The version code that the host reports for this build.
  static constexpr int kVersionCode = 1;

  /// Answers whether the player paid; the answer may come later, on the main loop.
  using PaymentPrompt = std::function<void(const TestPayment&, std::function<void(bool paid)>)>;
  /// Shows a stand-in video: `completed` when it ran to its end, then `closed`.
  using VideoPlayer =
      std::function<void(std::function<void()> completed, std::function<void()> closed)>;

  struct Options {
    std::string packageId;
    std::string version;
    Platform platform = Platform::PC;
    std::string channel;
    /// The device id, made once and kept with the saves.
    std::string deviceId;
    /// Where the analytics events go, a line each.
    std::string analyticsLog;
    /// What the channel's real-name check reports after a login: 3 marks a minor.
    std::string ageState = "0";
  };

  explicit DesktopHost(const Options& options);
  ~DesktopHost() override;

  /// The local publisher's ledger, told when an order is paid.
  void SetMarkPaid(std::function<bool(const std::string& orderid)> markPaid);
  void SetPaymentPrompt(PaymentPrompt prompt) { prompt_ = std::move(prompt); }
  /// Without one, a video runs to its end at once.
  void SetVideoPlayer(VideoPlayer player) { videoPlayer_ = std::move(player); }

  const AppInfo& app() const override { return app_; }
  Reachability reachability() const override { return Reachability::LocalNetwork; }
  /// Only http and https links leave the game.
  void OpenUrl(const std::string& url) override;
  HostRef Class(std::string_view name) override;
  HostRef activity() override { return activity_; }
  Analytics& analytics() override { return *analytics_; }
  WebView& web_view() override { return *webView_; }

  /// The id kept in the preferences of the saves, made on first use.
  static std::string KeptDeviceId();
  /// The channel account signs out, as a phone's channel may: the game's listener hears it.
  /// Nothing on the desktop signs out by itself.
  void SignOut();

 private:
  void DefineUtil();
  void DefinePlatform();
  void DefineAds();
  void Pay(const TestPayment& payment, const HostRef& callback);

  AppInfo app_;
  std::string channel_;
  std::string ageState_;
  std::map<std::string, HostRef, std::less<>> classes_;
  HostRef activity_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<WebView> webView_;
  std::function<bool(const std::string&)> markPaid_;
  PaymentPrompt prompt_;
  VideoPlayer videoPlayer_;
  HostRef logoutListener_;
};

}  // namespace muster
