/*
 * Takes the player from the login buttons to the running start. Login covers the screen and asks
 * the platform, OnLogin stores the account and asks for the cloud save, and OnCloudSave installs
 * that save or resets the profile and lets the loading scene go on. Each step is started by the
 * callback of the one before, and a failure ends the chain with the cover closed and a message
 * requested. The cover, the message popup, the profile and the loading scene are looked up when
 * needed, and an absent one is passed over.
 */
#include "sdk/screens/login_screen.h"

#include <algorithm>
#include <array>

#include "core/scenes/loading_scene.h"
#include "core/text/text_table.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/text.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/screens/privacy_consent.h"
#include "sdk/screens/system_message.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {
namespace {

/// The channels whose players log in through one of two platforms.
constexpr std::array<std::string_view, 7> kPlatformChannels = {
    "Quorbin", "_default_", "Mossel", "Trell", "plix", "zu", "dravelin"};

constexpr int kLoginFailedMessage = 4;
constexpr int kCloudFetchFailedMessage = 5;

void CloseCover() {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
}

void ShowMessage(int code) {
  if (const Ref<ChangeTimePop> popup = ChangeTimePop::Find()) popup->OpenLayer_New(code);
}

}  // namespace

REGISTER_COMPONENT(CHAndroidLogin);

void CHAndroidLogin::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("Canvas_BG", Canvas_BG)("WextalBt", WextalBt)("ZKBt", ZKBt);
  field("CommonLoginBt", CommonLoginBt)("title", title)("wextalLabel", wextalLabel);
  field("zkLabel", zkLabel)("commonLabel", commonLabel);
}

void CHAndroidLogin::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("WextalLogin", &CHAndroidLogin::WextalLogin);
  action("ZKLogin", &CHAndroidLogin::ZKLogin);
  action("CommonLogin", &CHAndroidLogin::CommonLogin);
}

void CHAndroidLogin::Awake() {
  const std::pair<Ref<Text>, std::string_view> labels[] = {{title, "LoginTitle"},
                                                           {wextalLabel, "LoginWextal"},
                                                           {zkLabel, "LoginZK"},
                                                           {commonLabel, "LoginCommon"}};
  for (const auto& [label, key] : labels) {
    if (label) label->SetText(UiText(key));
  }
}

// The match is exact, case included: "plix" gets the two platform buttons, while "Plix" would get
// the common one.
bool CHAndroidLogin::OffersPlatformButtons(const std::string& channel) {
  return std::find(kPlatformChannels.begin(), kPlatformChannels.end(), channel) !=
         kPlatformChannels.end();
}

bool CHAndroidLogin::is_shown() const { return Canvas_BG && Canvas_BG->active_self(); }

void CHAndroidLogin::ShowLogin(bool bShow) {
  if (SdkFuc::IsChineseAndroid()) {
    if (const Ref<Privacyagreement> consent = Privacyagreement::Find()) consent->showprivacyLayer();
  }
  Canvas_BG->SetActive(bShow);
  // The channel picks the buttons and bShow gates all three. For "zu" and true, WextalBt and ZKBt
  // are on and CommonLoginBt is off; with false all three are off.
  const bool platforms = OffersPlatformButtons(SdkFuc::GetChineseChannel());
  WextalBt->SetActive(platforms && bShow);
  ZKBt->SetActive(platforms && bShow);
  CommonLoginBt->SetActive(!platforms && bShow);
}

void CHAndroidLogin::CommonLogin() { Login(kCommonPlatform); }
void CHAndroidLogin::WextalLogin() { Login(kWextalPlatform); }
void CHAndroidLogin::ZKLogin() { Login(kZKPlatform); }

void CHAndroidLogin::Login(int platform) {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kConnecting);
  // The lambda holds a bare this, hence the WhileAlive around it.
  SdkFuc::ALogin(platform,
                 WhileAlive([this](int code, const std::string& text) { OnLogin(code, text); }));
}

// The meaning of text depends on the code: on success it is the value kept as AppID, otherwise the
// reason that goes to the log.
void CHAndroidLogin::OnLogin(int code, const std::string& text) {
  if (code != kResultOk) {
    LogInfo("The login failed: {}", text);
    CloseCover();
    return ShowMessage(kLoginFailedMessage);
  }
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) profile->AppID = text;
  // The cover stays up until the cloud save has answered.
  SdkFuc::LoadFromCloud(
      WhileAlive([this](int answer, const std::string& archive) { OnCloudSave(answer, archive); }));
}

void CHAndroidLogin::OnCloudSave(int code, const std::string& text) {
  // Closed before the code is looked at, so that success and failure both uncover the screen.
  CloseCover();
  if (code != kResultOk) {
    LogInfo("The cloud save could not be fetched: {}", text);
    return ShowMessage(kCloudFetchFailedMessage);
  }
  ShowLogin(false);
  const Ref<LoadingScene> start = LoadingScene::Find();
  // Both an empty text and the kNoSaveFiles marker mean that there is no save. The test has to
  // come before LoadOnlineData, which would otherwise be given the marker as a bundle.
  if (text.empty() || text == SdkFuc::kNoSaveFiles) {
    // An account without a cloud save begins as a new player, whatever this device holds.
    if (!start) return;
    // The reset precedes RequestData, so the start goes on with the fresh profile. Without a
    // loading scene the method has already returned and the profile is left alone.
    if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) profile->ResetData(false);
    return start->RequestData();
  }
  // A bundle that does not read is the bundle reader's to report; the start goes on all the same.
  if (const Ref<OnlineDataManage> online = OnlineDataManage::Find()) online->LoadOnlineData(text);
  if (start) start->RequestData();
}

}  // namespace muster
