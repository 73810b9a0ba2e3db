// The hero details window's two upgrades, a level and a rank, with their shows, and the level
// track's pool of cells and its scrolling.
#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/map/map_control.h"
#include "menu/roles/role_control.h"
#include "menu/roles/role_details.h"
#include "menu/roles/role_level_item.h"
#include "menu/roles/role_model.h"
#include "menu/roles/role_quality.h"
#include "profile/roles_data_manage.h"
#include "progress/task_data_manage.h"

namespace muster {
namespace {

// Local heights of the shortage hint: it rises to the first and comes to rest at the second.
constexpr float kHintUp = 46;
constexpr float kHintDown = -17;
// The jump of WaitMove comes soon after opening. The glide of ToMove waits a full second, which
// leaves time for the level cell's clip to be seen before the track moves.
constexpr float kTrackSnapDelay = 0.1f;
constexpr float kTrackTweenDelay = 1;
constexpr float kTrackTweenSeconds = 0.3f;
constexpr float kEndMargin = 15;

}  // namespace

// The two upgrades.

void RoleDetails::SetInteractable(const Ref<Object>& button, bool on) {
  if (!button) return;
  if (const Ref<Button> control = button->GetComponent<Button>()) control->SetInteractable(on);
}

void RoleDetails::PlayRoleUp(RoleType type) { UIDatamManager::PlayRoleUp(type); }

// Pays through the role store first and touches the screen only if that succeeds. A result of 1 or
// more names the shortage, which the hint shows, and nothing else changes.
void RoleDetails::UpRoleLevel() {
  PlaySound(EffectSoundType::按钮_小);
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return;
  const RoleType type = CurrentType();
  if (const int shortage = roles->RoleLevelUp(type); shortage >= 1) {
    GemInadequateAnimal(shortage);
    return;
  }
  SetInteractable(up_button, false);
  PlayRoleUp(type);
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find()) {
    tasks->CompleteTask(TaskType::Role_Up_level, 1, 0, true);
    tasks->CompleteTask(TaskType::One_Role_Up_level, 1, ToInt(type), true);
  }
  const RolesStruct& row = roles->GetRoleStaticData(type);
  const int level = row.Level;
  // Levels count from 1 and the list from 0, so level 5 is at index 4. The range test covers a
  // level outside the track.
  if (level >= 1 && static_cast<size_t>(level) <= level_list.size() && level_list[level - 1]) {
    const Ref<Object>& item = level_list[level - 1];
    // Starting at time 0 replays the clip from its beginning when upgrades follow each other
    // quickly.
    if (const Ref<Animator> animator = item->GetComponent<Animator>())
      animator->Play("rolelevel_up", 0, 0.0f);
    if (const Ref<RoleLevelItem> levelItem = item->GetComponent<RoleLevelItem>())
      levelItem->Run(&RoleLevelItem::StreamerAnimation);
  }
  // Refreshes the new level's cell and the two after it. RefreshItem ignores numbers past the end,
  // so with 50 cells at level 49 the calls for 49 and 50 work and 51 does nothing.
  for (int refreshed = level; refreshed <= level + 2; ++refreshed) RefreshItem(refreshed, false);
  RefreshAfterUpgrade(row, type);
  LocateTrack(level, false);
  // Stands before the weapon branch, because that branch can return early and would otherwise
  // leave the button disabled.
  SetInteractable(up_button, true);
  if (next_up_isweapon) {
    // While a weapon change is still playing, a further upgrade neither restarts it nor resets the
    // rotation.
    if (is_up_weapon) return;
    is_up_weapon = true;
    // Rebuilds the model before the clip, so that the clip plays on the object that Model has just
    // put into temp_rolemodel.
    Model(type);
    if (temp_rolemodel)
      if (const Ref<RoleModelControl> model = temp_rolemodel->GetComponent<RoleModelControl>()) {
        model->PlayAnimal(3);
        Invoke(&RoleDetails::CloseUpWeapon, model->_cahngeweapon_length);
      }
  }
  // The ordinary level-up clip is skipped during a weapon change, including the one started just
  // above, so it does not cut that clip short.
  if (!is_up_weapon && temp_rolemodel)
    if (const Ref<RoleModelControl> model = temp_rolemodel->GetComponent<RoleModelControl>())
      model->PlayAnimal(2);
  if (const Ref<RoleModelRotate> rotate = RoleModelRotate::Find()) rotate->InitRoleRotateValue();
}

void RoleDetails::RefreshItem(int level, bool is_init) {
  if (level < 1 || static_cast<size_t>(level) > level_list.size() || !level_list[level - 1]) return;
  if (const Ref<RoleLevelItem> item = level_list[level - 1]->GetComponent<RoleLevelItem>())
    item->SetData(is_init);
}

// Called by the timer of UpRoleLevel once the length of the weapon clip has passed. From then on
// upgrades may play clips again.
void RoleDetails::CloseUpWeapon() { is_up_weapon = false; }

