/*
 * Plays the publisher's server in memory and mirrors its state to a JSON file. Handle splits a
 * request target into the ranking page and the API; Route checks signature, game and nonce, then
 * calls the endpoint, whose envelope becomes the reply body. The endpoints share one state object
 * with tables for accounts, orders, scores and redeemed codes, and they save it after a change. An
 * order runs from Order through MarkPaid, which the host calls directly, to Consume;
 * ResumePurchase lists those that stopped in between.
 */
#include "standin/local_publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "core/text/text_table.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/cipher.h"
#include "engine/data/files.h"
#include "engine/time/clock.h"
#include "sdk/api/publisher_protocol.h"

namespace muster {
namespace {

// Bounds the memory of used nonces: the 4097th accepted one pushes out the oldest, which would
// then be accepted again.
constexpr size_t kRememberedNonces = 4096;
constexpr int kNotFound = 404;
// An order's status moves up through these values. They are written to the state file, so
// renumbering them would misread orders already saved.
constexpr int kUnpaid = 0;
constexpr int kPaid = 1;
constexpr int kDelivered = 2;
constexpr int kGuidDigits = 32;

Json Envelope(int code, Json data = {}) {
  Json reply = Json::MakeObject();
  reply.Set("code", code);
  // Null data leaves the field out altogether, as in replies that carry a bare error code.
  if (!data.is_null()) reply.Set("data", std::move(data));
  return reply;
}

/// A GUID's text form from fresh entropy.
std::string NewGuid() {
  // Cut into groups of 8, 4, 4, 4 and 12 digits; the last takes the rest, so the text must be 32
  // digits long.
  const std::string hex = UniqueHex(kGuidDigits);
  return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                     hex.substr(16, 4), hex.substr(20));
}

std::string Text(const Json& request, std::string_view key) {
  // A missing field and a null one both read as empty text, so the endpoints need one test for
  // either.
  const Json& value = request[key];
  return value.is_null() ? std::string() : value.AsText();
}

constexpr int kCodeGivesGoods = 1;
constexpr int kCodeUnknown = 0;
constexpr int kCodeRedeemed = 1;
constexpr int kCodeUsed = 2;

}  // namespace

// Orders name goods by id, while redeem codes and the limited offers use the product number, so
// both must stay unique. A price used here also needs a tier in PriceCents, or an order for it
// throws in the yuan edition.
const std::vector<LocalPublisher::Goods>& LocalPublisher::Catalogue() {
  // Prices in cents, as the overseas store charges them; the diamond packs match their cards.
  static const std::vector<Goods> goods = {
      {"90129ce1-3426-4696-9f41-39b9383c81d2", 1, "100 Diamonds", 199},
      {"90129ce1-342a-4aaf-a28c-9b981b373cac", 2, "300 Diamonds", 499},
      {"90129ce1-342f-4352-bedd-e45207f3ba8e", 3, "700 Diamonds", 999},
      {"90129ce1-3434-4fb1-99f3-e975465ea230", 4, "2000 Diamonds", 2499},
      {"90129ce1-3439-4aec-a040-91776ef68526", 5, "4500 Diamonds", 4999},
      {"90129ce1-343e-4e5b-948f-9a5df33b51a0", 6, "10000 Diamonds", 9999},
      {"7", 7, "Starter pack", 199},
      {"8", 8, "Hero pack", 499},
      // The shop's five gift-pack slots.
      {"90129ce1-33dc-458c-9d96-d7d9ae7d96a5", 9, "Supply Pack", 199},
      {"90129ce1-33ec-44b1-a182-0a51e905fa52", 10, "Soldier Pack", 499},
      {"90129ce1-33f2-4b18-816e-ef1ac70b15e6", 11, "Commander Pack", 999},
      {"90129ce1-33f8-4559-8eed-a409491025d4", 12, "Card Pack", 499},
      {"90129ce1-33fd-450a-9f35-91d487085c80", 13, "Legend Pack", 999},
      // The offers that digging opens, and the starter offer.
      {"90129ce1-3404-49aa-84fb-1a2ae5e96c21", 14, "Shovel Offer", 99},
      {"90129ce1-340e-458f-939a-7cf474fc1a0b", 15, "Card Chest Offer", 299},
      {"90129ce1-3417-447c-9e13-1e1459c7d328", 16, "Hero Offer", 499},
      {"90129ce1-3409-4eae-9d61-51c2e510412d", 17, "Big Shovel Offer", 199},
      {"90129ce1-3412-425e-986f-16319fadc348", 18, "Equipment Offer", 499},
      {"90129ce1-341c-43d4-87bc-97fdb67e6a84", 19, "Commander Offer", 999},
      {"90129ce1-3442-4bfd-bd9e-fb56e71eaedd", 20, "VIP Pack", 999},
      {"90129ce1-3421-4e22-8d61-fd71a68fb367", 21, "Starter Offer", 499},
      {"90129ce1-3447-4c00-93eb-a039db91409d", 22, "No-Ads Pack", 999},
      {"23", 23, "Guard Pack", 499},
      {"904a87dc-b35b-4947-8d28-9d857819c8ea", 10001, "Limited Offer", 199},
      {"9067149c-f63a-4aa1-a349-c0712c3010a1", 10002, "Limited Mega Offer", 999},
  };
  return goods;
}

