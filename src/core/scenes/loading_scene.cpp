/*
 * Drives the start of the game from the splash to the first scene. Awake starts the splash and
 * Start runs the logo choice and the config preload as a routine, while OpenMainScence opens the
 * data phase. From there RequestData is reached directly overseas, or after the version check in
 * the China edition, and starts the timed wait that ends in LoadScence. The notices are fetched
 * alongside and hold nothing up. is_turn marks the end of the wait, after which BackRequestResult
 * passes no more archives on.
 */
#include "core/scenes/loading_scene.h"

#include "core/scenes/edition_logos.h"
#include "core/scenes/scene_names.h"
#include "core/static_helper.h"
#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/screens/login_screen.h"
#include "sdk/screens/update_popup.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(LoadingScene);

namespace {

// The two phases play on separate animator layers: StartLoading on 0, OpenLoadData and
// CloseLoadData on 1.
constexpr int kSplashLayer = 0;
constexpr int kDataLayer = 1;
constexpr std::string_view kMonsterConfigFolder = "Prefab/Monster/Config/";
constexpr std::string_view kMonsterConfigExtension = ".json";
constexpr float kTallLogoScale = 0.43f;
constexpr float kLogoScale = 0.5f;
constexpr std::string_view kSplashChannel = "fennick";

/// The waiting cover, when the scene holds one.
void OpenConnectingCover() {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kConnecting);
}

void CloseConnectingCover() {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
}

}  // namespace

void LoadingScene::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("banben", banben)("logoChina", logoChina)("logoOther", logoOther);
  field("logoTorvel", logoTorvel)("logoMirsek", logoMirsek)("LogoKaiping", LogoKaiping);
  field("UpdateVersionUI", UpdateVersionUI)("loadingText", loadingText)("gameName", gameName);
  field("is_turn", is_turn)("is_result", is_result)("is_no_file", is_no_file);
}

void LoadingScene::Actions(ActionList& action) {
  action("OpenMainScence", &LoadingScene::OpenMainScence);
}

void LoadingScene::Awake() {
  animator_ = GetComponent<Animator>();
  if (loadingText) loadingText->SetText(UiText("LOADING"));
  if (gameName) gameName->SetText(UiText("GameName"));
  // One channel shows a splash of its own before the loading animation.
  if (SdkFuc::GetChineseChannel() == kSplashChannel) {
    if (LogoKaiping) LogoKaiping->SetActive(true);
    Invoke(&LoadingScene::PlayZEVALogo, kFennickSplashSeconds);
  } else {
    PlayZEVALogo();
  }
}

void LoadingScene::Start() { Run(&LoadingScene::StartRoutine); }

// Runs at once or after the 1.5 second channel splash, and hides LogoKaiping either way.
void LoadingScene::PlayZEVALogo() {
  if (LogoKaiping) LogoKaiping->SetActive(false);
  if (animator_) animator_->Play("StartLoading", kSplashLayer, 0);
}

Routine LoadingScene::StartRoutine() {
  ShowLogo();
  co_await PreloadMonsterConfigs();
}

void LoadingScene::ShowLogo() {
  const EditionLogo shown =
      SplashLogo(SdkFuc::IsChiese(), SdkFuc::GetPlatform(), SdkFuc::GetChineseChannel());
  const std::pair<EditionLogo, Ref<Image>> logos[] = {{EditionLogo::China, logoChina},
                                                      {EditionLogo::Overseas, logoOther},
                                                      {EditionLogo::Title, logoTorvel},
                                                      {EditionLogo::Edition, logoMirsek}};
  for (const auto& [which, logo] : logos) {
    if (logo) logo->object().SetActive(which == shown);
  }
  // A 1080 by 2340 screen is at least twice as tall as wide (2340 against 2160) and gets 0.43;
  // 1080 by 1920 gets 0.5. All four logos are scaled, the hidden ones too.
  const float scale = kScreenHeight >= 2 * kScreenWidth ? kTallLogoScale : kLogoScale;
  for (const Ref<Image>& logo : {logoChina, logoOther, logoTorvel, logoMirsek}) {
    if (logo) logo->object().SetLocalScale(Vec3(scale, scale, 0));
  }
}

Routine LoadingScene::PreloadMonsterConfigs() {
  // Emptied before the first read, so entries from an earlier run of the start scene do not
  // linger.
  StaticHelper::Instance().DicMonsterAssetData.clear();
  const float began = Time::unscaled_now();
  for (int n = 1; n <= kLastMonsterConfig; ++n) {
    // Skipped before the frame wait, so the gap costs no frames: 28 numbers less 12, 13 and 14
    // leave 25 reads over 25 frames. A file that cannot be read is passed over but still takes its
    // frame.
    if (n >= kFirstMissingConfig && n <= kLastMissingConfig) continue;
    const std::string name = fmt::format("Monster_{}", n);
    // One a frame, so that the loading animation keeps moving.
    std::optional<std::string> bytes = resources::ReadBytes(
        fmt::format("{}{}", kMonsterConfigFolder, name), kMonsterConfigExtension);
    if (bytes) StaticHelper::DicMonsterAddAssetBytesNotContains(name, *bytes);
    co_await NextFrame();
  }
  StaticHelper::DebugInfoGreen(
      fmt::format("加载Monster Asset耗时：{}", Time::unscaled_now() - began));
}

void LoadingScene::OpenMainScence() {
  if (banben) banben->SetText(fmt::format("ver:{}", SdkFuc::GetVersionStr()));
  if (animator_) animator_->Play("OpenLoadData", kDataLayer, 0);
  if (SdkFuc::IsChiese()) {
    OpenConnectingCover();
    CheckGamerVersion();
  } else {
    RequestData();
  }
  // Sent in both editions without waiting for the version check or the login.
  GetHttpReuest();
}

