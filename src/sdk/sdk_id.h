#pragma once

#include <map>
#include <string>

#include "sdk/sdk_enums.h"

namespace muster {

/// The fixed tables of the SDK layer, and the channel that the host names, read once.
class SdkId {
 public:
  static constexpr std::string_view kOverseasPackage = "com.zeva.brimfallowtide";
  static constexpr std::string_view GameSave = "GameSvae_1";
  /// The channels that the code treats apart, by number.
  static constexpr int kZadraChannel = 3;
  static constexpr int kUlmeChannel = 4;
  static constexpr int kFennickChannel = 6;
  static constexpr int kPlixChannel = 7;
  static constexpr int kEpChannel = 11;
  static constexpr int kLornChannel = 12;
  static constexpr int kQoChannel = 14;
  /// The one channel that plays ads.
  static constexpr int kAdChannel = 16;

  /// The channel's name from the host ("Channel" when it names none) and its number, or 0 for
  /// a name that the table lacks.
  static const std::string& Channel();
  static int ChannelInt();
  /// Reads the host again: for a run whose host has changed.
  static void ReadChannel();

  /// The publisher's goods id of a product id, or the product id itself.
  static std::string GoodsId(const std::string& productId);
  /// The server's ranking id, or "" for a ranking that the server lacks.
  static std::string RankingId(SdkLeaderboard leaderboard);
  static std::string GameUrl();
  static std::string OstriAppkey();

  static const std::map<std::string, std::string>& KestrowItem();
  static const std::map<std::string, int>& CHChannelDic();

 private:
  static inline std::string channel_;
  static inline int channelInt_ = 0;
  static inline bool read_ = false;
};

}  // namespace muster