int LocalPublisher::PriceCents(const Goods& goods) const {
  // Without yuan prices the catalogue's own cents are the answer.
  if (!options_.yuanPrices) return goods.priceCents;
  // The price tiers of the China edition's store beside the overseas ones.
  static const std::map<int, int> yuanCents = {
      {99, 600},   {199, 1200},   {299, 1800},   {499, 3000},
      {999, 6800}, {2499, 16300}, {4999, 32800}, {9999, 64800},
  };
  // Looks up the exact tier and does not convert: 199 becomes 1200, that is 12.00 yuan. A price
  // between tiers throws, so an overseas amount is not passed off as yuan.
  const auto tier = yuanCents.find(goods.priceCents);
  if (tier == yuanCents.end()) throw Error("{} has no price in yuan", goods.name);
  return tier->second;
}

LocalPublisher::LocalPublisher(Options options) : options_(std::move(options)) {
  if (!options_.stateFile.empty()) {
    if (auto text = ReadFile(options_.stateFile)) {
      // Text that parses to something other than an object is treated like text that does not
      // parse: the state stays empty and a warning is logged.
      if (auto json = Json::TryParse(*text); json && json->is_object())
        state_ = std::move(*json);
      else
        LogWarning("The local publisher's state does not read; it starts anew");
    }
  }
  if (!state_.is_object()) state_ = Json::MakeObject();
  // The endpoints use these tables without testing for null, so a fresh file, or one that lacks a
  // table, is completed here. A new table must be added to this list.
  for (const char* key : {"accounts", "orders", "scores", "redeemed"}) {
    if (!state_[key].is_object()) state_.Set(key, Json::MakeObject());
  }
}

// Without a file name the state lives in memory alone. A failed write is logged and not passed on,
// so the request that caused it still gets its answer and the change stays in memory.
void LocalPublisher::Save() const {
  if (options_.stateFile.empty()) return;
  try {
    ReplaceFile(options_.stateFile, state_.Dump(true));
  } catch (const std::exception& failure) {
    LogError("The local publisher could not keep its state: {}", failure.what());
  }
}

LocalPublisher::Reply LocalPublisher::Handle(std::string_view target, std::string_view body) {
  const size_t queryAt = target.find('?');
  // With no question mark the position is npos, and the substring is the whole target.
  const std::string_view path = target.substr(0, queryAt);
  // The ranking is a page asked for by its query, with no JSON body, so it branches off before the
  // body is parsed.
  if (path == "/ranking/index") {
    return Ranking(queryAt == std::string_view::npos ? "" : target.substr(queryAt + 1));
  }
  if (!path.starts_with("/api/")) return {kNotFound, "not found"};
  const auto request = Json::TryParse(body);
  if (!request || !request->is_object()) return {kNotFound, "not a JSON object"};
  return Route(path, *request);
}

