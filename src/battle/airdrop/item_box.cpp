/*
 * Carries one airdrop box from its spawn to its payout. SetData fixes the row and its content
 * first; Update then drives the fall, the countdown near the captain and the flight of the
 * content, while delayed Invoke calls link the stages in between. Once the box is open, ShowItem
 * splits the path: battle items go through CreateObjMode and are set down, other content goes
 * through MoveItem and GetReward. Both paths end in RemoveBox. In guard mode the first Update
 * opens the box at once, with no fall or countdown.
 */
#include "battle/airdrop/item_box.h"

#include <glm/geometric.hpp>

#include "battle/airdrop/battle_items.h"
#include "battle/airdrop/item_box_manager.h"
#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/pickup_control.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/render/drawable.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ItemBox);

namespace {

// These kinds are set down on the field instead of flown to the captain. SetData stores the answer
// in _is_create_obj, which ShowItem branches on.
bool IsBattleItem(AirdropType type) {
  return type == AirdropType::Battery || type == AirdropType::Warping_Point ||
         type == AirdropType::Fire_Bomb || type == AirdropType::Electron_Shock;
}

// GetReward passes in what the battle's getters return, so the tip shows that figure and not the
// rolled one. The sound plays even when no feed is found.
void ShowTip(DropType kind, int64_t amount) {
  if (const Ref<PickupControl> feed = PickupControl::Find()) feed->DropTip(kind, amount);
  PlaySound(EffectSoundType::金币_小);
}

}  // namespace

void ItemBox::Fields(FieldList& field) {
  Component::Fields(field);
  field("_wait_time", _wait_time)("_box_range", _box_range)("_jump_obj", _jump_obj);
  field("_pro_obj", _pro_obj)("_pro_mater", _pro_mater)("_range_obj", _range_obj);
  field("_item_obj", _item_obj)("_open_effect", _open_effect)("_hide_box", _hide_box);
  field("_hide_san", _hide_san)("_hide_gai", _hide_gai)("_obj_list", _obj_list);
}

AirDropObjType ItemBox::ObjTypeOf(const AirdropStruct& row) {
  switch (row.Open_Type) {
    case AirdropType::Diamond:
      return AirDropObjType::Diamond;
    case AirdropType::Military_Exploits:
      return AirDropObjType::Military_Exploits;
    case AirdropType::Chest: {
      // A chest row is looked up by the first number; an empty list or an unknown id falls back to
      // the Gold look.
      const ChestStruct* chest =
          row._number_list.empty()
              ? nullptr
              : ReadChestData::Instance().ChestDataList.Find(row._number_list[0]);
      if (!chest) return AirDropObjType::Gold;
      if (chest->Type == ChestType::ROLE_EQ) return AirDropObjType::Chest_Eq;
      // Ranks 1 to 4 map onto consecutive enum values, so rank 3 gives Chest_Fragment_1 + 2. The
      // range check keeps the cast inside those four, which must stay adjacent and in rank order.
      if (chest->Type == ChestType::CHEST_PIECE && chest->Rank >= 1 && chest->Rank <= 4) {
        return static_cast<AirDropObjType>(ToInt(AirDropObjType::Chest_Fragment_1) + chest->Rank -
                                           1);
      }
      return AirDropObjType::Gold;
    }
    case AirdropType::Tactical_Guide:
      return AirDropObjType::Tactical_Guide;
    case AirdropType::Shovel:
      return AirDropObjType::Shovel;
    case AirdropType::UP_Star:
      return AirDropObjType::UP_Star;
    case AirdropType::Battery:
      return AirDropObjType::Battery;
    case AirdropType::Warping_Point:
      return AirDropObjType::Warping_Point;
    case AirdropType::Fire_Bomb:
      return AirDropObjType::Fire_Bomb;
    case AirdropType::Electron_Shock:
      return AirDropObjType::Electron_Shock;
    default:
      return AirDropObjType::Gold;
  }
}

// The first entry of the type wins. An empty handle means no model is configured, and callers must
// test for it.
Ref<Object> ItemBox::ModelOf(AirDropObjType type) const {
  for (const AirDropObj& entry : _obj_list) {
    if (entry._type == type) return entry._obj;
  }
  return {};
}

void ItemBox::SetData(int id) {
  const ReadAirdropData& table = ReadAirdropData::Instance();
  _airdrop_data = IsGuardMode() ? table.GetDataAfterStrengthById(id) : table.GetDataByID(id);
  _type = _airdrop_data.Open_Type;
  // Battle items get no preview model here; CreateObjMode instantiates theirs after the box has
  // opened.
  if (IsBattleItem(_type)) {
    _is_create_obj = true;
  } else if (const Ref<Object> model = ModelOf(ObjTypeOf(_airdrop_data)); model && _item_obj) {
    const Ref<Object> shown = Instantiate(model, _item_obj->position(), kNoRotation);
    // As a child of _item_obj the model follows its spin and its flight, so the later steps move
    // only the holder.
    shown->SetParent(_item_obj);
  }
  if (const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find()) {
    tips->AddAirDropIconTip(Ref<Object>(&object()));
  }
}

