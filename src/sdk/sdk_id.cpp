/*
 * Answers lookups for the SDK layer from fixed tables and from the channel that the host names.
 * The first question about the channel's name or number goes to the host through `ReadChannel`,
 * which fills the name, the number and the read flag together; later ones are answered from those
 * static fields. The analytics key follows the channel's number, while goods and ranking ids
 * depend on their argument alone.
 */
#include "sdk/sdk_id.h"

#include "app/app_settings.h"
#include "sdk/host/kairo_base.h"
#include "sdk/logger.h"
#include "sdk/sdk_settings.h"

namespace muster {

// The table has no entry for "7" or "8", so `GoodsId` hands those two back unchanged.
const std::map<std::string, std::string>& SdkId::KestrowItem() {
  static const std::map<std::string, std::string> items = {
      {"1", "90129ce1-3426-4696-9f41-39b9383c81d2"},
      {"2", "90129ce1-342a-4aaf-a28c-9b981b373cac"},
      {"3", "90129ce1-342f-4352-bedd-e45207f3ba8e"},
      {"4", "90129ce1-3434-4fb1-99f3-e975465ea230"},
      {"5", "90129ce1-3439-4aec-a040-91776ef68526"},
      {"6", "90129ce1-343e-4e5b-948f-9a5df33b51a0"},
      {"9", "90129ce1-33dc-458c-9d96-d7d9ae7d96a5"},
      {"10", "90129ce1-33ec-44b1-a182-0a51e905fa52"},
      {"11", "90129ce1-33f2-4b18-816e-ef1ac70b15e6"},
      {"12", "90129ce1-33f8-4559-8eed-a409491025d4"},
      {"13", "90129ce1-33fd-450a-9f35-91d487085c80"},
      {"14", "90129ce1-3404-49aa-84fb-1a2ae5e96c21"},
      {"15", "90129ce1-340e-458f-939a-7cf474fc1a0b"},
      {"16", "90129ce1-3417-447c-9e13-1e1459c7d328"},
      {"17", "90129ce1-3409-4eae-9d61-51c2e510412d"},
      {"18", "90129ce1-3412-425e-986f-16319fadc348"},
      {"19", "90129ce1-341c-43d4-87bc-97fdb67e6a84"},
      {"20", "90129ce1-3442-4bfd-bd9e-fb56e71eaedd"},
      {"21", "90129ce1-3421-4e22-8d61-fd71a68fb367"},
      {"22", "90129ce1-3447-4c00-93eb-a039db91409d"},
      {"10001", "904a87dc-b35b-4947-8d28-9d857819c8ea"},
      {"10002", "9067149c-f63a-4aa1-a349-c0712c3010a1"},
  };
  return items;
}

// Two names share the number 0, which is also what an unlisted name gets, so 0 does not identify a
// single channel.
const std::map<std::string, int>& SdkId::CHChannelDic() {
  static const std::map<std::string, int> channels = {
      {"Quorbin", 0}, {"_default_", 0}, {"zadra", 3},  {"ulme", 4},   {"torvik", 5},
      {"fennick", 6}, {"plix", 7},      {"ko", 8},     {"ep", 11},    {"lorn", 12},
      {"fralin", 13}, {"qo", 14},       {"sopra", 15}, {"wembo", 16},
  };
  return channels;
}

void SdkId::ReadChannel() {
  channel_ = KairoBase::getInfoValue("tuvgameChannel");
  // The fallback name is not in the table either, so a silent host ends up with number 0.
  if (channel_.empty()) channel_ = "Channel";
  Logger::Log("渠道:" + channel_);
  const auto number = CHChannelDic().find(channel_);
  channelInt_ = number == CHChannelDic().end() ? 0 : number->second;
  // Set once both fields are filled: the getters skip the host from here on, while a direct call
  // to this method ignores the flag.
  read_ = true;
}

const std::string& SdkId::Channel() {
  if (!read_) ReadChannel();
  return channel_;
}

int SdkId::ChannelInt() {
  if (!read_) ReadChannel();
  return channelInt_;
}

std::string SdkId::GoodsId(const std::string& productId) {
  const auto goods = KestrowItem().find(productId);
  return goods == KestrowItem().end() ? productId : goods->second;
}

std::string SdkId::RankingId(SdkLeaderboard leaderboard) {
  switch (leaderboard) {
    case SdkLeaderboard::Infinite_Mode:
      return "906cf67d-5dd4-45b8-9cce-9adcaa5d4474";
    case SdkLeaderboard::GuardMode:
      return "90c13b07-0d40-4b6e-a7d5-089c862c04d0";
    case SdkLeaderboard::GuardMode2:
      return "9101a210-cb96-4b7c-90a6-5b80017ee29a";
    case SdkLeaderboard::GuardMode3:
      return "918e677f-1960-40b0-bc0b-e9db0e7b98a1";
    default:
      return "";
  }
}

std::string SdkId::GameUrl() { return "market://details?id=" + kPackageId.value(); }

std::string SdkId::OstriAppkey() {
  // "wembo" has the number 16, which equals `kAdChannel`, so it alone gets the ad key.
  return ChannelInt() == kAdChannel ? kAnalyticsKeyAds.value() : kAnalyticsKey.value();
}

}  // namespace muster
