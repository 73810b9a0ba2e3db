/*
 * Holds the switches and ad odds that arrive in one JSON reply, answers questions about them, and
 * forwards analytics events while a host is installed. ServerConfig asks for the reply and
 * DealCodeShowData reads its "Map" object into state shared by the whole facade. IsIapOn and
 * IsOpenTime look up the app's own version there, the tower and chest queries compare a plain text
 * with "true", and the odds go to the tables that ShowAdButton draws from.
 */
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/platform/host.h"
#include "sdk/api/kestrow_login_manager.h"
#include "sdk/host/track_event.h"
#include "sdk/sdk_facade.h"

// The switches that the server sends at start, and the analytics events.
namespace muster {
namespace {

constexpr size_t kLongestEventName = 128;
constexpr size_t kLongestLabelKey = 128;
constexpr size_t kLongestLabelValue = 256;
constexpr size_t kMostLabels = 10;

/// "version:true,version:false" as a map; throws an Error for an entry without ":" or twice.
std::map<std::string, std::string> ReadVersionSwitches(const Json& map, std::string_view key) {
  std::map<std::string, std::string> switches;
  for (const std::string& entry : Split(map.At(key).AsString(), ',')) {
    // The first colon splits the entry: "1.2.0:true" gives version "1.2.0" and value "true".
    const size_t colon = entry.find(':');
    if (colon == std::string::npos) throw Error("a switch has no \":\"");
    if (!switches.emplace(entry.substr(0, colon), entry.substr(colon + 1)).second) {
      throw Error("a switch is named twice");
    }
  }
  return switches;
}

/// Fills `odds` from "count:percent,count:percent"; throws an Error at an unreadable entry,
/// keeping those before it.
void ReadOdds(const Json& map, std::string_view key, std::map<int, float>& odds) {
  // Percent becomes a fraction, the scale of the default odds: "2:35" gives count 2 a chance of
  // 0.35.
  constexpr float kPercent = 0.01f;
  // The previous odds go first, so counts that the server leaves out have no entry afterwards.
  odds.clear();
  for (const std::string& entry : Split(map.At(key).AsString(), ',')) {
    const size_t colon = entry.find(':');
    if (colon == std::string::npos) throw Error("an odds entry has no \":\"");
    const std::optional<int> count = ParseInt(entry.substr(0, colon));
    const std::optional<double> percent = ParseDouble(entry.substr(colon + 1));
    if (!count || !percent) throw Error("an odds entry is no number");
    if (!odds.emplace(*count, static_cast<float>(*percent) * kPercent).second) {
      throw Error("an odds entry is named twice");
    }
  }
}

bool IsOn(const std::map<std::string, std::string>& switches, std::string_view log) {
  // A version that is not listed is off, and so is one with a value other than exactly "true".
  const auto found = switches.find(SdkFuc::GetVersionStr());
  const bool on = found != switches.end() && found->second == "true";
  LogInfo("{}{}", log, on ? "True" : "False");
  return on;
}

}  // namespace

void SdkFuc::ServerConfig(const ResultCallback& callback) {
  KestrowLoginManager::SverConfig([callback](int code, const std::string& text) {
    // The callback is answered before the switches are stored, so a query made inside it still
    // sees the earlier state.
    Answer(callback, code, text);
    DealCodeShowData(code, text);
  });
}

void SdkFuc::DealCodeShowData(int code, const std::string& text) {
  const std::string version = GetVersionStr();
  redemptionCodeInfo_.clear();
  bool read = code == kResultOk;
  if (read) {
    try {
      const Json reply = Json::Parse(text);
      const Json& map = reply.At("Map");
      LogInfo("服务器配置:{}", map.Dump());
      redemptionCodeInfo_ = ReadVersionSwitches(map, "redeeminfo");
      // emplace leaves an existing entry alone, so this is a default for a version that the server
      // does not name: codes are on here, purchases off below.
      redemptionCodeInfo_.emplace(version, "true");
      LogInfo("iapswitch = {}", map.At("iapswitch").AsString());
      iapswitchInfo_ = ReadVersionSwitches(map, "iapswitch");
      iapswitchInfo_.emplace(version, "false");
      towerInitAd_ = map.At("towerInitAd").AsString();
      towerScrollAd_ = map.At("towerScrollAd").AsString();
      oneKeyOpenChest_ = map.At("oneKeyOpenChest").AsString();
      if (map.Has("adinfo")) ReadOdds(map, "adinfo", adShowProbability_);
      if (map.Has("noadinfo")) ReadOdds(map, "noadinfo", adShowProbabilityVIP_);
    } catch (const std::exception&) {
      LogError("JSON 解析错误: 或者服务器错误-DealCodeShowData");
      read = false;
    }
  }
  // Assignment, unlike emplace, also overrides an entry read before the error. A failed reply thus
  // closes the codes for this version, while settings not yet reached keep their earlier values.
  if (!read) redemptionCodeInfo_[version] = "false";
}

bool SdkFuc::IsIapOn() { return IsOn(iapswitchInfo_, "IsIapOn?"); }
bool SdkFuc::IsOpenTime() { return IsOn(redemptionCodeInfo_, "IsOpenTime?"); }
bool SdkFuc::IsTowerDefenseInitStrengthAd() { return towerInitAd_ == "true"; }
bool SdkFuc::IsTowerDefenseScrollPropAd() { return towerScrollAd_ == "true"; }
bool SdkFuc::OpenChestBtn() { return oneKeyOpenChest_ == "true"; }

std::string SdkFuc::EventCheckError(std::string_view eventId, const EventLabels& lable) {
  // Later checks overwrite the code, so the one message returned is for the last limit broken:
  // eleven labels with a key of 129 bytes report the label count, 1004. Sizes are in bytes, and a
  // name of exactly 128 passes.
  int code = eventId.size() > kLongestEventName ? 1001 : 0;
  if (!lable.empty()) {
    for (const auto& [key, value] : lable) {
      if (key.size() > kLongestLabelKey) code = 1002;
    }
    for (const auto& [key, value] : lable) {
      if (value.size() > kLongestLabelValue) code = 1003;
    }
    if (lable.size() > kMostLabels) code = 1004;
  }
  std::string message;
  switch (code) {
    case 1001:
      message = "事件名称字节 > 128";
      break;
    case 1002:
      message = "键值对Key字节 > 128";
      break;
    case 1003:
      message = "键值对Value字节 > 256";
      break;
    case 1004:
      message = "键值对长度 > 10";
      break;
    default:
      return "";
  }
  LogError("事件错误{}:{}", eventId, message);
  return message;
}

// Without a host, as in a test of the stores alone, there is no analytics service to tell.
void SdkFuc::LogEvent(SdkEventName eventId, const EventLabels& label) {
  if (Host::Installed()) TrackEvent::LogEvent(NameOf(eventId), label);
}

void SdkFuc::EventAna(std::string_view name) {
  if (Host::Installed()) TrackEvent::LogEvent(name, {});
}

void SdkFuc::StartLevel(std::string_view level) {
  if (Host::Installed()) TrackEvent::StartLevel(level);
}

void SdkFuc::OutLevel(std::string_view level, bool bSuccess) {
  if (Host::Installed()) TrackEvent::OutLevel(level, bSuccess);
}

}  // namespace muster