LocalPublisher::Reply LocalPublisher::Route(std::string_view path, const Json& request) {
  // The three order paths share one handler, so they differ in name alone here.
  static const std::map<std::string, Endpoint, std::less<>> endpoints = {
      {"/api/User/Login", &LocalPublisher::Login},
      {"/api/User/EpAccountVerify", &LocalPublisher::VerifyEpAccount},
      {"/api/User/Sync", &LocalPublisher::Sync},
      {"/api/Channelpay/Order", &LocalPublisher::Order},
      {"/api/Channelpay/ZadraOrder", &LocalPublisher::Order},
      {"/api/Channelpay/EpOrder", &LocalPublisher::Order},
      {"/api/User/Consume", &LocalPublisher::Consume},
      {"/api/User/Resumepurchase", &LocalPublisher::ResumePurchase},
      {"/api/User/PurchaseReturn", &LocalPublisher::PurchaseReturn},
      {"/api/User/UploadScore", &LocalPublisher::UploadScore},
      {"/api/Config/Sync", &LocalPublisher::Config},
      {"/api/Channelpay/GetAppVersion", &LocalPublisher::AppVersion},
      {"/api/Anoncement/GameAnoncementsWithChannel", &LocalPublisher::Announcements},
      {"/api/Activity/GetActivitiesWithChannel", &LocalPublisher::Activities},
      {"/api/Redeem/Consume", &LocalPublisher::Redeem},
  };
  const auto endpoint = endpoints.find(path);
  if (endpoint == endpoints.end()) return {kNotFound, "not found"};
  // The order of checks matters: a nonce is recorded after the signature and the game id have
  // passed, so a request refused for either does not use its nonce up. These refusals keep the
  // reply's default status and carry their code in the body.
  if (!publisher::HasValidSign(request, options_.gameKey)) {
    return {.body = Envelope(publisher::kCodeBadSign).Dump()};
  }
  if (Text(request, "gameid") != options_.gameId) {
    return {.body = Envelope(publisher::kCodeBadGame).Dump()};
  }
  const std::string nonce = Text(request, "nonce");
  if (nonceSet_.contains(nonce)) return {.body = Envelope(publisher::kCodeBadNonce).Dump()};
  // The set answers whether a nonce was seen and the queue knows which is oldest. Both must change
  // together, or the set would keep entries that are no longer counted.
  nonceSet_.insert(nonce);
  recentNonces_.push_back(nonce);
  if (recentNonces_.size() > kRememberedNonces) {
    nonceSet_.erase(recentNonces_.front());
    recentNonces_.pop_front();
  }
  // The nonce is spent by now even if the endpoint refuses the request, so a repeat needs a fresh
  // one.
  return {.body = (this->*endpoint->second)(request).Dump()};
}

// Finds the record that both user id and token name, or null for an unknown user, an empty token
// or a wrong one. The pointer leads into the state itself, so edits made through it are what
// Save() writes.
Json* LocalPublisher::Account(const Json& request) {
  Json* found = state_.Find("accounts")->Find(Text(request, "userid"));
  if (found == nullptr || Text(request, "token").empty() ||
      (*found)["tokenid"].AsString() != Text(request, "token")) {
    return nullptr;
  }
  return found;
}

// For replies about one account: the key comes from that account's token together with the game
// key, so a reader needs the token that Login gave out.
std::string LocalPublisher::TokenCipher(const Json& account, const std::string& plain) const {
  const auto key = publisher::TokenKey(account["tokenid"].AsString(), options_.gameKey);
  return publisher::Encipher(plain, key.value_or(""), options_.iv);
}

// For replies that belong to no account, such as the configuration or the announcements; the key
// comes from the game key alone.
std::string LocalPublisher::PlainCipher(const std::string& plain) const {
  return publisher::Encipher(plain, publisher::PlainKey(options_.gameKey), options_.iv);
}

Json LocalPublisher::Login(const Json& request) {
  const std::string markid = Text(request, "markid");
  if (markid.empty()) return Envelope(publisher::kCodeBadToken);
  Json& accounts = *state_.Find("accounts");
  Json* account = nullptr;
  // Accounts are stored by user id, so finding one by its mark means walking through them.
  for (auto& [userid, record] : accounts.EditMembers()) {
    if (record["markid"].AsText() == markid) account = &record;
  }
  if (account == nullptr) {
    // A mark seen for the first time opens an account with an empty archive at version 0, so a
    // first save at version 1 is accepted. Later logins return the same user id and token.
    const std::string userid = NewGuid();
    Json record = Json::MakeObject();
    record.Set("markid", markid);
    record.Set("userid", userid);
    record.Set("tokenid", NewGuid());
    record.Set("archive", "");
    record.Set("version", 0);
    // The record has been moved from, so the pointer is taken from the stored copy that Set
    // returns.
    account = &accounts.Set(userid, std::move(record));
    Save();
  }
  Json data = Json::MakeObject();
  data.Set("tokenid", (*account)["tokenid"]);
  data.Set("userid", (*account)["userid"]);
  return Envelope(publisher::kCodeOk, std::move(data));
}

