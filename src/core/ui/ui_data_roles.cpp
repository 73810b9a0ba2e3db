/*
 * Composes the resource paths of a role's pictures and model parts from its type, rank, unlocked
 * equipment and weapon level, and pays out rewards. Both GetRoleModel overloads go through
 * RoleModel and differ only in the folder they read. RewardAnimMove itself calls GetRewardInter
 * before it starts a flight, so a caller uses one of the two for a reward; calling both would pay
 * twice. The managers and windows are looked up with Find at each call, and the work of an absent
 * one is skipped.
 */
#include "core/sound/sound_manager.h"
#include "core/tables/guard_tables.h"
#include "core/tables/role_tables.h"
#include "core/ui/ui_data.h"

#include "devtools/gm.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/daily/vip_controlor.h"
#include "menu/layer_controler.h"
#include "menu/map/map_control.h"
#include "offers/ad_gift_data_manager.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/fly_ins.h"
#include "progress/information_controler.h"
#include "shop/chest_data_manage.h"

// A role's pictures and model parts, and the granting of rewards.
namespace muster {
namespace {

constexpr int kBodyParts = 3;
/// A limited pack that gives "one" of a role's fragments gives the role, or this many fragments
/// when the role is already there.
constexpr int kFragmentsForAnOwnedRole = 40;

}  // namespace

// These strings are parts of file paths, not display names, so they must match the picture files;
// GetRoleName gives the text for the player.
std::string_view UIDatamManager::GetRoleIconName(RoleType type) {
  switch (type) {
    case RoleType::Role_Medic:
      return "护士";
    case RoleType::Role_Sniper:
      return "狙击手";
    case RoleType::Role_Rocketeer:
      return "火箭筒兵";
    case RoleType::Role_Shotgun:
      return "霰弹枪";
    case RoleType::Role_Engineer:
      return "地雷兵";
    case RoleType::Role_Cook:
      return "厨师";
    case RoleType::Role_Scout:
      return "望远镜";
    case RoleType::Role_Hunter:
      return "猎人";
    case RoleType::Role_Signalman:
      return "通讯兵";
    case RoleType::Role_Ninja:
      return "忍者";
    case RoleType::Role_Player:
      return "无人机";
    case RoleType::Role_Doc:
      return "冰冻兵";
    default:
      return "士兵";
  }
}

namespace {

// A role without a save, or a call without the role manager, counts as rank 0 and so gets the
// basic pictures and the "Normal" models.
int RankOf(RoleType type) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return 0;
  const RolesDataSave* save = roles->GetRoleDataByType(type);
  return save ? save->_role_rank : 0;
}

/// The body piece that an equipment's look changes; feet count with the body.
int BodyPartOf(RoleEqType type) {
  // The result is compared with the piece numbers 1 to 3, so the numeric values of RoleEqType
  // matter here. Equipment with a value outside that range changes no piece.
  return type == RoleEqType::EQ_FOOT ? ToInt(RoleEqType::EQ_BODY) : ToInt(type);
}

std::vector<Ref<Object>> RoleModel(std::string_view prefix, RoleType roleType) {
  std::vector<Ref<Object>> parts;
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return parts;
  const RolesStruct& row = roles->GetRoleStaticData(roleType);
  // A copy, because the skill equipment is appended to it and the static table must stay as it is.
  std::vector<int> equipment = row._common_eq_list;
  equipment.push_back(row.Skill_Eq);
  const std::string base = fmt::format("{}{}/{}", prefix, ToInt(roleType),
                                       RankOf(roleType) != 0 ? "Advanced/" : "Normal/");
  for (int part = 1; part <= kBodyParts; ++part) {
    // The file name lists the unlocked equipment that changes this piece, in table order with the
    // skill equipment last. For role 2 at rank 0, part 1 with the equipment 105 and 107 gives
    // "Prefab/ChangeModel/2/Normal/1_105_107". The order is part of the name: reordering the
    // table's list would look for "1_107_105" instead.
    std::string path = fmt::format("{}{}", base, part);
    for (int id : equipment) {
      const RoleEqStruct& eq = ReadRoleEqData::Instance().GetDataByID(id);
      if (BodyPartOf(eq.Type) == part && roles->IsRoleEqUnLock(id)) path += fmt::format("_{}", id);
    }
    if (const Ref<Object> piece = TryLoadTemplate(path)) {
      parts.push_back(piece);
    } else {
      // A missing piece is logged and left out, so the result can be shorter and a position in it
      // does not tell the part number.
      LogError("读取角色模型错误 部位是：{}", part);
    }
  }
  // Weapons depend on the weapon level and not on the rank, so their path has no "Normal" or
  // "Advanced" folder.
  const std::string weapon =
      fmt::format("{}{}/Weapon/{}", prefix, ToInt(roleType), row.Weapon_Level);
  const Ref<Object> gun = TryLoadTemplate(weapon);
  if (!gun) {
    LogError("读取角色武器错误:{}", weapon);
    return parts;
  }
  parts.push_back(gun);
  // The gunner carries a second gun at these weapon levels.
  if (roleType == RoleType::Role_MachineGun && (row.Weapon_Level == 4 || row.Weapon_Level == 8)) {
    // A missing second gun is passed over without a log entry.
    if (const Ref<Object> second = TryLoadTemplate(weapon + "_2")) parts.push_back(second);
  }
  return parts;
}

void GrantFragments(RolesDataManage& roles, int _id, int64_t _number, bool isLimitPack) {
  const auto type = static_cast<RoleType>(_id);
  const RolesDataSave* save = roles.GetRoleDataByType(type);
  // A save at level 0 also means that the player does not have the role yet.
  const bool locked = !save || save->_role_level == 0;
  // A count of 1 in a limited pack stands for the role itself: a locked role is unlocked, an owned
  // one gets 40 fragments. A count of 3 there, or of 1 from elsewhere, adds just that many
  // fragments.
  if (isLimitPack && _number == 1) {
    if (locked) {
      // This way out does not reach the SaveData call at the end.
      roles.UnlockRoleByType(type);
      return;
    }
    roles.AddRoleRoleFragment(type, kFragmentsForAnOwnedRole);
  } else {
    roles.AddRoleRoleFragment(type, static_cast<int>(_number));
  }
  roles.SaveData(false);
}

}  // namespace

