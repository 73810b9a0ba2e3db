/*
 * Turns an airdrop request into a box at the captain's place. A launch stores the chosen row in
 * _airDrop_id and fires a flare; Update raises it, FlareRisen starts the plane, and a delayed
 * StartDown creates the box through AddBoxByList. Only one row can be pending, so a later launch
 * replaces it. The captain's position is read again at the drop, so the box lands where he is by
 * then, not where the flare went up.
 */
#include "battle/airdrop/item_box_manager.h"

#include <glm/geometric.hpp>

#include "battle/airdrop/air_drop_control.h"
#include "battle/airdrop/item_box.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/tables/loot_tables.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "menu/map/chapter_data_manager.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ItemBoxManager);

// Empty both when there is no squad and when the squad has no captain, so callers need only one
// test.
std::optional<Vec3> CaptainPosition() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad || !squad->_captain) return std::nullopt;
  return squad->_captain->position();
}

// The player config decides whether a drop is due, and an empty result ends the request. Without a
// chapter manager the first chapter counts as not passed.
void StartAirDrop(PlayType type) {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  const Ref<StageDataManage> battle = StageDataManage::Find();
  if (!config || !battle) return;
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const bool passed = chapters && chapters->IsPassChapter(ChapterDataManager::kFirstChapter);
  const std::optional<AirdropScenes> scene = config->StartAirDrop(type, battle->_stage_id, passed);
  if (!scene) return;
  if (const Ref<ItemBoxManager> launcher = ItemBoxManager::Find()) launcher->LaunchBullet(*scene);
}

void ItemBoxManager::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("_create_obj", _create_obj)("_open_item_gun", _open_item_gun);
}

void ItemBoxManager::LaunchBullet(AirdropScenes scene) {
  _airDrop_id = ReadAirdropData::Instance().GetAirDropIDByType(scene);
  const Ref<StageDataManage> battle = StageDataManage::Find();
  // The intro stage overrides the row just picked by scene.
  if (battle && battle->_stage_id == kIntroStage) _airDrop_id = kIntroRow;
  FireFlare();
}

void ItemBoxManager::LaunchBulletInDefenseMode(AirdropType type) {
  _airDrop_id = ReadAirdropData::Instance().GetAirDropIDByAirdropType(type);
  FireFlare();
}

// Skips flare and plane, so the box is created within this call.
void ItemBoxManager::LaunchBulletInDefenseModeImme(AirdropType type) {
  _airDrop_id = ReadAirdropData::Instance().GetAirDropIDByAirdropType(type);
  StartDown();
}

// Firing again restarts the timer and replaces a flare still in the air. Without a captain no
// launch begins.
void ItemBoxManager::FireFlare() {
  const std::optional<Vec3> captain = CaptainPosition();
  if (!captain) return;
  _is_launch = true;
  _launch_time = 0;
  _start_point = *captain + Vec3(0, kFlareLift, 0);
  if (_launch_obj) Destroy(_launch_obj);
  if (_open_item_gun) _launch_obj = Instantiate(_open_item_gun, _start_point, kNoRotation);
}

void ItemBoxManager::Update() {
  if (Input::DeveloperKeyPressed(Key::P)) LaunchBullet(AirdropScenes::Normal);
  if (!_is_launch) return;
  _launch_time += Time::delta();
  if (_launch_obj) {
    const Vec3 at = _launch_obj->position();
    // Only the height changes; x and z stay at the launch point. At 10 units a second for 3
    // seconds, the flare climbs about 30.
    _launch_obj->SetPosition({_start_point.x, at.y + kFlareRise * Time::delta(), _start_point.z});
  }
  if (_launch_time > kFlareSeconds) FlareRisen();
}

void ItemBoxManager::FlareRisen() {
  _is_launch = false;
  _launch_time = 0;
  if (const Ref<AirDropControl> plane = AirDropControl::Find()) plane->AirPlaneAnimal();
  if (_launch_obj) Destroy(_launch_obj);
  Invoke(&ItemBoxManager::StartDown, kPlaneSeconds);
}

void ItemBoxManager::StartDown() {
  // The squad may be gone by the time the plane has passed: then nothing falls.
  const std::optional<Vec3> captain = CaptainPosition();
  if (!captain) return;
  AddBoxByList(_airDrop_id, *captain);
}

// False does not prove that a box was made: it is also returned when there is no template. The
// comparison uses each box's current position, and empty handles are skipped.
bool ItemBoxManager::AddBoxByList(int id, Vec3 point) {
  for (const Ref<Object>& box : _item_box_list) {
    if (box && glm::distance(box->position(), point) < kSamePlace) return true;
  }
  if (!_create_obj) return false;
  const Ref<Object> box = Instantiate(_create_obj, point, kNoRotation);
  const Ref<ItemBox> logic = box->GetComponent<ItemBox>();
  if (logic) {
    logic->SetData(id);
    if (IsGuardMode()) logic->HideBoxLook();
  }
  // Listed even without an ItemBox component, so ClearBoxList can still destroy it.
  _item_box_list.push_back(box);
  return false;
}

void ItemBoxManager::RemoveBoxByList(Ref<Object> box) { std::erase(_item_box_list, box); }

// Destroys the objects directly instead of through RemoveBox, which would erase from the list
// while this loop walks it.
void ItemBoxManager::ClearBoxList() {
  for (const Ref<Object>& box : _item_box_list) {
    if (box) Destroy(box);
  }
  _item_box_list.clear();
}

}  // namespace muster