Json LocalPublisher::VerifyEpAccount(const Json& request) {
  const std::string sid = Text(request, "epSid");
  Json content = Json::MakeObject();
  Json state = Json::MakeObject();
  // The verdict travels inside the enciphered content: an empty sid gives state code 0, while the
  // envelope says OK either way.
  state.Set("code", sid.empty() ? 0 : 1);
  content.Set("state", std::move(state));
  // The account id is the channel's name for the player, never the credential itself: the game
  // logs the id, and a credential must not reach a log.
  constexpr size_t kAccountIdDigits = 16;
  Json data = Json::MakeObject();
  data.Set("accountId", "ep-" + Md5Hex(sid).substr(0, kAccountIdDigits));
  content.Set("data", std::move(data));
  return Envelope(publisher::kCodeOk, PlainCipher(content.Dump()));
}

// A load sends the empty archive with version 0; a save proposes a version above the stored
// one. Either way the answer is the archive held afterwards, so a stale save learns the newer copy.
Json LocalPublisher::Sync(const Json& request) {
  Json* account = Account(request);
  if (account == nullptr) return Envelope(publisher::kCodeBadToken);
  const std::string archive = Text(request, "archive");
  const Json& version = request["archiveVersion"];
  // Checked before the comparison below, which needs an integer; a version sent as text is
  // refused.
  if (!version.is_integer()) return Envelope(publisher::kCodeBadOrder);
  // With version 5 stored, a save at 6 replaces it, while one at 5 or 4 changes nothing and is
  // answered with version 5. The test for an empty archive keeps a load from wiping the save.
  if (!archive.empty() && version.AsInt64() > (*account)["version"].AsInt64()) {
    account->Set("archive", archive);
    account->Set("version", version);
    Save();
  }
  Json content = Json::MakeObject();
  content.Set("Archive", (*account)["archive"]);
  content.Set("Archiveversion", (*account)["version"]);
  return Envelope(publisher::kCodeOk, TokenCipher(*account, content.Dump()));
}

// Records an unpaid order and returns what the store needs to charge for it. An unknown account or
// unknown goods are refused before anything is stored.
Json LocalPublisher::Order(const Json& request) {
  Json* account = Account(request);
  if (account == nullptr) return Envelope(publisher::kCodeBadToken);
  const std::string goodsid = Text(request, "goodsid");
  const Goods* goods = nullptr;
  for (const Goods& line : Catalogue()) {
    if (line.goodsId == goodsid) goods = &line;
  }
  if (goods == nullptr) return Envelope(publisher::kCodeBadOrder);
  Json& orders = *state_.Find("orders");
  // Ids come from the number of orders, so the first is LM00000001. This stays unique because
  // orders are not removed; deleting one would make the next id repeat an existing one.
  const std::string orderid = fmt::format("LM{:08}", orders.size() + 1);
  Json record = Json::MakeObject();
  record.Set("userid", (*account)["userid"]);
  record.Set("goodsid", goodsid);
  record.Set("activityid", Text(request, "activityid"));
  // The id that the payment side quotes back; MarkPaid searches by this field and not by the order
  // id.
  record.Set("orderpayid", "PAY" + orderid);
  record.Set("price", PriceCents(*goods));
  record.Set("product", goods->productNumber);
  record.Set("status", kUnpaid);
  // A timestamp that is missing or not an integer is stored as 0, so the field holds a number
  // either way.
  record.Set("createtime", request["timestamp"].is_integer() ? request["timestamp"] : Json(0));
  orders.Set(orderid, std::move(record));
  // Saved before the reply goes out, so that a payment made after a restart still finds its order.
  Save();
  Json data = Json::MakeObject();
  data.Set("orderid", orderid);
  data.Set("orderpayid", "PAY" + orderid);
  data.Set("goodsname", goods->name);
  data.Set("goodsinfo", goods->name);
  data.Set("goodsPrice", PriceCents(*goods));
  data.Set("cpOrderId", "PAY" + orderid);
  data.Set("accountId", Text(request, "accountId"));
  data.Set("goodsid", goodsid);
  return Envelope(publisher::kCodeOk, std::move(data));
}

