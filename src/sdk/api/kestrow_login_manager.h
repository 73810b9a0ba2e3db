#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/scene/ref.h"
#include "sdk/api/channel_order.h"
#include "sdk/api/http_sender.h"
#include "sdk/result.h"

namespace muster {

class Component;

/// The client of the publisher's server: signed JSON requests, and replies whose data travel
/// enciphered under the game key or the login token. Static; the identity lasts for the run.
/// Every endpoint answers its callback exactly once, also when the request could not be sent.
/// The token and the keys never reach a log line.
class KestrowLoginManager {
 public:
  /// What a reply handler reads; the same shape for a transport failure and a server answer.
  struct Reply {
    bool transportFailed = false;
    std::string errorMessage;
    std::string text;
    /// The reply when it is a JSON object, else null.
    Json json;
  };
  using ReplyHandler = std::function<void(const Reply&)>;
  using OrderCallback = std::function<void(const std::optional<ChannelOrder>&)>;
  using OrdersCallback =
      std::function<void(int code, const std::optional<std::vector<OrderInfo>>&)>;
  using UserCallback = std::function<void(int code, const std::optional<UserGraph>&)>;

  static constexpr int kNoTimeout = -1;
  static constexpr int kLongTimeout = 1000;
  /// The archive version before any archive reply of this run.
  static constexpr int kUnknownArchiveVersion = -1;

  /// The component whose routines carry the requests: the facade's, as a rule.
  static void RunOn(Ref<Component> holder) { holder_ = holder; }
  /// Takes the settings of the running world: base URL, game id, game key and vector.
  static void Configure(std::string apiUrl, std::string gameId, std::string gameKey,
                        std::string iv);
  /// Forgets the identity, as at the start of a run.
  static void Reset();

  static const std::string& userid() { return userid_; }
  static const std::string& tokenid() { return tokenid_; }
  static bool HasToken() { return !tokenid_.empty(); }
  static int GameServerArchiveversion() { return archiveVersion_; }

  // Framing.
  static Json GetBaseJsonData();
  /// An anonymous body's trailing keys.
  static void AddAnonymousKeys(Json& body);
  static std::string GetSign(const Json& jsonData);
  static void PostJson(const std::string& switcher, Json jsonData,
                       const ReplyHandler& onFinishedCall, int timeout);
  static std::string CheckErrcode(const Reply& response);
  /// The text, or the input unchanged when it does not decipher.
  static std::string DecryptDES(const std::string& decryptString, const std::string& decryptKey);
  static std::optional<std::string> GetGetDecryptDESWithoutToken(const std::string& text);
  static std::optional<std::string> GetDecryptDESDecodeMsg(const std::string& text);

  // Account, archive and orders.
  static void Login(const UserGraph& userGraph, const ResultCallback& callback);
  static void EPLoginVertify(const std::string& sid, const UserCallback& callback);
  static void CommitArchive(const std::string& archiveStr, int64_t archiveVersion,
                            const ResultCallback& callback);
  static void ChannelReOrder(const std::string& uid, const std::string& goodsid,
                             const std::string& activityid, int channel,
                             const OrderCallback& callback);
  static void ChannelReOrder(const std::string& goodsid, const std::string& activityid, int channel,
                             const OrderCallback& callback);
  static void ZadraReOrder(const std::string& zadrauid, const std::string& goodsid,
                           const std::string& activityid, int channel,
                           const OrderCallback& callback);
  static void EPReOrder(const std::string& epId, const std::string& goodsid,
                        const std::string& activityid, int channel, const OrderCallback& callback);
  static void ConsumeOrder(const std::string& goodsid, const std::string& orderid,
                           const ResultCallback& callback);
  static void Resumepurchase(const OrdersCallback& callback);
  static void PurchaseRetrun(const ResultCallback& callback);

  // Switches, codes, versions, notices and rankings.
  static void SverConfig(const ResultCallback& callback);
  static void ObtainItemByCode(const std::string& channel, const std::string& code,
                               const ResultCallback& callback);
  static void GetGameServerVersion(int channel, const ResultCallback& callback);
  static void GetAnoncementRps(const std::string& channel, const std::string& version,
                               const std::string& language, const ResultCallback& callback);
  static void GetActivityRps(const std::string& channel, const std::string& language,
                             const ResultCallback& callback);
  /// Answers whether the server took the score.
  static void UploadScore(const std::string& rankingid, int score, const std::string& info,
                          const std::function<void(bool)>& FinishAct);
  /// The ranking page of the player, outside the signed API.
  static std::string GetLeaderboardLink(const std::string& rankId);

 private:
  static void PostChannelOrder(const std::string& path, Json body, const OrderCallback& callback);
  /// Code 200 as a number or as decimal text.
  static bool IsCode200(const Reply& reply);
  /// Code 200 as a JSON number only.
  static bool IsNumber200(const Reply& reply);
  /// The reply's "data" deciphered with the token-free key, for the number-200 endpoints.
  static void AnswerPlainCiphered(const Reply& reply, const ResultCallback& callback);
  /// A signed request without a login whose answer is such deciphered data.
  static void PostAnonymousCiphered(const std::string& path, Json body,
                                    const ResultCallback& callback);

  static inline Ref<Component> holder_;
  static inline std::string apiUrl_;
  static inline std::string gameId_;
  static inline std::string gameKey_;
  static inline std::string iv_;
  static inline std::string userid_;
  static inline std::string tokenid_;
  static inline int archiveVersion_ = kUnknownArchiveVersion;
};

}  // namespace muster
