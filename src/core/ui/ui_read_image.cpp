/*
 * Builds resource paths for icons and loads the sprites or templates behind them. The icon readers
 * format a path from a kind or a number and hand it to ReadUISprite twice, as the path and as the
 * text to log, so a failed load names its own path. Reward kinds go through AllResourcesIconPath,
 * which turns to GetRoleIconPath for role pictures. Failures do not stop the caller: it gets an
 * empty handle after the log line.
 */
#include "core/ui/ui_read_image.h"

#include <fmt/format.h>

#include "core/ui/ui_data.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/sprite.h"
#include "profile/roles_data_manage.h"

namespace muster {

REGISTER_COMPONENT(UIReadImage);

std::string UIReadImage::AllResourcesIconPath(AllResouresIcon _type, int _id) {
  switch (_type) {
    case AllResouresIcon::Diamond:
      return "UI/公用/icon-dimond";
    case AllResouresIcon::Gold:
      return "UI/公用/icon-gold";
    case AllResouresIcon::Mattock:
      return "UI/公用/icon-shovel";
    case AllResouresIcon::TacGuide:
      return "UI/公用/icon_战术指南";
    case AllResouresIcon::Box:
      return fmt::format("UI/公用/宝箱/{}", _id);
    // Both kinds share one picture, and `_id` is read as a RoleType.
    case AllResouresIcon::Role:
    case AllResouresIcon::RoleFrag:
      return "UI/RoleIcon/2/" + GetRoleIconPath(static_cast<RoleType>(_id));
    case AllResouresIcon::RoleEq:
      return fmt::format("UI/RoleEquipIcon/{}", _id);
    case AllResouresIcon::Vip:
      return "UI/公用/vip-图标大";
    case AllResouresIcon::GiftPack1:
      return "UI/公用/这厢有礼礼包";
  }
  // Reached by a kind without a case above; the empty path makes ReadUISprite skip the load and
  // log.
  return {};
}

Asset<Sprite> UIReadImage::ReadAllResourcesIcon(AllResouresIcon _type, int _id) {
  const std::string path = AllResourcesIconPath(_type, _id);
  return ReadUISprite(path, path);
}

Asset<Sprite> UIReadImage::ReadRoleQualityIcon(int _index) {
  const std::string path = fmt::format("UI/公用/士兵品质{}", _index);
  return ReadUISprite(path, path);
}

Asset<Sprite> UIReadImage::ReadMilitaryRankIcon(int _ID) {
  const std::string path = fmt::format("UI/MilitaryRank/{}", _ID);
  return ReadUISprite(path, path);
}

Asset<Sprite> UIReadImage::ReadAirDropIcon(int _type) {
  const std::string path = fmt::format("UI/AirDrop/{}", _type);
  return ReadUISprite(path, path);
}

Asset<Sprite> UIReadImage::ReadDefenseIcon(int _type) {
  const std::string path = fmt::format("UI/Defense/{}", _type);
  return ReadUISprite(path, path);
}

std::string UIReadImage::GetRoleIconPath(RoleType _type) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const RolesDataSave* save = roles ? roles->GetRoleDataByType(_type) : nullptr;
  // Without the manager or a record for the type, the role counts as not advanced. Rank 0 gives
  // "初级", rank 1 or more "进阶".
  const bool advanced = save && save->_role_rank >= 1;
  // The reward pictures of a type that no role has are the mine layer's.
  const bool known = _type >= RoleType::Role_MachineGun && _type <= RoleType::Role_Doc;
  // Only the name is replaced here; the rank word still comes from the record of `_type` itself.
  const RoleType named = known ? _type : RoleType::Role_Engineer;
  return fmt::format("{}{}", UIDatamManager::GetRoleIconName(named), advanced ? "进阶" : "初级");
}

Asset<Sprite> UIReadImage::ReadUISprite(std::string_view _path, std::string_view _out_error) {
  // An empty path never reaches the loader, but its empty handle takes the same error branch as a
  // failed load.
  Asset<Sprite> sprite = _path.empty() ? Asset<Sprite>{} : TryLoad<Sprite>(_path);
  if (!sprite) LogError("{}", _out_error);
  return sprite;
}

Ref<Object> UIReadImage::ReadUIObj(std::string_view _path, std::string_view _out_error) {
  Ref<Object> original = _path.empty() ? Ref<Object>{} : TryLoadTemplate(_path);
  if (!original) LogError("{}", _out_error);
  return original;
}

}  // namespace muster