// Starts the show but does not refresh the values itself. The routine plays the track's advance
// clip, and the event in that clip calls AdvancedLevelAnCenter, which brings the new rank onto the
// screen.
void RoleDetails::RoleUpQuality() {
  PlaySound(EffectSoundType::按钮_小);
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return;
  const RoleType type = CurrentType();
  if (const int shortage = roles->RoleRankUp(type); shortage != 0) {
    GemInadequateAnimal(shortage);
    return;
  }
  SetInteractable(upquality_button, false);
  // Ends an earlier run first, so that two runs do not switch the same objects at different times.
  Stop(advancing_);
  advancing_ = Run(&RoleDetails::AdvancedAnEnter);
  const Ref<RoleControl> roster = RoleControl::Find();
  if (roster && roster->FindEntry(type) && role_icon)
    if (const Ref<RoleIcon> icon = role_icon->GetComponent<RoleIcon>())
      icon->Run(&RoleIcon::UpQualityRoleIcon_An);
}

// Keeps the no-touch state for the 0.2, 0.1 and 0.5 second waits, 0.8 seconds together. The
// upgrade button, disabled by RoleUpQuality, is enabled again only at the end, so a rank cannot be
// bought twice by tapping during the show.
Routine RoleDetails::AdvancedAnEnter() {
  const Ref<MapControl> map = MapControl::Find();
  if (map) map->OpenNoTouch();
  if (advanced_button) advanced_button->SetActive(false);
  if (arrow_Tip) arrow_Tip->SetActive(false);
  if (role_icon)
    if (const Ref<RoleIcon> icon = role_icon->GetComponent<RoleIcon>()) icon->AdvancedRoleIcon();
  co_await Seconds(0.2f);
  PlayRoleUp(CurrentType());
  if (advanced_effect) {
    advanced_effect->SetActive(true);
    if (const Ref<ParticleSystem> burst = advanced_effect->GetComponent<ParticleSystem>())
      burst->Play();
  }
  if (roledetails_level_parent && roledetails_level_parent->parent())
    if (const Ref<Animator> track = roledetails_level_parent->parent()->GetComponent<Animator>())
      track->Play("Advanced_LevelPlane", 0, 0.0f);
  co_await Seconds(0.1f);
  co_await Seconds(0.5f);
  if (map) map->CloseNoTouch();
  SetInteractable(upquality_button, true);
}

void RoleDetails::AdvancedLevelAnCenter() {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return;
  const RoleType type = CurrentType();
  const RolesStruct& row = roles->GetRoleStaticData(type);
  // A rank changes the whole track, so every cell in use is refreshed, unlike a level upgrade,
  // which touches three.
  for (size_t i = 0; i < level_list.size(); ++i) RefreshItem(static_cast<int>(i) + 1, false);
  RefreshAfterUpgrade(row, type);
  Model(type);
  // Sends the track back to its start. Level 1 takes the early branch of LevelLocation, so it
  // jumps there rather than gliding.
  LocateTrack(1, false);
  if (const Ref<RoleModelRotate> rotate = RoleModelRotate::Find()) rotate->InitRoleRotateValue();
}

// Codes 1 to 4 stand for gold, gems, fragments and advance books, in the order of kKeys. Another
// code leaves the previous text in place but still moves the hint. The movement takes 0.9 seconds:
// 0.2 up, 0.5 waiting, 0.2 down.
void RoleDetails::GemInadequateAnimal(int code) {
  if (!gemInadequate_plane) return;
  const Ref<Object> moving = gemInadequate_plane->Find("图标");
  const Ref<Text> text = TextAt(*gemInadequate_plane, "图标/文本");
  static constexpr std::array<std::string_view, 4> kKeys{"GoldInadequate", "GemInadequate",
                                                         "FragmentInadequate", "NoAvancedBook"};
  if (text && code >= 1 && code <= 4) text->SetText(UiText(kKeys[code - 1]));
  if (moving)
    Sequence(this)
        .Append(TweenLocalY(moving, kHintUp, 0.2f))
        .AppendInterval(0.5f)
        .Append(TweenLocalY(moving, kHintDown, 0.2f));
  if (text)
    text->SetFontSize(ReadTextConfig::Instance().language() == SystemLanguage::Japanese ? 30 : 40);
}

// The level track's pool and scrolling.

void RoleDetails::CloneRoleLevel() {
  if (!roledetails_level_obj || !roledetails_level_parent) return;
  const Ref<Object> item = Instantiate(roledetails_level_obj, roledetails_level_parent);
  item->SetLocalRotation(kNoRotation);
  item->SetLocalScale({1, 1, 1});
  // The name uses the size before the cell is added, so the first cell is "Level_1".
  item->SetName(fmt::format("Level_{}", obj_list.size() + 1));
  item->SetActive(false);
  obj_list.push_back(item);
}