bool LocalPublisher::MarkPaid(const std::string& orderpayid) {
  for (auto& [orderid, order] : state_.Find("orders")->EditMembers()) {
    if (order["orderpayid"].AsText() != orderpayid) continue;
    // Just an unpaid order moves. A repeated report for a paid or delivered order still returns
    // true but does not set it back to paid, which would let it be delivered twice.
    if (order["status"].AsInt() == kUnpaid) {
      order.Set("status", kPaid);
      Save();
    }
    return true;
  }
  return false;
}

Json LocalPublisher::Consume(const Json& request) {
  Json* account = Account(request);
  if (account == nullptr) return Envelope(publisher::kCodeBadToken);
  Json* order = state_.Find("orders")->Find(Text(request, "orderid"));
  // Another user's order gets the same answer as one that does not exist.
  if (order == nullptr || (*order)["userid"] != (*account)["userid"]) {
    return Envelope(publisher::kCodeBadOrder);
  }
  // Delivery happens once, from paid to delivered. An unpaid order keeps status 0 in the reply,
  // and a repeated call reads 2 again, so a client that lost the first answer can still learn the
  // outcome.
  if ((*order)["status"].AsInt() == kPaid) {
    order->Set("status", kDelivered);
    Save();
  }
  Json content = Json::MakeObject();
  content.Set("Orderstatus", (*order)["status"]);
  return Envelope(publisher::kCodeOk, TokenCipher(*account, content.Dump()));
}

Json LocalPublisher::ResumePurchase(const Json& request) {
  Json* account = Account(request);
  if (account == nullptr) return Envelope(publisher::kCodeBadToken);
  Json lines = Json::MakeArray();
  for (const auto& [orderid, order] : state_.Find("orders")->members()) {
    // Lists this user's orders that are paid but not yet consumed. Listing changes nothing; an
    // order leaves the list when Consume marks it delivered.
    if (order["userid"] != (*account)["userid"] || order["status"].AsInt() != kPaid) continue;
    Json line = Json::MakeObject();
    line.Set("Orderid", orderid);
    line.Set("Orderstatus", kPaid);
    line.Set("Goodsid", order["goodsid"]);
    // Carries the product number as text, the same form in which a redeem code names its goods.
    line.Set("Goodsinfo", order["product"].AsText());
    lines.Append(std::move(line));
  }
  return Envelope(publisher::kCodeOk, TokenCipher(*account, lines.Dump()));
}

// The desktop channel rebates only the earlier purchases that it is told of, made before any
// order of this server.
Json LocalPublisher::PurchaseReturn(const Json& request) {
  Json* account = Account(request);
  if (account == nullptr) return Envelope(publisher::kCodeBadToken);
  Json lines = Json::MakeArray();
  for (size_t i = 0; i < options_.rebateCents.size(); ++i) {
    Json line = Json::MakeObject();
    // The id comes from the position in the setting, RB00000001 for the first, so it repeats from
    // call to call while the list keeps its order. The prefix keeps it apart from the LM ids of
    // real orders.
    line.Set("orderid", fmt::format("RB{:08}", i + 1));
    // Reported as already delivered, since there is no stored order behind the line for Consume to
    // find.
    line.Set("orderstatus", kDelivered);
    line.Set("goodsid", "");
    line.Set("goodsinfo", "");
    line.Set("createtime", 0);
    line.Set("orderprice", options_.rebateCents[i]);
    lines.Append(std::move(line));
  }
  return Envelope(publisher::kCodeOk, TokenCipher(*account, lines.Dump()));
}

Json LocalPublisher::UploadScore(const Json& request) {
  Json* account = Account(request);
  if (account == nullptr) return Envelope(publisher::kCodeBadToken);
  const std::string ranking = Text(request, "rankingid");
  if (!request["score"].is_integer()) return Envelope(publisher::kCodeBadOrder);
  Json& scores = *state_.Find("scores");
  // A board comes into being with its first score; the reference below is taken after that, so it
  // points at the stored object.
  if (!scores[ranking].is_object()) scores.Set(ranking, Json::MakeObject());
  Json& board = *scores.Find(ranking);
  const std::string userid = (*account)["userid"].AsString();
  // Keeps the best score per user: with 300 stored, 250 or another 300 changes nothing and 320
  // replaces it. A user without a score is entered whatever the value.
  if (!board[userid].is_integer() || board[userid].AsInt64() < request["score"].AsInt64()) {
    board.Set(userid, request["score"]);
    Save();
  }
  return Envelope(publisher::kCodeOk);
}

