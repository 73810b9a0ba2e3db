/*
 * Turns the settings into the services the game runs on: a desktop host, a configured login
 * manager, an HTTP transport and, when no API URL is set, a publisher inside the process. That
 * publisher is shared by the transport, which brings it requests, and by the host's payment
 * callback, which marks its orders paid. InstallDesktopServices builds the host first, completes
 * it with callbacks and hands it over near the end, since the local pointer is empty after that.
 */
#include "standin/desktop_services.h"

#include "app/app_settings.h"
#include "engine/base/text.h"
#include "engine/data/storage.h"
#include "engine/net/http.h"
#include "sdk/api/kestrow_login_manager.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_id.h"
#include "sdk/sdk_settings.h"
#include "standin/desktop_host.h"
#include "standin/in_process_transport.h"
#include "standin/local_publisher.h"
#include "standin/test_ad_player.h"
#include "standin/test_store_dialog.h"

namespace muster {
namespace {

/// The version that the switches of the server name.
constexpr std::string_view kAppVersion = "1.0.0";

// Names match exactly, capitals included; other values fall back to PC.
Platform PlatformSetting() {
  if (kPlatform.value() == "Android") return Platform::Android;
  if (kPlatform.value() == "iPhone") return Platform::IPhone;
  return Platform::PC;
}

// Nothing checks this value when it is set; RedeemCodes() drops the parts it cannot use. The
// default gives WELCOME the text "2" and SUPPLIES the text "9,16".
const Setting kRedeemCodes{
    "redeem_codes", "WELCOME=2;SUPPLIES=9,16",
    "the exchange codes that the local stand-in of the publisher knows, each good once: CODE=the "
    "product numbers it gives, separated by commas; codes separated by semicolons"};

const Setting kRebates{
    "channel_rebates", "",
    "the earlier purchases that the local stand-in of the publisher reports for the channel's "
    "purchase-return bonus: their prices in cents, separated by commas; empty reports none",
    [](const std::string& value) -> std::string {
      // Checks characters alone: an empty value passes, and so does a zero price, which Rebates()
      // then leaves out. An empty answer means the value is accepted.
      const bool digits = value.find_first_not_of("0123456789,") == value.npos;
      return digits ? "" : "it must be prices in cents separated by commas, such as 199,499";
    }};

const Setting kAgeState{
    "age_state", "0",
    "what the sales channel's real-name check answers after a login on the torvik, sopra and "
    "wembo channels: 3 marks a minor, whose play time and spending the China edition on Android "
    "limits",
    [](const std::string& value) -> std::string {
      // Unlike the rebates, an empty value is refused here, because the host passes this text on
      // as the check's answer.
      const bool digits = !value.empty() && value.find_first_not_of("0123456789") == value.npos;
      return digits ? "" : "it must be a whole number, such as 0 or 3";
    }};

const Setting kUpdateLink{
    "update_link", "",
    "the package of a newer version that the local stand-in of the publisher offers, as an https "
    "address; empty offers none. The China edition downloads it and this desktop build never "
    "installs it"};

/// "A=1,2;B=3" as {A: "1,2", B: "3"}; a part without "=" names no code.
std::map<std::string, std::string> RedeemCodes() {
  std::map<std::string, std::string> codes;
  for (const std::string& part : Split(kRedeemCodes.value(), ';')) {
    const size_t equals = part.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    // When a code appears twice, the later part wins.
    codes[part.substr(0, equals)] = part.substr(equals + 1);
  }
  return codes;
}

std::vector<int> Rebates() {
  std::vector<int> cents;
  // Keeps positive prices in their order: "199,0,499" gives 199 and 499.
  for (const std::string& part : Split(kRebates.value(), ','))
    if (const std::optional<int> price = ParseInt(part); price && *price > 0)
      cents.push_back(*price);
  return cents;
}

}  // namespace

void InstallDesktopServices() {
  auto host = std::make_unique<DesktopHost>(
      DesktopHost::Options{.packageId = kPackageId.value(),
                           .version = std::string(kAppVersion),
                           .platform = PlatformSetting(),
                           .channel = kChannel.value(),
                           .deviceId = DesktopHost::KeptDeviceId(),
                           .analyticsLog = storage::FileOf("analytics.log").string(),
                           .ageState = kAgeState.value()});
  KestrowLoginManager::Reset();
  KestrowLoginManager::Configure(kApiUrl.value(), kGameId.value(), kGameKey.value(),
                                 kDesIv.value());
  if (kApiUrl.value().empty()) {
    // An update link raises the publisher's version code to 2 against the host's 1, which is how
    // an update shows; without a link both are 1.
    auto publisher = std::make_shared<LocalPublisher>(LocalPublisher::Options{
        .stateFile = storage::FileOf("publisher.json"),
        .gameId = kGameId.value(),
        .gameKey = kGameKey.value(),
        .iv = kDesIv.value(),
        .appVersion = std::string(kAppVersion),
        .versionCode = DesktopHost::kVersionCode + (kUpdateLink.value().empty() ? 0 : 1),
        .redeemCodes = RedeemCodes(),
        .yuanPrices = kPackageId.value() != SdkId::kOverseasPackage,
        .updateLink = kUpdateLink.value(),
        .rebateCents = Rebates()});
    // The callback holds its own reference, so the publisher lives as long as the host can still
    // report a payment.
    host->SetMarkPaid(
        [publisher](const std::string& orderid) { return publisher->MarkPaid(orderid); });
    // Whatever is not the publisher's, such as an update's package, goes over the network.
    http::SetTransport(std::make_unique<InProcessTransport>(
        publisher, MakeNetworkTransport({.trustedCertificates = kApiCertificates.value()})));
  } else {
    // No ledger is set on this branch, so the host's test payments end in code 2.
    http::SetTransport(MakeNetworkTransport({.trustedCertificates = kApiCertificates.value()}));
  }
  host->SetPaymentPrompt(&TestStoreDialog::Ask);
  host->SetVideoPlayer(&TestAdPlayer::Play);
  // Ownership moves here, so the setters must come before it. The two calls after it then meet the
  // new host in whatever they ask of it.
  Host::Install(std::move(host));
  PlatformCenter::Forget();
  SdkId::ReadChannel();
}

}  // namespace muster
