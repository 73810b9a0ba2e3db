#include "core/scenes/loading_scene.h"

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
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(LoadingScene);

namespace {

constexpr int kSplashLayer = 0;
constexpr int kDataLayer = 1;
constexpr std::string_view kMonsterConfigFolder = "Prefab/Monster/Config/";
constexpr std::string_view kMonsterConfigExtension = ".json";
constexpr float kTallLogoScale = 0.43f;
constexpr float kLogoScale = 0.5f;

}  // namespace

void LoadingScene::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("banben", banben)("logoChina", logoChina)("logoOther", logoOther);
  field("logoTorvel", logoTorvel)("logoMirsek", logoMirsek)("LogoKaiping", LogoKaiping);
  field("loadingText", loadingText)("gameName", gameName);
  field("is_turn", is_turn)("is_result", is_result)("is_no_file", is_no_file);
}

void LoadingScene::Actions(ActionList& action) {
  action("OpenMainScence", &LoadingScene::OpenMainScence);
}

void LoadingScene::Awake() {
  animator_ = GetComponent<Animator>();
  if (loadingText) loadingText->SetText(UiText("LOADING"));
  if (gameName) gameName->SetText(UiText("GameName"));
  // Only the fennick channel has a splash of its own before the loading animation; this build
  // sells through no channel, so the animation starts at once.
  PlayZEVALogo();
}

void LoadingScene::Start() { Run(&LoadingScene::StartRoutine); }

void LoadingScene::PlayZEVALogo() {
  if (LogoKaiping) LogoKaiping->SetActive(false);
  if (animator_) animator_->Play("StartLoading", kSplashLayer, 0);
}

Routine LoadingScene::StartRoutine() {
  ShowLogo();
  co_await PreloadMonsterConfigs();
}

void LoadingScene::ShowLogo() {
  // The overseas logo is the one this build shows; the others belong to the Chinese channels.
  for (const Ref<Image>& logo : {logoChina, logoOther, logoTorvel, logoMirsek}) {
    if (logo) logo->object().SetActive(logo == logoOther);
  }
  const float scale = kScreenHeight >= 2 * kScreenWidth ? kTallLogoScale : kLogoScale;
  for (const Ref<Image>& logo : {logoChina, logoOther, logoTorvel, logoMirsek}) {
    if (logo) logo->object().SetLocalScale(Vec3(scale, scale, 0));
  }
}

Routine LoadingScene::PreloadMonsterConfigs() {
  StaticHelper::Instance().DicMonsterAssetData.clear();
  const float began = Time::unscaled_now();
  for (int n = 1; n <= kLastMonsterConfig; ++n) {
    if (n >= kFirstMissingConfig && n <= kLastMissingConfig) continue;
    const std::string name = fmt::format("Monster_{}", n);
    // One a frame, so that the loading animation keeps moving.
    std::optional<std::string> bytes = resources::ReadBytes(
        fmt::format("{}{}", kMonsterConfigFolder, name), kMonsterConfigExtension);
    if (bytes) StaticHelper::DicMonsterAddAssetBytesNotContains(name, std::move(*bytes));
    co_await NextFrame();
  }
  StaticHelper::DebugInfoGreen(
      fmt::format("加载Monster Asset耗时：{}", Time::unscaled_now() - began));
}

void LoadingScene::OpenMainScence() {
  if (banben) banben->SetText(fmt::format("ver:{}", kVersion));
  if (animator_) animator_->Play("OpenLoadData", kDataLayer, 0);
  RequestData();
}

void LoadingScene::RequestData() { Run(&LoadingScene::WiatLoadScence); }

Routine LoadingScene::WiatLoadScence() {
  for (float left = kWaitSeconds; left > 0; left -= kWaitStep) co_await Seconds(kWaitStep);
  is_turn = true;
  LoadScence();
}

void LoadingScene::LoadScence() {
  if (animator_) animator_->Play("CloseLoadData", kDataLayer, 0);
  if (OpenFirstGuidedStage()) return;
  if (!scenes::Exists(kMenuScene)) {
    LogWarning("The menu scene \"{}\" is not baked yet: the start scene stays", kMenuScene);
    return;
  }
  scenes::Load(kMenuScene);
}

}  // namespace muster

namespace muster {

bool LoadingScene::OpenFirstGuidedStage() {
  // A player who has not begun the guide learns in a battle before seeing the menu.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || profile->_save_data._guideStep != 0) return false;
  const std::string scene = UIDatamManager::GetScenesName(
      ReadStageStaticData::Instance().GetDataByID(kFirstGuidedStage).Play_Scene);
  if (!scenes::Exists(scene)) {
    LogWarning("The first guided stage's scene \"{}\" is not baked yet", scene);
    return false;
  }
  profile->_play_stage_id = kFirstGuidedStage;
  UIDatamManager::Instance().OpenLoad(scene);
  return true;
}

}  // namespace muster
