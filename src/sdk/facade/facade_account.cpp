/*
 * Signs the player in through the channel's platform, passes the identity on to the publisher, and
 * sends the account's requests for saves, scores, codes and notices. A login takes two steps: the
 * platform's JSON text becomes a UserGraph, which PublisherLogin stores in userGraph_ and hands to
 * GameCenter. Saving and loading the archive need a token; without one they start a silent login
 * and fail at once, leaving the retry to the caller. The flags loggingIn_ and isSaving_ keep a
 * second silent login or upload from starting while one is under way.
 */
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/data/storage.h"
#include "engine/platform/host.h"
#include "profile/online_data_manage.h"
#include "sdk/api/game_center.h"
#include "sdk/api/kestrow_login_manager.h"
#include "sdk/host/kairo_base.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"

// Login, the cloud archive, rankings, codes, notices and the version check.
namespace muster {
namespace {

constexpr int kWebMargin = 10;
/// The ranking page leaves the top of the screen to the menu's header, in screen units.
constexpr int kWebTop = 160;

// Only text that is no JSON object fails the read. A platform that is not an integer becomes 0 and
// the login goes on.
std::optional<UserGraph> ReadGraph(const std::string& text) {
  const auto json = Json::TryParse(text);
  if (!json || !json->is_object()) return std::nullopt;
  const Json& platform = (*json)["platform"];
  return UserGraph{.userID = (*json)["userID"].AsText(),
                   .platform = platform.is_integer() ? platform.AsInt() : 0,
                   .nickName = (*json)["nickName"].AsText(),
                   .imageUrl = (*json)["imageUrl"].AsText()};
}

constexpr std::string_view kFbUser = "FbUser";

bool RunsAgeCheck(int channel) { return channel == 5 || channel == 15 || channel == 16; }

}  // namespace

// The flag rises before ALogin is called, because an answer arriving inside that call would lower
// it first and a later rise would then block further silent logins. Logins asked for directly
// through ALogin neither check nor set it.
void SdkFuc::EnsureLogin() {
  if (KestrowLoginManager::HasToken() || loggingIn_) return;
  loggingIn_ = true;
  ALogin(0, [](int code, const std::string& text) {
    loggingIn_ = false;
    if (code != kResultOk) LogWarning("The silent login failed: {}", text);
  });
}

void SdkFuc::PublisherLogin(const UserGraph& graph, const ResultCallback& callback) {
  userGraph_ = graph;
  LogInfo("{}-{}-{}", graph.userID, graph.nickName, graph.platform);
  GameCenter::ALogin(graph, callback);
}

// The platform number matters on the Plix channel alone. That branch returns early, so the age
// check below belongs to other channels.
void SdkFuc::ALogin(int platfrom, const ResultCallback& callback) {
  const int channel = SdkId::ChannelInt();
  if (channel == SdkId::kPlixChannel) {
    return PlatformCenter::plixLogin(platfrom, [callback](int code, const std::string& text) {
      if (code != kResultOk) return Answer(callback, kResultFailed, text);
      LogInfo("登录:{}", text);
      const auto graph = ReadGraph(text);
      if (!graph) return Answer(callback, kResultFailed, std::string("the login does not read"));
      PublisherLogin(*graph, callback);
    });
  }
  PlatformCenter::Login([callback, channel](int code, const std::string& text) {
    // The ep channel's text is its login credential, which stays out of the log.
    if (channel == SdkId::kEpChannel)
      LogInfo("PlatformCenter.Login : code {}", code);
    else
      LogInfo("PlatformCenter.Login : {}", text);
    if (code != kResultOk) return Answer(callback, kResultFailed, text);
    if (channel == SdkId::kEpChannel) {
      KestrowLoginManager::EPLoginVertify(
          text, [callback](int verified, const std::optional<UserGraph>& graph) {
            if (verified != kResultOk || !graph) {
              return Answer(callback, kResultFailed, std::string("EP登录失败: userGraph is NULL"));
            }
            PublisherLogin(*graph, callback);
          });
    } else if (const auto graph = ReadGraph(text)) {
      PublisherLogin(*graph, callback);
    } else {
      Answer(callback, kResultFailed, std::string("the login does not read"));
    }
    // The age check starts as soon as the platform login succeeds and does not wait for the
    // publisher's answer. An age that is no number leaves userAgeState_ as it was.
    if (RunsAgeCheck(channel)) {
      PlatformCenter::QXSmrz([](int answer, const std::string& age) {
        LogInfo("实名认证: {}", age);
        if (answer != kResultOk) return;
        if (const auto state = ParseInt(age)) userAgeState_ = *state;
      });
    }
  });
}

// A second upload meanwhile sends nothing but still answers, so that its caller's waiting ends.
void SdkFuc::SaveToCloud(const ResultCallback& callback) {
  const Ref<OnlineDataManage> online = OnlineDataManage::Find();
  if (!online || !Host::Installed()) {
    return Answer(callback, kResultFailed, std::string("no profile to upload"));
  }
  if (isSaving_) return Answer(callback, kResultFailed, std::string("an upload is under way"));
  if (!KestrowLoginManager::HasToken()) {
    EnsureLogin();
    return Answer(callback, kResultFailed, std::string("not logged in"));
  }
  // Raised after the refusals above have been passed, so that a refused call never touches the
  // flag of the upload that is running.
  isSaving_ = true;
  GameCenter::SaveToCloud(std::string(SdkId::GameSave), online->SaveOnlineDataBytes(),
                          [callback](int code, const std::string& text) {
                            // The flag falls after the answer, so a SaveToCloud called from inside
                            // the callback is refused as still under way.
                            Answer(callback, code, text);
                            isSaving_ = false;
                          });
}

void SdkFuc::LoadFromCloud(const ResultCallback& callback) {
  if (!KestrowLoginManager::HasToken()) {
    EnsureLogin();
    return Answer(callback, kResultFailed, std::string("not logged in"));
  }
  GameCenter::LoadFromCloud(std::string(SdkId::GameSave), callback);
}

void FbUserdata::Fields(FieldList& field) {
  field("nickname", nickname)("email", email)("picURL", picURL)("language", language)("country",
                                                                                      country);
}

void SdkFuc::FbLogin(const ResultCallback& callback) {
  const FbUserdata user{.nickname = "nickname", .email = "email", .language = "CH"};
  const std::string text = ToJson(user).Dump();
  preferences::SetString(kFbUser, text);
  Answer(callback, kResultOk, text);
}

// Nothing stored, text that is no JSON object and fields that FromJson rejects give the same empty
// result, so a damaged record reads as no user.
std::optional<FbUserdata> SdkFuc::GetFbUserdata() {
  const std::string text = preferences::GetString(kFbUser);
  if (text.empty()) return std::nullopt;
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->is_object()) return std::nullopt;
  try {
    return FromJson<FbUserdata>(*json);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void SdkFuc::PostScore(int scores, SdkLeaderboard lbid) {
  KestrowLoginManager::UploadScore(SdkId::RankingId(lbid), scores, "", [](bool done) {
    LogInfo("排行榜数据上传成功?{}", done ? "True" : "False");
  });
}

void SdkFuc::ShowLeaderboard(SdkLeaderboard lbid) {
  WebView& view = Host::Get().web_view();
  view.Show({.top = kWebTop, .bottom = kWebMargin, .left = kWebMargin, .right = kWebMargin});
  view.Load(KestrowLoginManager::GetLeaderboardLink(SdkId::RankingId(lbid)));
}

void SdkFuc::CloseLeaderboard() { Host::Get().web_view().Close(); }

void SdkFuc::ObtainItemByCode(const std::string& code, const ResultCallback& callback) {
  KestrowLoginManager::ObtainItemByCode(std::to_string(SdkId::ChannelInt()), code, callback);
}

void SdkFuc::GetAnoncementRps(const std::string& version, const std::string& language,
                              const ResultCallback& callback) {
  KestrowLoginManager::GetAnoncementRps(std::to_string(SdkId::ChannelInt()), version, language,
                                        callback);
}

void SdkFuc::GetActivityRps(const std::string& language, const ResultCallback& callback) {
  KestrowLoginManager::GetActivityRps(std::to_string(SdkId::ChannelInt()), language, callback);
}

// kResultFailed means that a newer version exists and carries the server's reply;
// kResultCheckFailed means that no comparison was possible. With server version 107, a local code
// of 105 gives kResultFailed and 107 gives kResultOk. Channels other than the ad channel are told
// at once that they are up to date.
void SdkFuc::CheckGamerVersion(const ResultCallback& callback) {
  static const std::string kUpToDate = "当前版本时最新版本";
  if (SdkId::ChannelInt() != SdkId::kAdChannel) return Answer(callback, kResultOk, kUpToDate);
  KestrowLoginManager::GetGameServerVersion(
      SdkId::kAdChannel, [callback](int code, const std::string& text) {
        if (code != kResultOk) return Answer(callback, kResultCheckFailed, text);
        LogInfo("CheckGamerVersion:{}", text);
        const auto data = Json::TryParse(text);
        const auto local = ParseInt(KairoBase::getVersionCode());
        if (!data || !(*data)["version"].is_integer() || !local) {
          return Answer(callback, kResultCheckFailed, text);
        }
        const int server = (*data)["version"].AsInt();
        LogInfo("serverCode = {} localCode = {}", server, *local);
        if (*local < server) return Answer(callback, kResultFailed, text);
        Answer(callback, kResultOk, kUpToDate);
      });
}

// Drops the dots and compares the digits as one number: server "1.0.12" against local "1.0.9" is
// 1012 against 109, hence true. A server version with fewer digits is never newer, and text that
// is no number counts as 0.
bool SdkFuc::HasNewVersion(std::string_view serverVersion, std::string_view localVersion) {
  const std::string server = ReplaceAll(serverVersion, ".", "");
  const std::string local = ReplaceAll(localVersion, ".", "");
  if (server.size() < local.size()) return false;
  return ParseInt64(local).value_or(0) < ParseInt64(server).value_or(0);
}

// Asks the opposite question: true when the local number is at least the server's, equality
// included. "1.0.9" on both sides compares 109 with 109 and gives true.
bool SdkFuc::IsNewVersion2(std::string_view serverVersion, std::string_view localVersion) {
  return ParseInt64(ReplaceAll(localVersion, ".", "")).value_or(0) >=
         ParseInt64(ReplaceAll(serverVersion, ".", "")).value_or(0);
}

}  // namespace muster