Json LocalPublisher::Config(const Json&) {
  // Two switches are tied to a version, as in "1.0.0:true", so the version must be the one the
  // game compares with; the host is given the same constant. The other switches are a plain
  // "true".
  const std::string on = options_.appVersion + ":true";
  Json map = Json::MakeObject();
  map.Set("redeeminfo", on);
  map.Set("iapswitch", on);
  map.Set("towerInitAd", "true");
  map.Set("towerScrollAd", "true");
  map.Set("oneKeyOpenChest", "true");
  Json content = Json::MakeObject();
  content.Set("Map", std::move(map));
  return Envelope(publisher::kCodeOk, PlainCipher(content.Dump()));
}

Json LocalPublisher::AppVersion(const Json&) {
  Json data = Json::MakeObject();
  // The code, the link and the notes go together: with no link the notes are empty too, and
  // InstallDesktopServices leaves the code at the host's own.
  data.Set("version", options_.versionCode);
  data.Set("linkurl", options_.updateLink);
  data.Set("msg", options_.updateLink.empty() ? std::string() : UiText("UpdateNotes"));
  return Envelope(publisher::kCodeOk, std::move(data));
}

// One announcement, in the player's language, with a small gift: 50 diamonds and 1000 gold, each
// line naming what it gives as the real server's do.
Json LocalPublisher::Announcements(const Json&) {
  Json notices = Json::MakeArray();
  // With the notice switched off the reply is still OK and holds an empty list.
  if (options_.welcomeNotice) {
    Json gifts = Json::MakeArray();
    const auto gift = [&gifts](std::string_view itemid, std::string_view name,
                               std::string_view goodType, int num) {
      Json info = Json::MakeObject();
      info.Set("goodId", "");
      info.Set("goodType", goodType);
      Json item = Json::MakeObject();
      item.Set("itemid", itemid);
      item.Set("itemname", name);
      // The info is stored as JSON text inside the JSON, so a reader has to parse this field a
      // second time.
      item.Set("iteminfo", info.Dump());
      item.Set("num", num);
      gifts.Append(std::move(item));
    };
    gift("welcome-diamonds", "Diamonds", "0", 50);
    gift("welcome-gold", "Gold", "1", 1000);
    Json notice = Json::MakeObject();
    // The id is the same in each reply, so a client that remembers ids can tell it has had this
    // notice.
    notice.Set("anoncementid", kWelcomeNoticeId);
    notice.Set("title", UiText("WelcomeNoticeTitle"));
    notice.Set("anoncementinfo", UiText("WelcomeNoticeText"));
    notice.Set("gameitems", std::move(gifts));
    notices.Append(std::move(notice));
  }
  return Envelope(publisher::kCodeOk, PlainCipher(notices.Dump()));
}

