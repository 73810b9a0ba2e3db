/*
 * Sends signed JSON requests to the publisher's server and turns the replies into callback
 * answers. An endpoint fills a body, either on top of GetBaseJsonData, which carries the identity,
 * or with AddAnonymousKeys, signs it as the last step and passes it to PostJson. The HTTP response
 * comes back through ReadReply as a Reply, whose code the endpoint checks before it reads or
 * deciphers "data". Settings and identity are static, so Configure and RunOn have to come before
 * the first request, and Login before requests whose answers are deciphered with the token.
 */
#include "sdk/api/kestrow_login_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "sdk/api/publisher_protocol.h"
#include "sdk/sdk_id.h"
#include "sdk/time_tool.h"

namespace muster {
namespace {

constexpr int kNonceLimit = 100'000'000;

// Reads the code leniently: 200 and "200" both give 200. A missing code, another type or text that
// is no number gives -1, which a caller cannot tell from a -1 sent by the server.
int64_t CodeOf(const Json& reply) {
  const Json* code = reply.Find("code");
  if (code == nullptr) return -1;
  if (code->is_integer()) return code->AsInt64();
  if (code->is_string()) return ParseInt64(code->AsString()).value_or(-1);
  return -1;
}

// Stricter than CodeOf: a code of "200" as text is refused here. The object test comes first
// because the JSON stays null after a transport failure or an unreadable body.
bool HasIntegerCode(const KestrowLoginManager::Reply& reply) {
  if (!reply.json.is_object()) return false;
  const Json* code = reply.json.Find("code");
  return code != nullptr && code->is_integer();
}

// Bridges the HTTP layer and the reply handlers. The raw text is kept in every case, so a handler
// can still quote a body that did not parse.
void ReadReply(const KestrowLoginManager::ReplyHandler& handler, const HttpResponse& response) {
  KestrowLoginManager::Reply reply{.transportFailed = response.IsAnyError(),
                                   .errorMessage = response.ErrorMessage(),
                                   .text = response.Text()};
  if (!reply.transportFailed) {
    // An array or a bare value parses but is dropped, so handlers find either an object or null
    // and can take null for a parse error.
    if (auto json = Json::TryParse(reply.text); json && json->is_object()) {
      reply.json = std::move(*json);
    }
  }
  Answer(handler, reply);
}

/// The unsigned body in its final form.
Json Signed(Json body) {
  // The signature covers the members present at this moment, so a key set after this call would
  // travel unsigned. It also leaves "sign" as the last member, the place where
  // publisher::HasValidSign looks for it.
  body.Set("sign", KestrowLoginManager::GetSign(body));
  return body;
}

// An absent text passes straight through, so a failed deciphering and bad JSON end in the same
// nullopt. A bare value such as 5 is valid JSON but is refused too.
std::optional<Json> ParseObjectOrArray(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  auto json = Json::TryParse(*text);
  if (!json || !(json->is_object() || json->is_array())) return std::nullopt;
  return json;
}

}  // namespace

// The key and the vector are read again when a reply is deciphered, not kept with the request, so
// they have to stay the same while requests are under way.
void KestrowLoginManager::Configure(std::string apiUrl, std::string gameId, std::string gameKey,
                                    std::string iv) {
  apiUrl_ = std::move(apiUrl);
  gameId_ = std::move(gameId);
  gameKey_ = std::move(gameKey);
  iv_ = std::move(iv);
}

// Settings and holder stay in place, so anonymous requests and a new Login work without another
// Configure.
void KestrowLoginManager::Reset() {
  userid_.clear();
  tokenid_.clear();
  archiveVersion_ = kUnknownArchiveVersion;
}

// Starts the body of a request made for the logged-in player. Before a login the user id and token
// are still set, as empty strings. Callers add their own keys and then sign.
Json KestrowLoginManager::GetBaseJsonData() {
  Json body = Json::MakeObject();
  body.Set("userid", userid_);
  body.Set("token", tokenid_);
  body.Set("gameid", gameId_);
  body.Set("nonce", std::to_string(RandomInt(0, kNonceLimit)));
  body.Set("timestamp", TimeTool::GetSecTime());
  return body;
}

// Leaves out user id and token, so it serves requests made before a login. Its place after the
// endpoint's own keys does not affect the signature, which sorts the values.
void KestrowLoginManager::AddAnonymousKeys(Json& body) {
  body.Set("nonce", std::to_string(RandomInt(0, kNonceLimit)));
  body.Set("timestamp", TimeTool::GetSecTime());
  body.Set("gameid", gameId_);
}

// Expects a body without "sign", since every member present goes into the digest.
std::string KestrowLoginManager::GetSign(const Json& jsonData) {
  return publisher::Sign(jsonData, gameKey_);
}

void KestrowLoginManager::PostJson(const std::string& switcher, Json jsonData,
                                   const ReplyHandler& onFinishedCall, int timeout) {
  // Logs the path alone, because the body may hold the login token.
  LogInfo("PostJson {}", switcher);
  // Without a holder nothing can carry the request, so the handler gets a made-up transport
  // failure. Returning silently would leave the endpoint's callback waiting for good.
  if (!holder_) {
    LogError("PostJson: no component runs the requests of {}", switcher);
    Answer(onFinishedCall, Reply{.transportFailed = true,
                                 .errorMessage = "Network Error: 0, Message: not started",
                                 .text = "Network Error: 0, Message: not started"});
    return;
  }
  // bind_front stores its own copy of the handler, so the caller's reference need not outlive this
  // call.
  HttpSender(apiUrl_).HttpPost(*holder_, switcher, jsonData.Dump(),
                               std::bind_front(&ReadReply, onFinishedCall), timeout);
}

// Returns an empty string for success and a message otherwise. Some endpoints let this result
// decide; others call it just for its log line and judge the code themselves. The two can differ:
// "200" as text gives a message here but passes IsCode200, while kCodeAlsoOk passes here and fails
// IsCode200.
std::string KestrowLoginManager::CheckErrcode(const Reply& response) {
  std::string check;
  // Stays -1 in the log line when the transport failed or the reply has no integer code.
  int64_t code = -1;
  if (response.transportFailed) {
    check = response.errorMessage;
  } else if (!HasIntegerCode(response)) {
    check = "其他";
  } else {
    code = response.json.At("code").AsInt64();
    switch (code) {
      case publisher::kCodeOk:
      case publisher::kCodeAlsoOk:
        break;
      case publisher::kCodeBadNonce:
        check = "错误的随机数";
        break;
      case publisher::kCodeBadTime:
        check = "错误的时间";
        break;
      case publisher::kCodeBadSign:
        check = "错误的签名";
        break;
      case publisher::kCodeBadGame:
        check = "错误的游戏";
        break;
      case publisher::kCodeBadToken:
        check = "错误的授权";
        break;
      case publisher::kCodeBadOrder:
        check = "错误的订单";
        break;
      case -1:
        check = response.errorMessage;
        break;
      default:
        check = "其他";
    }
  }
  LogInfo("CheckErrcode : code = {}, Msg = {}", code, check);
  return check;
}

// The object test has to precede CodeOf, which looks up a member.
bool KestrowLoginManager::IsCode200(const Reply& reply) {
  return !reply.transportFailed && reply.json.is_object() &&
         CodeOf(reply.json) == publisher::kCodeOk;
}

// Needs no transport test of its own: ReadReply leaves the JSON null after a transport failure,
// and HasIntegerCode refuses that.
bool KestrowLoginManager::IsNumber200(const Reply& reply) {
  return HasIntegerCode(reply) && reply.json.At("code").AsInt64() == publisher::kCodeOk;
}

// The key is used as given and must be eight bytes long, otherwise Decipher refuses it and the
// input comes back. The caller cannot see from the result which case occurred.
std::string KestrowLoginManager::DecryptDES(const std::string& decryptString,
                                            const std::string& decryptKey) {
  if (auto plain = publisher::Decipher(decryptString, decryptKey, iv_)) return *plain;
  LogError("DES解密字符串错误 : the text does not decipher");
  return decryptString;
}

// Data that do not decipher are a failed reply: passing the Base64 text on as if it were the
// content would report success with garbage.
std::optional<std::string> KestrowLoginManager::GetGetDecryptDESWithoutToken(
    const std::string& text) {
  // The key is the first eight bytes of the game key, so this works before any login. A shorter
  // game key makes Decipher fail.
  auto plain = publisher::Decipher(text, publisher::PlainKey(gameKey_), iv_);
  if (!plain) LogError("DES解密字符串错误 : the text does not decipher");
  return plain;
}

// Builds the key from the token held now, not the one held when the request was sent. A token with
// fewer than four characters besides dashes, such as the empty one before a login, gives no key
// and returns nullopt without a log line.
std::optional<std::string> KestrowLoginManager::GetDecryptDESDecodeMsg(const std::string& text) {
  const auto key = publisher::TokenKey(tokenid_, gameKey_);
  if (!key) return std::nullopt;
  auto plain = publisher::Decipher(text, *key, iv_);
  if (!plain) LogError("DES解密字符串错误 : the text does not decipher");
  return plain;
}

namespace {

/// The reply's "data" as a string, deciphered by `decipher`, then parsed.
template <class Decipher>
std::optional<Json> CipheredData(const KestrowLoginManager::Reply& reply, Decipher decipher) {
  // The caller must have checked the code already. The `decipher` argument selects the key: the
  // game key alone for replies that need no login, or token and game key together.
  const Json& data = reply.json["data"];
  if (!data.is_string()) return std::nullopt;
  return ParseObjectOrArray(decipher(data.AsString()));
}

}  // namespace

// Goes out anonymously, since the token is what it fetches. A failed login leaves an earlier
// identity untouched.
void KestrowLoginManager::Login(const UserGraph& userGraph, const ResultCallback& callback) {
  Json body = Json::MakeObject();
  body.Set("markid", userGraph.userID);
  body.Set("type", userGraph.platform);
  body.Set("name", userGraph.nickName);
  body.Set("icon", userGraph.imageUrl);
  AddAnonymousKeys(body);
  PostJson(
      "/api/User/Login", Signed(std::move(body)),
      [callback](const Reply& reply) {
        // Called for its log line; the decision below uses CodeOf, which also accepts a code sent
        // as text.
        CheckErrcode(reply);
        if (reply.transportFailed) {
          return Answer(callback, kResultFailed, "kestrow登录: 错误 = " + reply.errorMessage);
        }
        if (!reply.json.is_object())
          return Answer(callback, kResultFailed, std::string("kestrow登录 JSON解析错误"));
        if (const int64_t code = CodeOf(reply.json); code != publisher::kCodeOk) {
          return Answer(callback, kResultFailed, fmt::format("kestrow登录: code = {}", code));
        }
        const Json& data = reply.json["data"];
        // Both fields are checked before either is stored, so token and user id change together or
        // not at all.
        if (!data["tokenid"].is_string() || !data["userid"].is_string()) {
          return Answer(callback, kResultFailed, std::string("kestrow登录 JSON解析错误"));
        }
        // Stored before the answer, so the callback can start requests that need the identity.
        tokenid_ = data["tokenid"].AsString();
        userid_ = data["userid"].AsString();
        Answer(callback, kResultOk, userid_);
      },
      kNoTimeout);
}

// Asks the server to verify a session id and answers with a UserGraph in the form Login takes. It
// does not log in: user id and token stay as they were.
void KestrowLoginManager::EPLoginVertify(const std::string& sid, const UserCallback& callback) {
  Json body = Json::MakeObject();
  body.Set("epSid", sid);
  AddAnonymousKeys(body);
  PostJson(
      "/api/User/EpAccountVerify", Signed(std::move(body)),
      [callback](const Reply& reply) {
        if (!CheckErrcode(reply).empty()) return Answer(callback, kResultFailed, std::nullopt);
        const auto content = CipheredData(reply, GetGetDecryptDESWithoutToken);
        // The deciphered content carries a status of its own, where 1 means success, apart from
        // the reply's outer code. The object test comes first because CipheredData lets arrays
        // through, and each type test guards the read after it.
        if (!content || !content->is_object() || !(*content)["state"]["code"].is_integer() ||
            (*content)["state"]["code"].AsInt() != 1 ||
            !(*content)["data"]["accountId"].is_string()) {
          return Answer(callback, kResultFailed, std::nullopt);
        }
        constexpr int kEpPlatform = 11;
        Answer(callback, kResultOk,
               std::optional<UserGraph>(UserGraph{
                   .userID = (*content)["data"]["accountId"].AsString(), .platform = kEpPlatform}));
      },
      kNoTimeout);
}

// Sends the archive with its version and answers with the archive the server returns. The stored
// version changes only when the whole reply reads well.
void KestrowLoginManager::CommitArchive(const std::string& archiveStr, int64_t archiveVersion,
                                        const ResultCallback& callback) {
  Json body = GetBaseJsonData();
  body.Set("archive", archiveStr);
  body.Set("archiveVersion", archiveVersion);
  PostJson(
      "/api/User/Sync", Signed(std::move(body)),
      [callback](const Reply& reply) {
        CheckErrcode(reply);
        if (reply.transportFailed) {
          return Answer(callback, kResultFailed, "获取存档 错误:" + reply.errorMessage);
        }
        if (!reply.json.is_object())
          return Answer(callback, kResultFailed, std::string("获取存档 : JSON解析错误"));
        // A refusal by the server answers with an empty text; transport and parse failures carry a
        // message.
        if (!IsCode200(reply)) return Answer(callback, kResultFailed, std::string());
        const auto content = CipheredData(reply, GetDecryptDESDecodeMsg);
        if (!content || !content->is_object() || !(*content)["Archiveversion"].is_integer()) {
          return Answer(callback, kResultFailed,
                        std::string("获取存档 : JSON解析错误 the data do not read"));
        }
        // Takes the version from the server's reply rather than the one sent. Content of
        // {"Archiveversion": 7} alone stores 7 and still answers kResultOk, with an empty archive
        // text.
        archiveVersion_ = (*content)["Archiveversion"].AsInt();
        const Json& archive = (*content)["Archive"];
        Answer(callback, kResultOk, archive.is_string() ? archive.AsString() : std::string());
      },
      kLongTimeout);
}

// Picks the order endpoint by channel. `uid` matters for the two special channels; for the others
// it is dropped, and the call with four arguments resolves to the overload below.
void KestrowLoginManager::ChannelReOrder(const std::string& uid, const std::string& goodsid,
                                         const std::string& activityid, int channel,
                                         const OrderCallback& callback) {
  if (channel == SdkId::kZadraChannel)
    return ZadraReOrder(uid, goodsid, activityid, channel, callback);
  if (channel == SdkId::kEpChannel) return EPReOrder(uid, goodsid, activityid, channel, callback);
  ChannelReOrder(goodsid, activityid, channel, callback);
}

void KestrowLoginManager::ChannelReOrder(const std::string& goodsid, const std::string& activityid,
                                         int channel, const OrderCallback& callback) {
  Json body = GetBaseJsonData();
  body.Set("goodsid", goodsid);
  body.Set("activityid", activityid);
  body.Set("channel", channel);
  PostChannelOrder("/api/Channelpay/Order", std::move(body), callback);
}

void KestrowLoginManager::ZadraReOrder(const std::string& zadrauid, const std::string& goodsid,
                                       const std::string& activityid, int channel,
                                       const OrderCallback& callback) {
  Json body = GetBaseJsonData();
  body.Set("extuid", zadrauid);
  body.Set("level", 1);
  // These keys are sent empty, yet they are members like the rest and enter the signature, so they
  // must be set before PostChannelOrder signs the body.
  for (const char* empty :
       {"vip", "balance", "party", "roleId", "roleName", "extInfo", "serverName"}) {
    body.Set(empty, "");
  }
  body.Set("goodsid", goodsid);
  body.Set("activityid", activityid);
  body.Set("channel", channel);
  PostChannelOrder("/api/Channelpay/ZadraOrder", std::move(body), callback);
}

void KestrowLoginManager::EPReOrder(const std::string& epId, const std::string& goodsid,
                                    const std::string& activityid, int channel,
                                    const OrderCallback& callback) {
  Json body = GetBaseJsonData();
  body.Set("accountId", epId);
  body.Set("goodsid", goodsid);
  body.Set("activityid", activityid);
  body.Set("channel", channel);
  PostChannelOrder("/api/Channelpay/EpOrder", std::move(body), callback);
}

// Shared last step of the three order endpoints. Every failure answers nullopt, so the cause is
// found in the log at best. The order comes as a plain object in "data", with no deciphering.
void KestrowLoginManager::PostChannelOrder(const std::string& path, Json body,
                                           const OrderCallback& callback) {
  PostJson(
      path, Signed(std::move(body)),
      [callback](const Reply& reply) {
        if (!CheckErrcode(reply).empty()) return Answer(callback, std::nullopt);
        const Json& data = reply.json["data"];
        if (!data.is_object()) return Answer(callback, std::nullopt);
        Answer(callback, std::optional<ChannelOrder>(FromJson<ChannelOrder>(data)));
      },
      kNoTimeout);
}

// The order counts as consumed only if the deciphered status says so; a reply with code 200 is not
// enough.
void KestrowLoginManager::ConsumeOrder(const std::string& goodsid, const std::string& orderid,
                                       const ResultCallback& callback) {
  Json body = GetBaseJsonData();
  body.Set("goodsid", goodsid);
  body.Set("orderid", orderid);
  PostJson(
      "/api/User/Consume", Signed(std::move(body)),
      [callback, orderid](const Reply& reply) {
        CheckErrcode(reply);
        if (!IsCode200(reply)) return Answer(callback, kResultFailed, std::string("失败"));
        const auto content = CipheredData(reply, GetDecryptDESDecodeMsg);
        if (!content || !(*content)["Orderstatus"].is_integer()) {
          return Answer(callback, kResultFailed, std::string("失败"));
        }
        constexpr int kPaid = 2;
        const int status = (*content)["Orderstatus"].AsInt();
        // Status 2 answers kResultOk with the order id that was passed in. Status 1 answers
        // kResultFailed with "订单状态1".
        if (status == kPaid) return Answer(callback, kResultOk, orderid);
        Answer(callback, kResultFailed, fmt::format("订单状态{}", status));
      },
      kLongTimeout);
}

// Lists the orders that still await delivery. An empty list with kResultOk means there are none,
// while nullopt means the query failed.
void KestrowLoginManager::Resumepurchase(const OrdersCallback& callback) {
  PostJson(
      "/api/User/Resumepurchase", Signed(GetBaseJsonData()),
      [callback](const Reply& reply) {
        CheckErrcode(reply);
        if (!IsCode200(reply)) return Answer(callback, kResultFailed, std::nullopt);
        const auto content = CipheredData(reply, GetDecryptDESDecodeMsg);
        if (!content || !content->is_array()) {
          LogError("恢复购买查询订单 错误: the data do not read");
          return Answer(callback, kResultFailed, std::nullopt);
        }
        std::vector<OrderInfo> orders;
        for (const Json& line : content->items()) {
          OrderInfo order{
              .orderID = line["Orderid"].AsText(),
              .orderStatus = line["Orderstatus"].is_integer() ? line["Orderstatus"].AsInt() : 0,
              .goodsID = line["Goodsid"].AsText(),
              .goodsInfo = line["Goodsinfo"].AsText()};
          constexpr int kPaidUndelivered = 1;
          // Statuses 1, 2, 1 give a list of two orders; the middle one is only logged.
          if (order.orderStatus != kPaidUndelivered) {
            LogInfo("恢复购买 skips order {} of status {}", order.orderID, order.orderStatus);
            continue;
          }
          orders.push_back(std::move(order));
        }
        Answer(callback, kResultOk, std::optional(std::move(orders)));
      },
      kLongTimeout);
}

// Hands on the deciphered text as it is, without parsing it, so the callback must read it itself.
// A failure carries a message only when the transport failed.
void KestrowLoginManager::PurchaseRetrun(const ResultCallback& callback) {
  PostJson(
      "/api/User/PurchaseReturn", Signed(GetBaseJsonData()),
      [callback](const Reply& reply) {
        if (!CheckErrcode(reply).empty()) {
          return Answer(callback, kResultFailed, reply.transportFailed ? reply.errorMessage : "");
        }
        const Json& data = reply.json["data"];
        const auto plain =
            data.is_string() ? GetDecryptDESDecodeMsg(data.AsString()) : std::nullopt;
        if (!plain) return Answer(callback, kResultFailed, std::string());
        Answer(callback, kResultOk, *plain);
      },
      kNoTimeout);
}

// Takes the endpoint's own keys, completes and signs them, and leaves the whole reply to
// AnswerPlainCiphered. Callers must not sign the body beforehand.
void KestrowLoginManager::PostAnonymousCiphered(const std::string& path, Json body,
                                                const ResultCallback& callback) {
  AddAnonymousKeys(body);
  PostJson(
      path, Signed(std::move(body)),
      [callback](const Reply& reply) { AnswerPlainCiphered(reply, callback); }, kNoTimeout);
}

void KestrowLoginManager::AnswerPlainCiphered(const Reply& reply, const ResultCallback& callback) {
  CheckErrcode(reply);
  // Tested before the code, because a failed transport also fails IsNumber200 and its own message
  // would be lost. Later failures quote the full reply text instead.
  if (reply.transportFailed) return Answer(callback, kResultFailed, reply.errorMessage);
  if (!IsNumber200(reply)) return Answer(callback, kResultFailed, "Error = " + reply.text);
  const Json& data = reply.json["data"];
  const auto plain =
      data.is_string() ? GetGetDecryptDESWithoutToken(data.AsString()) : std::nullopt;
  if (!plain) return Answer(callback, kResultFailed, "Error = " + reply.text);
  Answer(callback, kResultOk, *plain);
}

void KestrowLoginManager::SverConfig(const ResultCallback& callback) {
  Json body = Json::MakeObject();
  body.Set("appVer", "0");
  body.Set("lastVer", 0);
  PostAnonymousCiphered("/api/Config/Sync", std::move(body), callback);
}

// The body names no player: neither user id nor token is sent with the code.
void KestrowLoginManager::ObtainItemByCode(const std::string& channel, const std::string& code,
                                           const ResultCallback& callback) {
  Json body = Json::MakeObject();
  body.Set("channel", channel);
  body.Set("redeemcode", code);
  PostAnonymousCiphered("/api/Redeem/Consume", std::move(body), callback);
}

// Does not use PostAnonymousCiphered because "data" arrives here as a plain object. Success hands
// it on as JSON text.
void KestrowLoginManager::GetGameServerVersion(int channel, const ResultCallback& callback) {
  Json body = Json::MakeObject();
  body.Set("channel", channel);
  AddAnonymousKeys(body);
  PostJson(
      "/api/Channelpay/GetAppVersion", Signed(std::move(body)),
      [callback](const Reply& reply) {
        CheckErrcode(reply);
        if (reply.transportFailed) {
          return Answer(callback, kResultFailed,
                        "GetGameServerVersion: 错误 = " + reply.errorMessage);
        }
        // Runs before the code is looked at, so {"code": 500} answers with the parse error, while
        // {"code": 500, "data": {}} answers "500".
        if (!reply.json["data"].is_object()) {
          return Answer(callback, kResultFailed, std::string("GetGameServerVersionJSON解析错误"));
        }
        if (const int64_t code = CodeOf(reply.json); code != publisher::kCodeOk) {
          return Answer(callback, kResultFailed, std::to_string(code));
        }
        Answer(callback, kResultOk, reply.json["data"].Dump());
      },
      kNoTimeout);
}

// The channel is sent as a string here, whereas GetGameServerVersion sends it as a number.
void KestrowLoginManager::GetAnoncementRps(const std::string& channel, const std::string& version,
                                           const std::string& language,
                                           const ResultCallback& callback) {
  Json body = Json::MakeObject();
  body.Set("channel", channel);
  body.Set("version", version);
  body.Set("language", language);
  PostAnonymousCiphered("/api/Anoncement/GameAnoncementsWithChannel", std::move(body), callback);
}

void KestrowLoginManager::GetActivityRps(const std::string& channel, const std::string& language,
                                         const ResultCallback& callback) {
  Json body = Json::MakeObject();
  body.Set("channel", channel);
  body.Set("language", language);
  PostAnonymousCiphered("/api/Activity/GetActivitiesWithChannel", std::move(body), callback);
}

// Transport failure, refusal and unreadable reply all become false; the log line of CheckErrcode
// is what tells them apart.
void KestrowLoginManager::UploadScore(const std::string& rankingid, int score,
                                      const std::string& info,
                                      const std::function<void(bool)>& FinishAct) {
  Json body = GetBaseJsonData();
  body.Set("rankingid", rankingid);
  body.Set("score", score);
  body.Set("info", info);
  PostJson(
      "/api/User/UploadScore", Signed(std::move(body)),
      [FinishAct](const Reply& reply) {
        CheckErrcode(reply);
        Answer(FinishAct, IsCode200(reply));
      },
      kLongTimeout);
}

// Joins the values without URL encoding, so they must already be fit for a query string. Before a
// login the user id is empty.
std::string KestrowLoginManager::GetLeaderboardLink(const std::string& rankId) {
  return apiUrl_ + "/ranking/index?gameid=" + gameId_ + "&userid=" + userid_ + "&rankid=" + rankId;
}

}  // namespace muster
