/*
 * Moves the loading cover around scene switches and gives screens their shared names, sounds, time
 * formats and layout helpers. OpenLoad raises the cover and hands the scene name to the loader's
 * routine; CloseLoad lowers it and, in a guard battle, starts the wait for the tower. Both play on
 * the animator that Start fetches, and without one the switch goes on with no cover movement. The
 * name, format and layout helpers are static and use no member.
 */
#include "core/ui/ui_data.h"

#include "core/device/device_rules.h"
#include "core/scenes/asynchronous_load.h"
#include "core/scenes/edition_logos.h"
#include "core/scenes/scene_names.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "modes/guard/defense_tower_manager.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(UIDatamManager);

namespace {

/// The cover's own layer of the animator, which the windows' moves never touch.
constexpr int kCoverLayer = 7;

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

/// The ending of a role's level-up calls; the freezer borrows the hunter's.
std::string_view VoiceSuffix(RoleType type) {
  switch (type) {
    case RoleType::Role_MachineGun:
      return "_突击兵";
    case RoleType::Role_Medic:
      return "_医疗兵";
    case RoleType::Role_Sniper:
      return "_狙击兵";
    case RoleType::Role_Rocketeer:
      return "_火箭兵";
    case RoleType::Role_Shotgun:
      return "_霰弹兵";
    case RoleType::Role_Engineer:
      return "_工兵";
    case RoleType::Role_Cook:
      return "_厨师";
    case RoleType::Role_Scout:
      return "_侦察兵";
    case RoleType::Role_Hunter:
    case RoleType::Role_Doc:
      return "_猎人";
    case RoleType::Role_Signalman:
      return "_通讯兵";
    case RoleType::Role_Ninja:
      return "_忍者";
    case RoleType::Role_Player:
      return "_游戏者";
    // An empty ending makes PlayRoleUp stop after the chime.
    default:
      return "";
  }
}

std::string TwoDigits(int64_t value) { return fmt::format("{:02}", value); }

}  // namespace

void UIDatamManager::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("logo", logo)("logoChana", logoChana)("logoNoChana", logoNoChana);
  field("logoTorvel", logoTorvel)("logoMirsek", logoMirsek);
}

void UIDatamManager::Awake() {
  // The cover hides every later switch, so it goes along with each.
  scenes::KeepAcrossScenes(*object().root());
}

void UIDatamManager::Start() {
  // Fetched before the logo check, so a cover without a logo still gets its animator.
  animator_ = GetComponent<Animator>();
  if (!logo) return;
  // The overseas logo is the starting choice, which is why its case below only breaks.
  const Asset<Sprite>* shown = &logoNoChana;
  switch (CoverLogo(SdkFuc::IsChiese(), SdkFuc::GetPlatform(), SdkFuc::GetChineseChannel())) {
    case EditionLogo::China:
      shown = &logoChana;
      break;
    case EditionLogo::Title:
      shown = &logoTorvel;
      break;
    case EditionLogo::Edition:
      shown = &logoMirsek;
      break;
    case EditionLogo::Overseas:
      break;
  }
  // An unset sprite leaves the image with the one it already shows.
  if (*shown) logo->SetSprite(*shown);
}

// Scenes.

void UIDatamManager::OpenLoad(std::string m_Scenename) {
  // Asked before the load starts, while the scene being left is still current: only a departure
  // from the menu plays the start sound.
  if (scenes::current() == kMenuScene) PlaySound(EffectSoundType::开始游戏);
  is_entergame = true;
  if (animator_) animator_->Play("OpenLoading", kCoverLayer, 0);
  AsynchronousLoad& loader = AsynchronousLoad::Instance();
  loader.Run(&AsynchronousLoad::loadScene, std::move(m_Scenename));
}

void UIDatamManager::CloseLoad() {
  if (animator_) animator_->Play("CloseLoading", kCoverLayer, 0);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // The mode alone is not enough: with DEFENSE still set in the profile, a cover that lowers over
  // the menu must not start the wait.
  if (profile && profile->_play_mode == PlayType::DEFENSE && scenes::current() != kMenuScene) {
    Run(&UIDatamManager::InitTowerStrength);
  }
}

Routine UIDatamManager::InitTowerStrength() {
  constexpr float kSettleSeconds = 0.3f;
  constexpr float kPollSeconds = 0.01f;
  // A tower that is already there gets 0.3 seconds to settle. Otherwise the routine looks again
  // every 0.01 seconds, and once a tower turns up it goes on without the settling time.
  if (DefenseTowerManager::Find()) {
    co_await RealSeconds(kSettleSeconds);
  } else {
    // A scene without a tower, or a way home meanwhile, ends the wait.
    while (!DefenseTowerManager::Find() && scenes::current() != kMenuScene) {
      co_await RealSeconds(kPollSeconds);
    }
  }
  // Looked up afresh, because the tower may have gone during the wait, and the loop also ends
  // without one when the menu is current.
  if (const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find()) tower->SetInitStrength();
}