void ItemBox::HideBoxLook() {
  for (const Ref<Object>& part : {_hide_box, _hide_san, _hide_gai}) {
    if (part) part->SetActive(false);
  }
}

// The box is spawned at its landing point, so that place is saved before the box is lifted: a box
// placed at height 0 starts at 20. Guard mode never calls Fall and leaves the box up there, which
// is why its later steps use _end_point instead of position().
void ItemBox::Start() {
  _end_point = position();
  _start_point = _end_point + Vec3(0, kDropHeight, 0);
  object().SetPosition(_start_point);
  if (_pro_obj) _pro_obj->SetActive(false);
}

void ItemBox::Update() {
  if (_item_obj) _item_obj->Rotate({0, kSpinDegrees, 0});
  const std::optional<Vec3> captain = CaptainPosition();
  // This runs before the _is_open_item return because content flies only after opening. The target
  // is the captain's current position, so the item homes in on a moving captain; at pace 2 the
  // flight lasts half a second. Without a captain the progress is kept and the flight waits.
  if (_is_move_state && captain) {
    _move_pro = std::min(_move_pro + kFlightPace * Time::delta(), 1.0f);
    if (_item_obj) _item_obj->SetPosition(Lerp(_item_start_point, *captain, _move_pro));
    if (_move_pro >= 1) {
      _is_move_state = false;
      GetReward();
    }
  }
  // An open box needs no more falling or counting, and this return also keeps it from being opened
  // a second time.
  if (_is_open_item) return;
  if (IsGuardMode()) {
    OpenBoxNew();
    return;
  }
  Fall();
  // Called during the fall too, but _is_jump_over holds the captain's nearness at false until the
  // box has landed and settled.
  CountDown(_is_jump_over && captain && glm::distance(*captain, position()) < _box_range);
}

// Progress grows by the frame time, so the fall takes one second. Clamping to 1 lands the box
// exactly on _end_point, and the first return makes the landing steps below run only once.
// HideJumpObj then lets the countdown start kSettleSeconds later.
void ItemBox::Fall() {
  if (_point_pro >= 1) return;
  _point_pro = std::min(_point_pro + Time::delta(), 1.0f);
  object().SetPosition(Lerp(_start_point, _end_point, _point_pro));
  if (_point_pro < 1) return;
  if (_range_obj) _range_obj->SetActive(true);
  if (_jump_obj) _jump_obj->SetBool("Down", true);
  Invoke(&ItemBox::HideJumpObj, kSettleSeconds);
}

// Waiting time drains while the captain is near and refills at the same rate when he leaves. Half
// a second nearby takes 1.5 down to 1.0, and half a second away restores it. The indicator stays
// visible during the refill and is hidden once the time is full again.
void ItemBox::CountDown(bool captainNear) {
  if (captainNear) {
    _wait_time -= Time::delta();
    if (_pro_obj) _pro_obj->SetActive(true);
    ShowFill();
    if (_wait_time <= 0) {
      if (_pro_obj) _pro_obj->SetActive(false);
      OpenBox();
    }
    return;
  }
  if (_wait_time < kWaitSeconds) {
    _wait_time = std::min(_wait_time + Time::delta(), kWaitSeconds);
    ShowFill();
  }
  if (_wait_time >= kWaitSeconds && _pro_obj) _pro_obj->SetActive(false);
}

void ItemBox::ShowFill() {
  if (_pro_obj) {
    // Taking over the camera's forward direction keeps the indicator parallel to the view.
    if (const Ref<Camera> camera = Camera::Main()) _pro_obj->SetForward(camera->object().forward());
  }
  if (!_pro_mater) return;
  const Ref<MaterialRenderer> renderer = _pro_mater->GetComponent<MaterialRenderer>();
  if (!renderer) return;
  ShaderValues values = renderer->values();
  // The fill is the elapsed share: 0 at the full 1.5 seconds, 0.5 with 0.75 seconds left.
  values.SetFloat("_BloodValue", 1 - _wait_time / kWaitSeconds);
  renderer->SetValues(std::move(values));
}

// The flag is set first so that Update stops counting. ShowItem fires at 1.2 seconds and HideBox
// at 1.5, so the content appears while the body is still visible.
void ItemBox::OpenBox() {
  _is_open_item = true;
  if (_jump_obj) _jump_obj->SetBool("Open", true);
  if (_range_obj) _range_obj->SetActive(false);
  Invoke(&ItemBox::HideBox, kHideBoxSeconds);
  Invoke(&ItemBox::ShowItem, kShowItemSeconds);
}