Asset<Sprite> UIDatamManager::GetRoleIcon(RoleType roleType, int _type) {
  std::string path = fmt::format("UI/RoleIcon/{}/{}", _type, GetRoleIconName(roleType));
  // Only these two kinds have a picture for each rank state: kind 2 of a medic at rank 0 is
  // "UI/RoleIcon/2/护士初级". Other kinds use the bare name.
  if (_type == 2 || _type == 3) path += RankOf(roleType) != 0 ? "进阶" : "初级";
  return TryLoad<Sprite>(path);
}

Asset<Sprite> UIDatamManager::GetSkillEqIcon(int _eq_id) {
  Asset<Sprite> icon = TryLoad<Sprite>(fmt::format("UI/RoleSkillEqIcon/eq_{}", _eq_id));
  if (!icon) LogError("获取机能图标失败 错误ID: {}", _eq_id);
  return icon;
}

std::vector<Ref<Object>> UIDatamManager::GetRoleModel(RoleType roleType) {
  return RoleModel("Prefab/ChangeModel/", roleType);
}

std::vector<Ref<Object>> UIDatamManager::GetRoleModel(RoleType roleType, int /*_type*/) {
  return RoleModel("Prefab/ChangeModelHD/", roleType);
}

Asset<AnimatorController> UIDatamManager::GetRoleModelAnimatorControl(RoleType roleType) {
  return TryLoad<AnimatorController>(
      fmt::format("Prefab/ChangeModelHD/ChangeModelHDAnimal/{}", ToInt(roleType)));
}

// The meaning of `_id` follows the type: a chest for Box, a RoleType number for Role and RoleFrag,
// an equipment for RoleEq. The other types ignore it. Role, Vip and GiftPack1 ignore `_number` too
// and are granted once.
void UIDatamManager::GetRewardInter(AllResouresIcon _type, int _id, int64_t _number,
                                    bool isLimitPack) {
  PlaySound(EffectSoundType::奖励小弹窗);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  switch (_type) {
    case AllResouresIcon::Diamond:
      if (profile) profile->ChangeDiamond(_number, false, true);
      break;
    case AllResouresIcon::Gold:
      if (profile) profile->ChangeGold(_number, false, true);
      break;
    case AllResouresIcon::Mattock:
      if (profile) profile->ChangeShovel(_number, true, true);
      break;
    case AllResouresIcon::TacGuide:
      if (profile) profile->ChangeTacticalGuide(_number, true);
      break;
    case AllResouresIcon::Box:
      if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) {
        // Chests are added one by one, so a count of 0 or less adds none.
        for (int64_t i = 0; i < _number; ++i) chests->AddChestByID(_id);
      }
      break;
    case AllResouresIcon::Role:
      if (roles) roles->UnlockRoleByType(static_cast<RoleType>(_id));
      break;
    case AllResouresIcon::RoleFrag:
      if (roles) GrantFragments(*roles, _id, _number, isLimitPack);
      break;
    case AllResouresIcon::RoleEq:
      for (int64_t i = 0; roles && i < _number; ++i) roles->UnlockEqByID(_id);
      break;
    case AllResouresIcon::Vip:
      // Activation comes first, so that the menu and the task lists are refreshed after the
      // change.
      if (const Ref<PlayerConfig> config = PlayerConfig::Find()) config->ActivationVIP();
      if (const Ref<LayerControler> menu = LayerControler::Find()) menu->SetLevelAndPro();
      if (const Ref<InformationControler> information = InformationControler::Find()) {
        information->SetAchiveData(true);
        information->SetTaskData(false, false);
      }
      break;
    case AllResouresIcon::GiftPack1:
      if (const Ref<AdGiftDataManager> gift = AdGiftDataManager::Find()) gift->SetIsBuyAdGift(true);
      if (const Ref<NoAdDayGift> noAds = NoAdDayGift::Find()) noAds->SetaDataMainButton();
      break;
  }
}

