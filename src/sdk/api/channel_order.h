#pragma once

#include <cstdint>
#include <string>

#include "engine/data/fields.h"

namespace muster {

/// The server's record of a channel purchase, before payment. Field names are its JSON keys,
/// case included. Prices are in cents.
struct ChannelOrder {
  std::string orderid;
  std::string goodsname;
  std::string goodsinfo;
  std::string orderpayid;
  int goodsPrice = 0;
  std::string ulmenotifyurl;
  std::string appId;
  std::string zadraSignature;
  std::string zadraNotifyUrl;
  std::string expireTime;
  std::string callbackInfo;
  std::string notifyUrl;
  std::string cpOrderId;
  std::string accountId;
  std::string signType;
  std::string sign;
  std::string goodsid;
  std::string channellornappsecret;
  std::string appid;
  int64_t createtime = 0;
  int payType = 0;
  std::string productId;
  std::string cpUserInfo;

  void Fields(FieldList& field);

  /// What the channel's payment call needs, by channel number.
  std::string getOrderId(int channel) const;
  std::string getExtInfo(int channel) const;
  std::string getNotifyUrl(int channel) const;
};

/// One line of the redelivery or rebate replies.
struct OrderInfo {
  std::string orderID;
  int orderStatus = 0;
  std::string goodsID;
  /// A product number up to 999; above it, an order of a limited-time pack.
  std::string goodsInfo;
  int createtime = 0;
  int orderprice = 0;
};

/// What the sales channel's login returned.
struct UserGraph {
  std::string userID;
  int platform = 0;
  std::string nickName;
  std::string imageUrl;
};

}  // namespace muster