// Does the steps of OpenBox without its delays. The effect is moved to _end_point because the box
// itself still hangs at its raised start.
void ItemBox::OpenBoxNew() {
  _is_open_item = true;
  if (_jump_obj) _jump_obj->SetBool("Open", true);
  if (_range_obj) _range_obj->SetActive(false);
  HideBox();
  if (_open_effect) _open_effect->SetPosition(_end_point);
  ShowItem();
}

void ItemBox::HideBox() {
  if (_hide_box) _hide_box->SetActive(false);
}

// The branch between setting down and flying. Either way the next step is delayed, and it is that
// later step that leads to the box's removal.
void ItemBox::ShowItem() {
  if (_open_effect) _open_effect->SetActive(true);
  if (_is_create_obj) {
    Invoke(&ItemBox::CreateObjMode, kCreateItemSeconds);
    return;
  }
  if (_item_obj) _item_obj->SetActive(true);
  Invoke(&ItemBox::MoveItem, kMoveItemSeconds);
}

void ItemBox::CreateObjMode() {
  const Ref<Object> model = ModelOf(ObjTypeOf(_airdrop_data));
  if (model) {
    // In guard mode position() is still the raised start, so the landing point saved by Start is
    // used.
    const Vec3 at = IsGuardMode() ? _end_point : position();
    _create_obj = Instantiate(model, at, kNoRotation);
    _create_obj->SetActive(true);
    // The component found on the new object decides which setup call receives the row; the first
    // match in this chain wins. The box is removed afterwards even if no model was found.
    if (const Ref<Turret> turret = _create_obj->GetComponent<Turret>()) {
      turret->SetData(_airdrop_data);
      PlaySound(EffectSoundType::boss提速);
    } else if (const Ref<WarpingPoint> lure = _create_obj->GetComponent<WarpingPoint>()) {
      lure->SetWarpingData(_airdrop_data);
      PlaySound(EffectSoundType::boss提速);
    } else if (const Ref<ElectronShock> field = _create_obj->GetComponent<ElectronShock>()) {
      field->SetData(_airdrop_data);
    } else if (const Ref<IncendiaryBomb> bomb = _create_obj->GetComponent<IncendiaryBomb>()) {
      bomb->SetData(_airdrop_data);
      PlaySound(EffectSoundType::boss提速);
    }
  }
  RemoveBox();
}

// The start is captured once, since the interpolation in Update needs a fixed origin while the
// item itself moves.
void ItemBox::MoveItem() {
  if (_item_obj) _item_start_point = _item_obj->position();
  _is_move_state = true;
}

// The first two numbers bound the roll: {10, 20} passes 10 and 20, {10} uses 10 for both, and an
// empty list gives 0 for both. _is_reward prevents a second payout.
void ItemBox::GetReward() {
  if (_is_reward) return;
  _is_reward = true;
  const std::vector<int>& numbers = _airdrop_data._number_list;
  const int low = numbers.empty() ? 0 : numbers[0];
  const int top = numbers.size() < 2 ? low : numbers[1];
  const int amount = Random::Shared().Int(low, top);
  const Ref<StageDataManage> battle = StageDataManage::Find();
  switch (_type) {
    case AirdropType::Gold:
      if (battle) ShowTip(DropType::GOLD, battle->GetGoldCoins(amount));
      break;
    case AirdropType::Diamond:
      if (battle) ShowTip(DropType::DIAMOND, battle->GetDiamond(amount));
      break;
    case AirdropType::Military_Exploits:
      if (battle) ShowTip(DropType::MILITARYEXPLOITS, battle->GetMilitaryExploits(amount));
      break;
    case AirdropType::Chest:
      // For a chest the first number is the id of its chest row, the same one ObjTypeOf looks up,
      // so the rolled amount is not used.
      if (battle) battle->GetChest(low);
      ShowTip(DropType::CHEST, low);
      break;
    case AirdropType::Tactical_Guide:
      if (battle) ShowTip(DropType::TACTICALGUIDE, battle->GetTacticalGuide(low));
      break;
    case AirdropType::Shovel:
      if (battle) ShowTip(DropType::SHOVEL, battle->GetShovel(amount));
      break;
    case AirdropType::UP_Star:
      if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->UpStarAllRole();
      break;
    case AirdropType::Electron_Shock:
      if (const Ref<Object> model = ModelOf(AirDropObjType::Electron_Shock)) {
        const Vec3 at = _item_obj ? _item_obj->position() : position();
        const Ref<Object> copy = Instantiate(model, at, kNoRotation);
        copy->SetActive(true);
        if (const Ref<ElectronShock> field = copy->GetComponent<ElectronShock>()) {
          field->StartWork();
        }
      }
      break;
    default:
      break;
  }
  RemoveBox();
}

// Takes the box off the manager's list before destroying it, so the list keeps no entry for a box
// that is gone.
void ItemBox::RemoveBox() {
  if (const Ref<ItemBoxManager> manager = ItemBoxManager::Find()) {
    manager->RemoveBoxByList(Ref<Object>(&object()));
  }
  Destroy(object());
}

}  // namespace muster