// Two limited-time packs, each sold again in windows of its own length counted from the epoch,
// under an id of the window so that each window's pack is bought once. Their rewards name what
// they give as the announcements' do, and their prices are this server's.
Json LocalPublisher::Activities(const Json&) {
  // The gifts are triples of good id, good type and amount. Name and info are keys for UiText,
  // looked up when the reply is built rather than when this static list is.
  struct Pack {
    int productNumber;
    int64_t windowSeconds;
    int originalCents;
    std::string_view name;
    std::string_view info;
    std::vector<std::tuple<std::string_view, std::string_view, int>> gifts;
  };
  constexpr int64_t kDay = 24 * 60 * 60;
  static const std::vector<Pack> packs = {
      {10001,
       2 * kDay,
       499,
       "LimitedOfferName1",
       "LimitedOfferInfo1",
       {{"", "0", 300}, {"", "1", 20000}, {"", "2", 10}}},
      {10002,
       3 * kDay,
       2499,
       "LimitedOfferName2",
       "LimitedOfferInfo2",
       {{"11", "6", 1}, {"", "0", 1500}, {"3031", "4", 2}}},
  };
  const int64_t now = DateTime::Now().ToUnixSeconds();
  Json offers = Json::MakeArray();
  for (const Pack& pack : packs) {
    const auto goods = std::ranges::find(Catalogue(), pack.productNumber, &Goods::productNumber);
    // A pack whose product number has left the catalogue is skipped, since there would be nothing
    // to price.
    if (goods == Catalogue().end()) continue;
    // Integer division rounds down to the start of the window. With a two-day window of 172800
    // seconds, a time of 1000000 falls in window 5, which starts at 864000 and ends at 1036800;
    // the id is then limited-10001-864000 until the window ends.
    const int64_t start = now / pack.windowSeconds * pack.windowSeconds;
    Json gifts = Json::MakeArray();
    for (const auto& [goodId, goodType, num] : pack.gifts) {
      Json info = Json::MakeObject();
      info.Set("goodId", goodId);
      info.Set("goodType", goodType);
      Json item = Json::MakeObject();
      // Joins pack, type and good id, so an empty good id leaves a trailing dash, as in
      // "10001-0-". Two gifts of the same type and good id in one pack would share an id.
      item.Set("itemid", fmt::format("{}-{}-{}", pack.productNumber, goodType, goodId));
      item.Set("itemname", "");
      item.Set("iteminfo", info.Dump());
      item.Set("num", num);
      gifts.Append(std::move(item));
    }
    // A nameless item that carries just the price, so that the crossed price goes through the same
    // tiers as the real one. The original price must therefore be a tier too.
    const Goods original{.priceCents = pack.originalCents};
    Json offer = Json::MakeObject();
    offer.Set("activityid", fmt::format("limited-{}-{}", pack.productNumber, start));
    offer.Set("starttime", start);
    offer.Set("endtime", start + pack.windowSeconds);
    offer.Set("priceid", std::to_string(pack.productNumber));
    // Cents become text with two decimals: 199 reads "1.99", or "12.00" with yuan prices.
    offer.Set("price", fmt::format("{:.2f}", PriceCents(*goods) / 100.0));
    offer.Set("originalprice", fmt::format("{:.2f}", PriceCents(original) / 100.0));
    offer.Set("title", UiText(pack.name));
    offer.Set("activityinfo", UiText(pack.info));
    offer.Set("gameitems", std::move(gifts));
    offers.Append(std::move(offer));
  }
  return Envelope(publisher::kCodeOk, PlainCipher(offers.Dump()));
}

// A code names the goods it gives by product number, as a paid order does; it is good once, for
// whoever uses it first. Type 1 is goods; Status 1 redeemed now, 2 used before, 0 unknown.
Json LocalPublisher::Redeem(const Json& request) {
  const std::string code = Text(request, "redeemcode");
  const auto known = options_.redeemCodes.find(code);
  Json content = Json::MakeObject();
  content.Set("Type", kCodeGivesGoods);
  content.Set("Goodsinfo", "");
  Json& redeemed = *state_.Find("redeemed");
  // Tested before the used mark, so a code taken out of the settings reads as unknown even if it
  // was redeemed earlier.
  if (code.empty() || known == options_.redeemCodes.end()) {
    content.Set("Status", kCodeUnknown);
  } else if (redeemed[code].is_bool()) {
    content.Set("Status", kCodeUsed);
  } else {
    // The mark is stored before the goods are named in the reply, so asking again gives "used" and
    // no goods. It belongs to the code and not to an account.
    redeemed.Set(code, true);
    Save();
    content.Set("Status", kCodeRedeemed);
    content.Set("Goodsinfo", known->second);
  }
  return Envelope(publisher::kCodeOk, PlainCipher(content.Dump()));
}

LocalPublisher::Reply LocalPublisher::Ranking(std::string_view query) const {
  std::map<std::string, std::string> fields;
  for (const std::string& pair : Split(query, '&')) {
    const size_t equals = pair.find('=');
    // Splits at the first equals sign and takes the value as it stands, without decoding escapes.
    // Parts without a sign are skipped, and a repeated name keeps its last value.
    if (equals != std::string::npos) fields[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  const Json& board = state_["scores"][fields["rankid"]];
  std::vector<std::pair<int64_t, std::string>> rows;
  for (const auto& [userid, score] : board.members()) rows.emplace_back(score.AsInt64(), userid);
  // Sorting through reverse iterators puts the highest score first; equal scores are ordered by
  // user id, also descending, so the page does not change between calls.
  std::sort(rows.rbegin(), rows.rend());
  std::string html = "<html><body><h1>Ranking</h1><ol>";
  for (const auto& [score, userid] : rows) {
    // A row shows the score alone; the asking user's own row is marked, and user ids stay out of
    // the page.
    html += fmt::format("<li>{}{}</li>", score, userid == fields["userid"] ? " (you)" : "");
  }
  return {.body = html + "</ol></body></html>"};
}

}  // namespace muster
