/*
 * Drives the login manager's calls against a local publisher server and checks both what the
 * caller hears and what the server remembers. Replies arrive through callbacks, so each helper
 * passes a slot to fill and awaits it. Starting the publisher again, in some tests with a Reset of
 * the login manager, shows which state survives: accounts, the archive, paid orders and redeemed
 * codes.
 */
#include "standin/local_publisher.h"

#include "core/static_helper.h"
#include "publisher_fixture.h"

namespace muster {
namespace {

class LocalPublisherTest : public PublisherTest {
 protected:
  // The outer optional tells whether the callback has run, the inner one whether an order was
  // granted. Without the outer one, a refusal would look the same as no answer yet.
  std::optional<ChannelOrder> PlaceOrder(const std::string& goodsid, int channel = 16) {
    std::optional<std::optional<ChannelOrder>> slot;
    KestrowLoginManager::ChannelReOrder("uid", goodsid, "", channel,
                                        [&slot](const std::optional<ChannelOrder>& order) {
                                          // The callback has to come exactly once; a second call
                                          // would find the slot filled.
                                          EXPECT_FALSE(slot.has_value());
                                          slot = order;
                                        });
    return Await(slot);
  }

  // A reply without a list counts as an empty one, but its code must still be kResultOk.
  std::vector<OrderInfo> Restorable() {
    std::optional<std::vector<OrderInfo>> lines;
    KestrowLoginManager::Resumepurchase(
        [&lines](int code, const std::optional<std::vector<OrderInfo>>& orders) {
          EXPECT_EQ(code, kResultOk);
          lines = orders.value_or(std::vector<OrderInfo>{});
        });
    return Await(lines);
  }

  // Sends an archive and answers with the server's reply. An empty archive with version 0 asks for
  // the stored copy, which comes back in the reply's text.
  Result Sync(const std::string& archive, int64_t version) {
    std::optional<Result> result;
    KestrowLoginManager::CommitArchive(archive, version, Into(result));
    return Await(result);
  }
};

TEST_F(LocalPublisherTest, TheSameDeviceGetsTheSameAccountAfterARestart) {
  LogIn("device-1");
  const std::string first = KestrowLoginManager::userid();
  EXPECT_FALSE(first.empty());
  // A new server and a reset client hold nothing in memory from the first login, so the equal
  // account id has to come from stored data.
  StartPublisher();
  KestrowLoginManager::Reset();
  LogIn("device-1");
  EXPECT_EQ(KestrowLoginManager::userid(), first);
  LogIn("device-2");
  EXPECT_NE(KestrowLoginManager::userid(), first);
}

TEST_F(LocalPublisherTest, TheArchiveGoesUpAndComesBackFromDisk) {
  LogIn();
  // The server's version is -1 until the first sync, then 0 when nothing is stored yet.
  EXPECT_EQ(KestrowLoginManager::GameServerArchiveversion(), -1);
  const Result empty = Sync("", 0);
  EXPECT_EQ(empty.code, kResultOk);
  EXPECT_EQ(empty.text, "");
  EXPECT_EQ(KestrowLoginManager::GameServerArchiveversion(), 0);

  // Quotes escaped inside a JSON string and letters beyond ASCII show whether the text survives
  // transport and disk unchanged.
  const std::string archive = R"({"Player.json":"{\"name\":\"Grüße\"}"})";
  EXPECT_EQ(Sync(archive, 1).code, kResultOk);
  EXPECT_EQ(KestrowLoginManager::GameServerArchiveversion(), 1);
  // A stale version stores nothing and hears of the newer copy.
  EXPECT_EQ(Sync("older", 1).text, archive);

