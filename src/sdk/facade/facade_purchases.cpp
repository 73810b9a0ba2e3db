/*
 * Takes a purchase from order to bookkeeping and redelivers orders that are still outstanding.
 * BuyProductId has the server create an order, PlatformCenter::Buy collects the payment, and
 * OnPaid has the server consume the order before the profile's totals grow. payingInfoAction_ is
 * shared between purchases and holds the one receiver waiting for an order id. PayNotSend consumes
 * outstanding orders and announces them through the facade's signals, while PurchaseReturn reads
 * rebate lines into a map.
 */
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/scene/scenes.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/api/kestrow_login_manager.h"
#include "sdk/host/platform_center.h"
#include "sdk/host/track_event.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"

// Purchases from the product id to the server's confirmation, and the redelivery of paid orders.
namespace muster {
namespace {

constexpr float kCentsToUnits = 0.01f;
// A goods info of "12" restores product 12, while "1000" is treated as a limited pack, which
// PayNotSend reports by its order id.
constexpr int kLastProductNumber = 999;

}  // namespace

void SdkFuc::BuyProductId(const std::string& id, const ResultCallback& callback) {
  BuyProductId(id, "", callback);
}

void SdkFuc::BuyProductIdActivity(const std::string& id, const std::string& activityid,
                                  const std::string&, const ResultCallback& callback,
                                  OrderIdCallback payingInfo) {
  // Stored before the purchase starts, since BuyProductId may fail at once and must then find this
  // receiver to clear it.
  payingInfoAction_ = std::move(payingInfo);
  BuyProductId(id, activityid, callback);
}

// A purchase that ends before its order reaches the player also ends the receiver of its order
// id, so that the id of a later, unrelated purchase never reaches it.
void SdkFuc::BuyProductId(const std::string& id, const std::string& activityid,
                          const ResultCallback& callback) {
  const auto fail = [callback](const std::string& reason) {
    payingInfoAction_ = nullptr;
    Answer(callback, kResultFailed, reason);
  };
  // Without a login the payment could never be confirmed: refuse before the player pays.
  if (!KestrowLoginManager::HasToken()) {
    EnsureLogin();
    return fail("not logged in");
  }
  const std::string goodsId = SdkId::GoodsId(id);
  KestrowLoginManager::ChannelReOrder(
      userGraph_.userID, goodsId, activityid, SdkId::ChannelInt(),
      [goodsId, callback, fail](const std::optional<ChannelOrder>& order) {
        if (!order) return fail("the order was not made");
        const float price = static_cast<float>(order->goodsPrice) * kCentsToUnits;
        // A true answer from isEnablePurchase stops the purchase here, before the platform is
        // asked to collect the payment; without a profile the check is skipped.
        if (const Ref<OnlineDataManage> online = OnlineDataManage::Find();
            online && online->isEnablePurchase(price)) {
          return fail("不能购买");
        }
        if (payingInfoAction_) {
          // Moved out and cleared before it runs, so that it fires once and a purchase begun
          // inside it can set a receiver of its own. A moved-from std::function has no specified
          // content, hence the explicit null.
          auto receiver = std::move(payingInfoAction_);
          payingInfoAction_ = nullptr;
          receiver(order->orderid);
        }
        const int channel = SdkId::ChannelInt();
        // The order is copied into the callback because the reference to it need not outlive this
        // answer, while the payment may end much later.
        PlatformCenter::Buy(order->getOrderId(channel), order->goodsname, order->goodsinfo, price,
                            order->getExtInfo(channel), order->getNotifyUrl(channel),
                            [goodsId, order = *order, callback](int code, const std::string& text) {
                              if (code != kResultOk) {
                                return Answer(callback, kResultFailed, text);
                              }
                              OnPaid(goodsId, order, callback);
                            });
      });
}

void SdkFuc::OnPaid(const std::string& goodsId, const ChannelOrder& order,
                    const ResultCallback& callback) {
  KestrowLoginManager::ConsumeOrder(
      goodsId, order.orderid, [order, callback](int code, const std::string& text) {
        // The caller hears the server's verdict first, success or not; the spending is recorded on
        // success alone. An order of 600 goes to OstriPay as "600" but to the profile as 6.0.
        Answer(callback, code, text);
        if (code != kResultOk) return;
        OstriPay(order.orderid, order.goodsname, std::to_string(order.goodsPrice));
        const float price = static_cast<float>(order.goodsPrice) * kCentsToUnits;
        if (const Ref<OnlineDataManage> online = OnlineDataManage::Find()) {
          online->UpdateCurPutchase(price);
        }
        // The ad networks hear of the spending in steps of the sums the profile keeps.
        if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
          profile->UpdateFBAny(price);
          profile->SaveData(false);
        }
      });
}

void SdkFuc::OstriPay(const std::string& orderid, const std::string& item,
                      const std::string& amount) {
  if (!Host::Installed()) return;
  TrackEvent::LogEvent("__finish_payment",
                       {{"orderid", orderid}, {"item", item}, {"amount", amount}});
}

void SdkFuc::PayNotSend() {
  if (scenes::current() != "MainUIScene") return;
  KestrowLoginManager::Resumepurchase(
      [](int code, const std::optional<std::vector<OrderInfo>>& orders) {
        if (code != kResultOk || !orders) return;
        std::vector<int> products;
        std::vector<std::string> limitedPacks;
        for (const OrderInfo& order : *orders) {
          const auto number = ParseInt(order.goodsInfo);
          // An order with unreadable info is neither consumed nor restored, and the loop goes on
          // with the rest.
          if (!number) {
            LogError("回购异常:{}, {}", "the goods info is no whole number", order.orderID);
            continue;
          }
          if (*number > kLastProductNumber)
            limitedPacks.push_back(order.orderID);
          else
            products.push_back(*number);
          KestrowLoginManager::ConsumeOrder(order.goodsID, order.orderID, {});
          LogInfo("回购商品 商品订单 = {},  id = {} , goodsinfo = {}", order.orderID, order.goodsID,
                  order.goodsInfo);
        }
        // Both signals fire once per answer, after the loop, and with empty lists too.
        if (const Ref<SdkFuc> facade = Find()) {
          facade->products_restored.Fire(products);
          facade->limited_pack_orders_restored.Fire(limitedPacks);
        }
      });
}

void SdkFuc::PurchaseReturn(const RebateCallback& callback) {
  KestrowLoginManager::PurchaseRetrun([callback](int code, const std::string& text) {
    if (code != kResultOk) return Answer(callback, std::nullopt);
    LogInfo("返利数据:{}", text);
    const auto lines = Json::TryParse(text);
    if (!lines || !lines->is_array()) return Answer(callback, std::nullopt);
    // Keys count from "0", and a line created at 1700000000 with price 600 becomes
    // "1700000000|600". One line without whole numbers discards the entire result, whereas an
    // empty array yields an empty map.
    IndexedLines rebates;
    for (const Json& line : lines->items()) {
      const std::string key = std::to_string(rebates.size());
      if (!line["createtime"].is_integer() || !line["orderprice"].is_integer()) {
        return Answer(callback, std::nullopt);
      }
      rebates[key] = fmt::format("{}|{}", line["createtime"].AsInt(), line["orderprice"].AsInt());
      LogInfo("渠道返利:{}{}-{}-{}", key, line["orderid"].AsText(), line["createtime"].AsInt(),
              line["orderprice"].AsInt());
    }
    Answer(callback, std::optional(std::move(rebates)));
  });
}

}  // namespace muster