void LoadingScene::CheckGamerVersion() {
  // The callback uses this object, so it is wrapped in WhileAlive, unlike the notice callbacks,
  // which capture nothing.
  SdkFuc::CheckGamerVersion(
      WhileAlive([this](int code, const std::string& text) { OnVersionChecked(code, text); }));
}

void LoadingScene::OnVersionChecked(int code, const std::string& text) {
  // Closes the cover that OpenMainScence opened, whatever the result, so that it does not lie over
  // the login or the update popup. RequestData opens it again for the wait.
  CloseConnectingCover();
  if (code == kResultOk || code == kResultCheckFailed) {
    // A check that failed lets the player in as a current version does. The login screen
    // calls RequestData once the player is in; a start scene without one goes on at once.
    if (const Ref<CHAndroidLogin> login = CHAndroidLogin::Find()) {
      login->ShowLogin(true);
    } else {
      RequestData();
    }
    SdkFuc::LogEvent(SdkEventName::VersionEx);
    return;
  }
  // A newer version: the update popup takes over, and the start goes no further.
  if (UpdateVersionUI) {
    UpdateVersionUI->SetActive(true);
    if (const Ref<CHAndroidDoadloading> popup =
            UpdateVersionUI->GetComponent<CHAndroidDoadloading>())
      popup->SetData(text);
  } else {
    LogWarning("A newer version is out, and this scene has no update popup: {}", text);
  }
}

void LoadingScene::RequestData() {
  if (const Ref<DefenseStageDataManage> guard = DefenseStageDataManage::Find()) {
    guard->LoadinInitData();
  }
  if (SdkFuc::IsChiese()) OpenConnectingCover();
  Run(&LoadingScene::WiatLoadScence);
}

void LoadingScene::GetHttpReuest() {
  // The replies may come after the start scene has gone: they touch only the profile.
  SdkFuc::GetAnoncementRps(
      SdkFuc::GetVersionCode(), SdkFuc::GetCountryCode(), [](int code, const std::string& text) {
        StaticHelper::DebugInfoGreen(fmt::format("code:{} msg:{}", code, text));
        std::optional<AnoncementRps> reply = StaticHelper::UnSerialAnoncement(code, text);
        const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
        // An unreadable reply or an empty list leaves the profile's earlier announcements in
        // place; the activities below follow the same rule.
        if (reply && profile && !reply->listAnoncement.empty()) {
          profile->SetanoncementRps(std::move(*reply));
        }
      });
  SdkFuc::GetActivityRps(SdkFuc::GetCountryCode(), [](int code, const std::string& text) {
    StaticHelper::DebugInfoGreen(fmt::format("code:{} msg:{}", code, text));
    std::optional<KestrowActivitiesRes> reply = StaticHelper::UnSerialKestrowActivities(code, text);
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    if (reply && profile && !reply->listKestrowActivity.empty()) {
      profile->SetactivitiesRes(std::move(*reply));
    }
  });
}

Routine LoadingScene::WiatLoadScence() {
  const float wait = SdkFuc::IsChiese() ? kChineseWaitSeconds : kWaitSeconds;
  // Counts nominal steps, not measured time: 5 / 0.016 is 312.5, so 313 steps run overseas, and 3
  // seconds take 188. Any overshoot of a single step lengthens the whole wait.
  for (float left = wait; left > 0; left -= kWaitStep) co_await Seconds(kWaitStep);
  if (SdkFuc::IsChiese()) CloseConnectingCover();
  // Set before LoadScence, so an archive reply that arrives from here on is dropped.
  is_turn = true;
  LoadScence();
}

void LoadingScene::LoadScence() {
  if (animator_) animator_->Play("CloseLoadData", kDataLayer, 0);
  if (const Ref<NetworkCheck> check = NetworkCheck::Find()) check->LoadDataFormCloud_Time();
  // True means a load is already under way, and loading the menu as well would compete with it.
  if (OpenFirstGuidedStage()) return;
  if (!scenes::Exists(kMenuScene)) {
    LogWarning("The menu scene \"{}\" is not baked yet: the start scene stays", kMenuScene);
    return;
  }
  scenes::Load(kMenuScene);
}

void LoadingScene::BackRequestResult(const std::string& _data) {
  // The first reply without an archive is only noted in is_no_file. A second one falls through and
  // is handed on like real data, while a reply with data goes on at once.
  if (_data.empty() || _data == SdkFuc::kNoSaveFiles) {
    if (!is_no_file) {
      is_no_file = true;
      return;
    }
  }
  if (is_turn) return;
  // Records that a reply was accepted, even when no OnlineDataManage is there to take it.
  is_result = true;
  if (const Ref<OnlineDataManage> online = OnlineDataManage::Find()) {
    online->LoadOnlineData(_data);
  } else {
    LogError("OnlineDataManage._instance is null");
  }
}

bool LoadingScene::OpenFirstGuidedStage() {
  // A player who has not begun the guide learns in a battle before seeing the menu.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Without a profile the guide's progress is unknown, so the menu is opened instead.
  if (!profile || profile->_save_data._guideStep != 0) return false;
  const std::string scene = UIDatamManager::GetScenesName(
      ReadStageStaticData::Instance().GetDataByID(kFirstStage).Play_Scene);
  if (!scenes::Exists(scene)) {
    LogWarning("The first guided stage's scene \"{}\" is not baked yet", scene);
    return false;
  }
  // Written only once the scene is known to exist, so a false return leaves the profile unchanged.
  profile->_play_stage_id = kFirstStage;
  UIDatamManager::Instance().OpenLoad(scene);
  return true;
}

}  // namespace muster