void UIDatamManager::RewardAnimMove(Image& move_icon, AllResouresIcon _type, int _id,
                                    int64_t _number, bool isLimitPack) {
  // Paid first, so that a flight that cannot start never withholds the reward.
  GetRewardInter(_type, _id, _number, isLimitPack);
  // From here on nothing is granted by this switch; a missing flight manager or target only costs
  // the animation.
  const Object& from = move_icon.object();
  const Ref<GetGoldDimondsControler> flights = GetGoldDimondsControler::Find();
  switch (_type) {
    case AllResouresIcon::Diamond:
      if (flights) flights->GetDimond(from, _number);
      break;
    case AllResouresIcon::Gold:
      if (flights) flights->GetGold(from, _number);
      break;
    case AllResouresIcon::Mattock:
      if (flights) flights->GetShovol(from);
      // The payment has already changed the shovels, so the map's start data is refreshed after
      // it, even when no flight could start.
      if (const Ref<MapControl> map = MapControl::Find()) map->UpdateBeginGameData();
      break;
    case AllResouresIcon::TacGuide:
      if (flights) flights->GetTacticalGuide(from);
      break;
    case AllResouresIcon::Box:
      if (const Ref<GetChestBox> chest = GetChestBox::Find()) chest->StartAnim(from, _id);
      break;
    case AllResouresIcon::Role:
    case AllResouresIcon::RoleFrag:
      if (flights) flights->GetRoleFrag(from, move_icon.sprite());
      break;
    case AllResouresIcon::RoleEq:
      if (flights) flights->GetRoleEq(from, move_icon.sprite());
      break;
    case AllResouresIcon::Vip:
      // The gold that flies is the amount from GetGoldByVIP, not `_number`.
      if (const Ref<PlayerConfig> config = PlayerConfig::Find(); config && flights)
        flights->GetGold(from, config->GetGoldByVIP());
      // The badge flies to the first menu button. The list is checked for being empty before
      // front() is called, which would be undefined on an empty vector, and the entry itself may
      // be null.
      if (const Ref<SuperIconMoveAnim> badge = SuperIconMoveAnim::Find())
        if (const Ref<LayerControler> menu = LayerControler::Find();
            menu && !menu->_buttonIcon.empty() && menu->_buttonIcon.front())
          badge->VipImagePoint(from, menu->_buttonIcon.front()->object());
      break;
    case AllResouresIcon::GiftPack1:
      if (const Ref<NoAdDayGift> noAds = NoAdDayGift::Find()) {
        if (const Ref<SuperIconMoveAnim> badge = SuperIconMoveAnim::Find();
            badge && noAds->mainButton)
          badge->GiftPackImagePoint(from, noAds->mainButton->object(), move_icon.sprite());
      }
      break;
  }
}

bool UIDatamManager::MapIsComplete(int _id) {
  // The developer's open map shows every stage as not yet passed.
  if (GM::Flags()._unlock_map) return false;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Without a profile no stage counts as passed.
  if (!profile) return false;
  const std::vector<int>& passed = profile->_save_data._past_stage_list;
  return std::find(passed.begin(), passed.end(), _id) != passed.end();
}

// Draws up to three options in a fixed order: a row of type 1, a row of the whole table, a row of
// type 4. The draws are independent and the middle one includes types 1 and 4, so the same row can
// come up twice.
std::vector<DefenseStrengthData> UIDatamManager::RandomAttribute() {
  const std::vector<DefenseStrengthData>& rows =
      ReadDefenseRelateData::Instance().defenseStrengthDataClass.DefenseStrengthData;
  std::vector<DefenseStrengthData> tower;
  std::vector<DefenseStrengthData> airdrop;
  for (const DefenseStrengthData& row : rows) {
    if (row.TypeStrength == 1) tower.push_back(row);
    if (row.TypeStrength == 4) airdrop.push_back(row);
  }
  std::vector<DefenseStrengthData> options;
  using Rows = const std::vector<DefenseStrengthData>*;
  // The casts give the three pointers one const type, which the braced list needs, since `rows` is
  // const and the other two are not.
  for (Rows source : {Rows(&tower), Rows(&rows), Rows(&airdrop)}) {
    // An empty source is skipped, so a table without type 4 rows gives two options and an empty
    // table none. Callers must not count on three.
    if (!source->empty()) options.push_back(RandomItem(*source));
  }
  return options;
}

}  // namespace muster