// Rebuilds level_list from the front of the pool, so that index i holds level i + 1. UpRoleLevel
// and RefreshItem depend on that order.
void RoleDetails::UpdateRoleLevelPlane(int number) {
  while (static_cast<int>(obj_list.size()) < number) CloneRoleLevel();
  level_list.clear();
  for (int i = 0; i < number && i < static_cast<int>(obj_list.size()); ++i) {
    const Ref<Object>& item = obj_list[i];
    level_list.push_back(item);
    item->SetActive(true);
    if (const Ref<RoleLevelItem> level = item->GetComponent<RoleLevelItem>()) {
      // Set before SetData, which receives no level as an argument.
      level->level = i + 1;
      level->SetData(true);
    }
  }
}

// Measures one cell on the template and the visible height on the track's parent. Call it after
// level_list is filled, since its size is the number of levels.
void RoleDetails::LocateTrack(int level, bool is_init) {
  if (!roledetails_level_obj || !roledetails_level_parent || !roledetails_level_parent->parent())
    return;
  const Ref<RectTransform> item = roledetails_level_obj->GetComponent<RectTransform>();
  const Ref<RectTransform> view = roledetails_level_parent->parent()->GetComponent<RectTransform>();
  if (!item || !view) return;
  LevelLocation(level, static_cast<int>(level_list.size()), item->height(), view->height(),
                is_init);
}

// Works out the track's target height and schedules the move. With cells of 100, a view of 600 and
// 50 levels, v is 6 and half is 50. Level 2 gives 250 and level 10 gives 1050. Level 49 lies
// within two of the end and gives 50 + (50 - 3) * 100 - 15 = 4735.
void RoleDetails::LevelLocation(int nowlevel, int allnumber, float m_height, float allheight,
                                bool is_init) {
  // Also keeps the division below from having a zero divisor.
  if (m_height <= 0 || !roledetails_level_parent) return;
  const float v = std::ceil(allheight / m_height);
  const float half = m_height * 0.5f;
  // Ends any scrolling still under way, which would otherwise pull against the new position.
  if (const Ref<Object> view = roledetails_level_parent->parent())
    if (const Ref<ScrollView> scroll = view->GetComponent<ScrollView>()) scroll->StopMovement();
  const auto schedule = [&] {
    if (is_init) {
      Invoke(&RoleDetails::WaitMove, kTrackSnapDelay);
    } else {
      Invoke(&RoleDetails::ToMove, kTrackTweenDelay);
    }
  };
  // Kept in a field because the delayed calls take no arguments. WaitMove and ToMove read it when
  // they fire, so the latest value counts.
  deviation = static_cast<float>(nowlevel) * m_height + half;
  // The first three levels jump even after an upgrade. This test comes before the one for the end,
  // so on a short track the start wins.
  if (nowlevel <= 3) {
    Invoke(&RoleDetails::WaitMove, kTrackSnapDelay);
    return;
  }
  if (allnumber - nowlevel <= 2) {
    deviation = half + (static_cast<float>(allnumber) - v * 0.5f) * m_height - kEndMargin;
    schedule();
    return;
  }
  const float y = roledetails_level_parent->local_position().y;
  if (y <= deviation) {
    schedule();
    return;
  }
  // Reached when the track is already past the target. In the example with level 10, a height of
  // 1100 gives 1350 > 1300 and the track stays where it is; a height of 1200 gives 1350 against
  // 1400, so it returns to 1050.
  deviation = half + (v * 0.5f + static_cast<float>(nowlevel)) * m_height;
  if (deviation > y + 2 * m_height) return;
  deviation = static_cast<float>(nowlevel) * m_height + half;
  schedule();
}

void RoleDetails::WaitMove() {
  if (!roledetails_level_parent) return;
  Vec3 at = roledetails_level_parent->local_position();
  at.y = deviation;
  roledetails_level_parent->SetLocalPosition(at);
}

void RoleDetails::ToMove() {
  if (!roledetails_level_parent) return;
  Vec3 at = roledetails_level_parent->local_position();
  at.y = deviation;
  // OutExpo moves fast at first and slows towards the target. Only the height changes, as in
  // WaitMove.
  TweenLocalPosition(roledetails_level_parent, at, kTrackTweenSeconds).SetEase(Ease::OutExpo);
}

void RoleDetails::RefreshAfterUpgrade(const RolesStruct& row, RoleType type) {
  // The roster is refreshed before RefreshCard, which takes the card's entry from it.
  if (const Ref<RoleControl> roster = RoleControl::Find()) roster->SetData();
  if (const Ref<RoleQualityControl> books = RoleQualityControl::Find()) books->SetData();
  RefreshCard(type);
  Values(row, type);
  UpgradeButton(row, type);
  UpdateEquip(row);
}

}  // namespace muster