  // Server and client both start afresh, so the archive and its version can only come from disk.
  StartPublisher();
  KestrowLoginManager::Reset();
  LogIn();
  const Result loaded = Sync("", 0);
  EXPECT_EQ(loaded.text, archive);
  EXPECT_EQ(KestrowLoginManager::GameServerArchiveversion(), 1);
}

TEST_F(LocalPublisherTest, APaidOrderIsFoundAgainUntilItIsConsumed) {
  LogIn();
  const auto placed = PlaceOrder("90129ce1-33dc-458c-9d96-d7d9ae7d96a5");
  ASSERT_TRUE(placed);
  const ChannelOrder order = placed.value_or(ChannelOrder{});
  EXPECT_EQ(order.goodsPrice, 199);
  EXPECT_TRUE(Restorable().empty()) << "an unpaid order is not restorable";

  std::optional<Result> unpaid;
  // Consuming before payment is answered with the order's state, 0, and the order stays open for
  // the payment below.
  KestrowLoginManager::ConsumeOrder(order.goodsid, order.orderid, Into(unpaid));
  EXPECT_EQ(Await(unpaid).text, "订单状态0");

  // The id is asked for channel 16, the channel PlaceOrder uses by default.
  ASSERT_TRUE(publisher_->MarkPaid(order.getOrderId(16)));
  // Only the server starts again; the client keeps its login, and the paid order must be found in
  // what the server stored.
  StartPublisher();
  const auto lines = Restorable();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().orderID, order.orderid);
  EXPECT_EQ(lines.front().goodsInfo, "9");

  std::optional<Result> consumed;
  KestrowLoginManager::ConsumeOrder(order.goodsid, order.orderid, Into(consumed));
  const Result confirmation = Await(consumed);
  EXPECT_EQ(confirmation.code, kResultOk);
  // The confirmation repeats the order id, and from then on the order is no longer offered for
  // restoring.
  EXPECT_EQ(confirmation.text, order.orderid);

  EXPECT_TRUE(Restorable().empty());
}

TEST_F(LocalPublisherTest, OrdersNeedALoginAndKnownGoods) {
  // Known goods, but nobody is logged in yet, so no order is granted.
  EXPECT_FALSE(PlaceOrder("90129ce1-33dc-458c-9d96-d7d9ae7d96a5"));
  LogIn();
  EXPECT_FALSE(PlaceOrder("no such goods"));
  // On channel 11 the order is known by cpOrderId, and getOrderId(11) answers with that one.
  const ChannelOrder limited =
      PlaceOrder("904a87dc-b35b-4947-8d28-9d857819c8ea", 11).value_or(ChannelOrder{});
  EXPECT_FALSE(limited.cpOrderId.empty());
  EXPECT_EQ(limited.getOrderId(11), limited.cpOrderId);
}

TEST_F(LocalPublisherTest, TheChinaEditionsServerChargesTheYuanPricesOfItsShop) {
  // Replaces the fixture's publisher with one that has yuanPrices on and otherwise uses the
  // default keys.
  publisher_ =
      std::make_shared<LocalPublisher>(LocalPublisher::Options{.gameId = kGameId.fallback(),
                                                               .gameKey = kGameKey.fallback(),
                                                               .iv = kDesIv.fallback(),
                                                               .appVersion = "1.0.0",
                                                               .yuanPrices = true});
  // The transport is built around the new publisher, so that requests reach this one.
  http::SetTransport(std::make_unique<InProcessTransport>(publisher_));
  LogIn();
  // The no-ads pack is 68 yuan, the first diamond pack 12.
  EXPECT_EQ(PlaceOrder("90129ce1-3447-4c00-93eb-a039db91409d").value_or(ChannelOrder{}).goodsPrice,
            6800);
  EXPECT_EQ(PlaceOrder("90129ce1-3426-4696-9f41-39b9383c81d2").value_or(ChannelOrder{}).goodsPrice,
            1200);
  // Prices are in hundredths: 68 yuan is 6800. For each article the yuan figure must lie above the
  // default priceCents, which shows that none was left unconverted.
  for (const LocalPublisher::Goods& goods : LocalPublisher::Catalogue()) {
    EXPECT_GT(publisher_->PriceCents(goods), goods.priceCents) << goods.name;
  }
}