// Compares against the named scenes first, so a number that is no PlayScene value gives the first
// city's name instead of reaching NameOf.
std::string UIDatamManager::GetScenesName(PlayScene _index) {
  for (PlayScene scene : AllOf<PlayScene>()) {
    if (scene == _index) return NameOf(scene);
  }
  return NameOf(PlayScene::Scene_city_01);
}

// Any index but 2 and 3 gives the desert. Its name has a capital "Tower", unlike the other two, so
// the strings cannot be built from one pattern.
std::string UIDatamManager::GetDefenseScenesName(int idxScenes) {
  switch (idxScenes) {
    case 3:
      return "Scene_city_tower";
    case 2:
      return "Scene_forest_tower";
    default:
      return "Scene_desert_Tower";
  }
}

// Roles.

std::string UIDatamManager::GetRoleName(RoleType _roleType) {
  // The key holds the type's number: a type of value 3 asks for "角色3名称". A missing entry comes
  // back as the table's visible complaint, not as an empty name.
  return ReadTextConfig::Instance().GetText("角色名", fmt::format("角色{}名称", ToInt(_roleType)));
}

std::string UIDatamManager::GetRoleOccupation(RoleType _roleType) {
  return ReadTextConfig::Instance().GetText("职业", fmt::format("角色{}职业", ToInt(_roleType)));
}

void UIDatamManager::PlayRoleUp(RoleType _roleType) {
  PlaySound(EffectSoundType::士兵升级);
  const std::string_view suffix = VoiceSuffix(_roleType);
  if (suffix.empty()) return;
  // The call is found by its composed name, such as "角色升级2_厨师" for a cook. Renaming a sound's enum
  // value therefore silences it here without a compile error; the chime still plays.
  const std::string name = fmt::format("角色升级{}{}", RandomInt(1, 4), suffix);
  if (const std::optional<EffectSoundType> kind = EffectSoundManager::KindByName(name))
    PlaySound(*kind);
}

Asset<Sprite> UIDatamManager::GetSpriteByChestID(int id) {
  return TryLoad<Sprite>(fmt::format("UI/公用/宝箱/{}", id));
}

// Texts and layout.

std::string UIDatamManager::ToDate(double time, int type) {
  // Negative times count as 0 and fractions are dropped.
  const auto seconds = static_cast<int64_t>(std::max(0.0, time));
  // Days count from 1 here: 90061 seconds are day 2, 01:01:01, so kDayAndTime gives "02,01:01:01"
  // and kMinutesSeconds gives "01:01".
  const int64_t day = seconds / kSecondsPerDay + 1;
  const int64_t hours = seconds % kSecondsPerDay / kSecondsPerHour;
  const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const int64_t rest = seconds % kSecondsPerMinute;
  switch (type) {
    case kHoursMinutes:
      return fmt::format("{}:{}", TwoDigits(hours), TwoDigits(minutes));
    case kMinutesSeconds:
      return fmt::format("{}:{}", TwoDigits(minutes), TwoDigits(rest));
    case kDayAndTime:
      return fmt::format("{},{}:{}:{}", TwoDigits(day), TwoDigits(hours), TwoDigits(minutes),
                         TwoDigits(rest));
    case kHoursMinutesSeconds:
      break;
    // An unknown format is logged and then answered like kHoursMinutesSeconds.
    default:
      LogWarning("类型错误");
      break;
  }
  return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(minutes), TwoDigits(rest));
}

// Days are counted as elapsed, from 0, unlike in ToDate: 90061 seconds give "01,01:01:01". The
// total is expected not to be negative, as nothing clamps it.
std::string UIDatamManager::FormatDayTime(int64_t totalSeconds) {
  return fmt::format("{},{}:{}:{}", TwoDigits(totalSeconds / kSecondsPerDay),
                     TwoDigits(totalSeconds % kSecondsPerDay / kSecondsPerHour),
                     TwoDigits(totalSeconds % kSecondsPerHour / kSecondsPerMinute),
                     TwoDigits(totalSeconds % kSecondsPerMinute));
}

Color UIDatamManager::TurnColor(std::string_view color_str) {
  const std::optional<Color> color = Color::Parse(color_str);
  return color ? *color : Color{0, 0, 0, 0};
}

bool UIDatamManager::IsFullScreen() { return IsTallScreen(kScreenWidth, kScreenHeight); }

// Adds to the current position, so repeated calls add up and a negative number lowers the object.
void UIDatamManager::SetUIPostion(Object& _obj, float _number) {
  RectTransform& rect = _obj.Require<RectTransform>();
  rect.SetAnchoredPosition(rect.anchored_position() + Vec2(0, _number));
}

// Uses the default scales, 1.05 held and 1 at rest; a call on an object that already has feedback
// resets it to them.
void UIDatamManager::AddTriggersListener(Object& obj, bool is_Light) {
  ButtonLight::Give(obj, is_Light ? ButtonDown::ScaleAndLiget : ButtonDown::Scale);
}

}  // namespace muster
