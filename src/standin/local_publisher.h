#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace muster {

/// The publisher's server as this desktop build answers it: accounts, cloud archives, channel
/// orders, switches, version, codes, notices and rankings, kept in one JSON file. It checks what
/// the real server checks (signature, game, login token, replayed nonces) and speaks the same
/// wire form, so the game's client cannot tell the two apart.
class LocalPublisher {
 public:
  struct Options {
    /// Where the state lives; an empty path keeps it in memory.
    std::filesystem::path stateFile;
    std::string gameId;
    std::string gameKey;
    std::string iv;
    /// The app version that the switches name, and the newest version code it reports.
    std::string appVersion;
    int versionCode = 1;
    /// The exchange codes it knows, each with the product numbers it gives. Each is good once.
    std::map<std::string, std::string> redeemCodes;
    /// The China edition's server charges the yuan prices that its shop shows.
    bool yuanPrices = false;
    /// The address of the newest version's package, offered with the version code; none when
    /// empty.
    std::string updateLink;
    /// Whether it publishes the welcome announcement with its small gift.
    bool welcomeNotice = true;
    /// The prices, in cents, of the earlier purchases that the channel gives a rebate for.
    std::vector<int> rebateCents;
  };
  /// The id of the welcome announcement, whose gift each player claims once.
  static constexpr std::string_view kWelcomeNoticeId = "welcome-1";
  /// A reply as the transport carries it.
  struct Reply {
    int status = 200;
    std::string body;
  };
  /// One line of what it sells: the goods id, what the game delivers for it, name and cents.
  struct Goods {
    std::string goodsId;
    int productNumber = 0;
    std::string name;
    int priceCents = 0;
  };

  explicit LocalPublisher(Options options);

  /// `target` is the URL's path and query, as a server sees it.
  Reply Handle(std::string_view target, std::string_view body);
  /// The test store's payment: the order, named by the id that the channel was given, is paid.
  bool MarkPaid(const std::string& orderpayid);

  static const std::vector<Goods>& Catalogue();
  /// What an order of the goods costs, in cents of this server's currency.
  int PriceCents(const Goods& goods) const;
  const Json& state() const { return state_; }

 private:
  using Endpoint = Json (LocalPublisher::*)(const Json& request);

  Reply Route(std::string_view path, const Json& request);
  Reply Ranking(std::string_view query) const;
  void Save() const;

  /// The account that the request's user id and token name, or null.
  Json* Account(const Json& request);
  std::string TokenCipher(const Json& account, const std::string& plain) const;
  std::string PlainCipher(const std::string& plain) const;

  Json Login(const Json& request);
  Json VerifyEpAccount(const Json& request);
  Json Sync(const Json& request);
  Json Order(const Json& request);
  Json Consume(const Json& request);
  Json ResumePurchase(const Json& request);
  Json PurchaseReturn(const Json& request);
  Json UploadScore(const Json& request);
  Json Config(const Json& request);
  Json AppVersion(const Json& request);
  Json Announcements(const Json& request);
  Json Activities(const Json& request);
  Json Redeem(const Json& request);

  Options options_;
  Json state_;
  /// The nonces of recent requests: a replay is refused.
  std::deque<std::string> recentNonces_;
  std::set<std::string> nonceSet_;
};

}  // namespace muster