TEST_F(LocalPublisherTest, SwitchesVersionAndListsDecipher) {
  std::optional<Result> config;
  KestrowLoginManager::SverConfig(Into(config));
  const auto map = Json::Parse(Await(config).text)["Map"];
  for (const char* key :
       {"redeeminfo", "iapswitch", "towerInitAd", "towerScrollAd", "oneKeyOpenChest"}) {
    EXPECT_TRUE(map[key].is_string()) << key;
  }
  // A switch is written as version and state, here on for version 1.0.0.
  EXPECT_EQ(map["iapswitch"].AsString(), "1.0.0:true");

  std::optional<Result> version;
  KestrowLoginManager::GetGameServerVersion(16, Into(version));
  EXPECT_EQ(Json::Parse(Await(version).text)["version"].AsInt(), 1);

  // The one announcement reads as the game reads a server's: the welcome with its small gift.
  std::optional<Result> notices;
  KestrowLoginManager::GetAnoncementRps("16", "1", "US", Into(notices));
  const Result reply = Await(notices);
  const std::optional<AnoncementRps> read =
      StaticHelper::UnSerialAnoncement(reply.code, reply.text);
  // Asserted, not just expected, because the lines below read through the value and index its
  // lists.
  ASSERT_TRUE(read.has_value()) << reply.text;
  ASSERT_EQ(read->listAnoncement.size(), 1u);
  const Anoncement& welcome = read->listAnoncement[0];
  EXPECT_EQ(welcome.anoncementid, LocalPublisher::kWelcomeNoticeId);
  EXPECT_FALSE(welcome.title.empty());
  ASSERT_EQ(welcome.gameitems.size(), 2u);
  EXPECT_EQ(welcome.gameitems[0].itemIdAndType.goodType, "0");
  EXPECT_EQ(welcome.gameitems[1].itemIdAndType.goodType, "1");
}

// A code gives its goods once, to whoever comes first, and the server remembers it across starts.
TEST_F(LocalPublisherTest, ACodeIsRedeemedOnce) {
  // Answers the status with the goods. In the cases below 1 means granted, 2 already redeemed and
  // 0 no such code; all three arrive with kResultOk, so the status has to be read from the
  // content.
  const auto redeem = [this](const std::string& code) {
    std::optional<Result> reply;
    KestrowLoginManager::ObtainItemByCode("16", code, Into(reply));
    const Result result = Await(reply);
    EXPECT_EQ(result.code, kResultOk) << code;
    const Json content = Json::Parse(result.text);
    return std::pair(content["Status"].AsInt(), content["Goodsinfo"].AsString());
  };
  EXPECT_EQ(redeem("BUNDLE"), std::pair(1, std::string("9,20")));
  EXPECT_EQ(redeem("BUNDLE"), std::pair(2, std::string()));
  EXPECT_EQ(redeem("welcome"), std::pair(0, std::string())) << "codes are matched exactly";
  EXPECT_EQ(redeem(""), std::pair(0, std::string()));
  // The used code must still be refused by a server that has just started.
  StartPublisher();
  EXPECT_EQ(redeem("BUNDLE"), std::pair(2, std::string()));
  // The lower-case attempt above did not use this code up.
  EXPECT_EQ(redeem("WELCOME"), std::pair(1, std::string("2")));
}

TEST_F(LocalPublisherTest, RefusesAForgedSignatureAndAReplayedNonce) {
  Json body = Json::MakeObject();
  body.Set("markid", "x");
  KestrowLoginManager::AddAnonymousKeys(body);
  // Of plausible length and alphabet but not computed from the body, so it is the comparison that
  // fails.
  body.Set("sign", "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(Json::Parse(publisher_->Handle("/api/User/Login", body.Dump()).body)["code"].AsInt(),
            4003);
  // The signature covers the body without its own sign field, so the wrong one is removed from a
  // copy before signing.
  body.Set("sign", KestrowLoginManager::GetSign([&] {
             Json copy = body;
             copy.Erase("sign");
             return copy;
           }()));
  // The same nonce as in the refused request: a request with a wrong signature does not use it up.
  EXPECT_EQ(Json::Parse(publisher_->Handle("/api/User/Login", body.Dump()).body)["code"].AsInt(),
            200);
  // Byte for byte the request just accepted; its nonce is now spent, so a correct signature no
  // longer helps.
  EXPECT_EQ(Json::Parse(publisher_->Handle("/api/User/Login", body.Dump()).body)["code"].AsInt(),
            4001);
  // An unknown path is answered by the HTTP status, not by a code in the body.
  EXPECT_EQ(publisher_->Handle("/api/Nothing", body.Dump()).status, 404);
}

}  // namespace
}  // namespace muster
