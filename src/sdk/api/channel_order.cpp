#include "sdk/api/channel_order.h"

#include <fmt/format.h>

#include "sdk/api/kestrow_login_manager.h"

namespace muster {
namespace {

constexpr int kZadra = 3;
constexpr int kUlme = 4;
constexpr int kEp = 11;
constexpr int kLorn = 12;
constexpr int kQo = 14;

}  // namespace

void ChannelOrder::Fields(FieldList& field) {
  field("orderid", orderid)("goodsname", goodsname)("goodsinfo", goodsinfo);
  field("orderpayid", orderpayid)("goodsPrice", goodsPrice)("ulmenotifyurl", ulmenotifyurl);
  field("appId", appId)("zadraSignature", zadraSignature)("zadraNotifyUrl", zadraNotifyUrl);
  field("expireTime", expireTime)("callbackInfo", callbackInfo)("notifyUrl", notifyUrl);
  field("cpOrderId", cpOrderId)("accountId", accountId)("signType", signType)("sign", sign);
  field("goodsid", goodsid)("channellornappsecret", channellornappsecret)("appid", appid);
  field("createtime", createtime)("payType", payType)("productId", productId);
  field("cpUserInfo", cpUserInfo);
}

std::string ChannelOrder::getOrderId(int channel) const {
  return channel == kEp ? cpOrderId : orderpayid;
}

std::string ChannelOrder::getExtInfo(int channel) const {
  switch (channel) {
    case kEp:
      return fmt::format("{},{},{},{}", orderid, accountId, sign, callbackInfo);
    case kLorn: {
      const auto secret = KestrowLoginManager::GetGetDecryptDESWithoutToken(channellornappsecret);
      return goodsid + "," + secret.value_or(channellornappsecret);
    }
    case kQo:
      return fmt::format("{},{},{},{},{},{}", appid, createtime, payType, productId, cpUserInfo,
                         sign);
    default:
      return orderid;
  }
}

std::string ChannelOrder::getNotifyUrl(int channel) const {
  switch (channel) {
    case kZadra:
      return zadraNotifyUrl;
    case kUlme:
      return ulmenotifyurl;
    case kEp:
      return notifyUrl;
    default:
      return "";
  }
}

}  // namespace muster
