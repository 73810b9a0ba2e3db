/*
 * Maps the server's order record to its JSON keys and picks from it the order id, extra text and
 * callback address that a channel's payment call takes. The three getters switch on the channel
 * number separately, so a new channel has to be considered in each.
 */
#include "sdk/api/channel_order.h"

#include <fmt/format.h>

#include "sdk/api/kestrow_login_manager.h"
#include "sdk/sdk_id.h"

namespace muster {

void ChannelOrder::Fields(FieldList& field) {
  field("orderid", orderid)("goodsname", goodsname)("goodsinfo", goodsinfo);
  field("orderpayid", orderpayid)("goodsPrice", goodsPrice)("ulmenotifyurl", ulmenotifyurl);
  // This appId and the appid below are separate keys that differ only in case.
  field("appId", appId)("zadraSignature", zadraSignature)("zadraNotifyUrl", zadraNotifyUrl);
  field("expireTime", expireTime)("callbackInfo", callbackInfo)("notifyUrl", notifyUrl);
  field("cpOrderId", cpOrderId)("accountId", accountId)("signType", signType)("sign", sign);
  field("goodsid", goodsid)("channellornappsecret", channellornappsecret)("appid", appid);
  field("createtime", createtime)("payType", payType)("productId", productId);
  field("cpUserInfo", cpUserInfo);
}

std::string ChannelOrder::getOrderId(int channel) const {
  return channel == SdkId::kEpChannel ? cpOrderId : orderpayid;
}

std::string ChannelOrder::getExtInfo(int channel) const {
  switch (channel) {
    case SdkId::kEpChannel:
      // The values are joined by position, so their order is part of the format.
      return fmt::format("{},{},{},{}", orderid, accountId, sign, callbackInfo);
    case SdkId::kLornChannel: {
      const auto secret = KestrowLoginManager::GetGetDecryptDESWithoutToken(channellornappsecret);
      // When decryption gives no value, the field goes on as it was received.
      return goodsid + "," + secret.value_or(channellornappsecret);
    }
    case SdkId::kQoChannel:
      return fmt::format("{},{},{},{},{},{}", appid, createtime, payType, productId, cpUserInfo,
                         sign);
    default:
      return orderid;
  }
}

std::string ChannelOrder::getNotifyUrl(int channel) const {
  switch (channel) {
    case SdkId::kZadraChannel:
      return zadraNotifyUrl;
    case SdkId::kUlmeChannel:
      return ulmenotifyurl;
    case SdkId::kEpChannel:
      return notifyUrl;
    default:
      // Channels without an address of their own get an empty string.
      return "";
  }
}

}  // namespace muster
