#include "menu/roles/role_details.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/actor_cloth.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/map/map_control.h"
#include "menu/roles/role_control.h"
#include "menu/roles/role_equip.h"
#include "menu/roles/role_level_item.h"
#include "menu/roles/role_model.h"
#include "menu/roles/role_quality.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/task_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleDetails);

namespace {

constexpr int kHpBonus = 1;
constexpr int kCookSkillHp = 15;
constexpr Vec3 kModelParentPlace{-173.4f, -130, 0};
constexpr float kHintUp = 46;
constexpr float kHintDown = -17;
constexpr float kTrackSnapDelay = 0.1f;
constexpr float kTrackTweenDelay = 1;
constexpr float kTrackTweenSeconds = 0.3f;
constexpr float kEndMargin = 15;

Ref<RolesDataManage> Roles() { return RolesDataManage::Find(); }

RoleType CurrentType() {
  const Ref<RoleControl> roster = RoleControl::Find();
  return roster ? roster->Now_Role_Type : RoleType::Role_MachineGun;
}

SystemLanguage Language() { return ReadTextConfig::Instance().language(); }

std::vector<int> EquipmentOf(const RolesStruct& row) {
  std::vector<int> ids = row._common_eq_list;
  ids.push_back(row.Skill_Eq);
  return ids;
}

}  // namespace

void RoleDetails::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("roledetails_plane", roledetails_plane)("roledetails_mask", roledetails_mask);
  field("role_model_parent", role_model_parent);
  field("roledetails_level_parent", roledetails_level_parent);
  field("roledetails_level_obj", roledetails_level_obj)("role_icon", role_icon);
  field("role_name", role_name)("advanced_effect", advanced_effect)("role_equips", role_equips);
  field("blood_text", blood_text)("attack_text", attack_text)("up_button", up_button);
  field("upquality_button", upquality_button)("advanced_button", advanced_button);
  field("arrow_Tip", arrow_Tip)("gemInadequate_plane", gemInadequate_plane);
  field("diamond_Sprite", diamond_Sprite)("coin_Sprite", coin_Sprite);
  field("tactical_Sprite", tactical_Sprite)("roleModel_list", roleModel_list);
}

void RoleDetails::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseRoleDetailsPlane", &RoleDetails::CloseRoleDetailsPlane);
  action("UpRoleLevel", &RoleDetails::UpRoleLevel);
  action("RoleUpQuality", &RoleDetails::RoleUpQuality);
  action("AdvancedLevelAnCenter", &RoleDetails::AdvancedLevelAnCenter);
}

void RoleDetails::Awake() {
  for (const Ref<Object>& button : {up_button, advanced_button, upquality_button})
    if (button) ButtonLight::Give(*button, ButtonDown::ScaleAndLiget);
  layerType = LayerType::Scale;
  Layermask = roledetails_mask;
  thisLayer = roledetails_plane;
  for (int i = 0; i < kPoolSize; ++i) CloneRoleLevel();
}

// Opening, closing and the full refresh.

void RoleDetails::OpenRoleDetailsPlane() {
  PlaySound(EffectSoundType::按钮_小);
  if (roledetails_plane) roledetails_plane->SetActive(true);
  if (role_model_parent) role_model_parent->SetActive(true);
  SetData();
  OpenLayer();
  if (const Ref<RoleControl> roster = RoleControl::Find()) roster->is_RoleDetailsPlane = true;
}

void RoleDetails::CloseRoleDetailsPlane() {
  const Ref<RoleControl> roster = RoleControl::Find();
  if (!roster || !roster->is_RoleDetailsPlane) return;
  PlaySound(EffectSoundType::按钮_小);
  for (const Ref<Object>& item : level_list)
    if (item)
      if (const Ref<RoleLevelItem> level = item->GetComponent<RoleLevelItem>())
        level->InitRoleLevelItemState();
  level_list.clear();
  if (role_model_parent) role_model_parent->SetActive(false);
  CloseLayer();
  roster->is_RoleDetailsPlane = false;
  next_up_isweapon = false;
  is_up_weapon = false;
  for (const Ref<Object>& card : roster->roleicon_list)
    if (card)
      if (const Ref<RoleIcon> icon = card->GetComponent<RoleIcon>()) icon->UpdataRoleRedPoint();
}

void RoleDetails::SetData() {
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return;
  const RoleType type = CurrentType();
  const RolesStruct& row = roles->GetRoleStaticData(type);
  UpdateRoleLevelPlane(row.Max_Level);
  RefreshCard(type);
  RoleName(type);
  UpgradeButton(row, type);
  Values(row, type);
  Model(type);
  UpdateEquip(row);
  LocateTrack(row.Level, true);
  if (const Ref<RoleModelRotate> rotate = RoleModelRotate::Find()) rotate->InitRoleRotateValue();
  Invoke(&RoleDetails::InitModelPos, RoleModelControl::kPlaceDelay);
}

void RoleDetails::InitModelPos() {
  if (role_model_parent) role_model_parent->SetLocalPosition(kModelParentPlace);
}

void RoleDetails::RefreshCard(RoleType type) {
  const Ref<RoleControl> roster = RoleControl::Find();
  if (!roster || !role_icon) return;
  const RoleStruct* entry = roster->FindEntry(type);
  if (!entry) return;
  if (const Ref<RoleIcon> icon = role_icon->GetComponent<RoleIcon>()) icon->SetData(*entry);
}

void RoleDetails::RoleName(RoleType type) {
  if (!role_name) return;
  role_name->SetText(
      ReadTextConfig::Instance().GetText("角色名", fmt::format("角色{}名称", ToInt(type))));
  const SystemLanguage language = Language();
  float size = 70;
  float y = 10;
  if (IsChineseLanguage(language)) {
    size = 77;
    y = 20;
  } else if (language == SystemLanguage::English || language == SystemLanguage::Korean) {
    size = 77;
  } else if (language == SystemLanguage::Japanese) {
    size = 60;
  }
  role_name->SetFontSize(size);
  role_name->object().SetLocalPosition({0, y, 0});
}

void RoleDetails::UpgradeButton(const RolesStruct& row, RoleType type) {
  const Ref<RolesDataManage> roles = Roles();
  const bool affordable = roles && roles->IsEnoughDiamond(type) && roles->IsEnoughGold(type) &&
                          roles->IsEnoughFragment(type);
  if (arrow_Tip) arrow_Tip->SetActive(false);
  const auto show = [](const Ref<Object>& button, bool shown) {
    if (button) button->SetActive(shown);
  };
  switch (row.LevelState) {
    case Role_UP_Type::UP_Level:
      show(advanced_button, false);
      show(upquality_button, false);
      show(up_button, true);
      if (up_button) {
        if (const Ref<Object> inner = up_button->Find("升级按钮"))
          inner->SetLocalPosition(affordable ? Vec3{28, -2, 0} : Vec3{0, -2, 0});
        if (arrow_Tip && affordable) arrow_Tip->SetActive(true);
        CostDisplay(*up_button, row);
      }
      break;
    case Role_UP_Type::UP_Quality: {
      show(advanced_button, false);
      show(up_button, false);
      show(upquality_button, true);
      const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
      if (arrow_Tip && profile && profile->GetTacticalGuideNumber() >= row.TacticalGuide)
        arrow_Tip->SetActive(true);
      if (upquality_button) CostDisplay(*upquality_button, row);
      break;
    }
    case Role_UP_Type::MAX_Level:
      show(advanced_button, false);
      show(up_button, false);
      show(upquality_button, false);
      break;
    default:
      break;
  }
}

void RoleDetails::CostDisplay(Object& button, const RolesStruct& row) {
  const Ref<Text> amount = TextAt(button, "升级按钮/数量");
  const Ref<Text> caption = TextAt(button, "升级按钮/升级文本");
  const Ref<Object> iconObject = button.Find("升级按钮/图标/图标");
  const Ref<Image> icon = iconObject ? iconObject->GetComponent<Image>() : Ref<Image>{};
  int64_t cost = 0;
  Asset<Sprite> sprite;
  if (row.DiamondNumber >= 1) {
    cost = row.DiamondNumber;
    sprite = diamond_Sprite;
  } else if (row.GoldNumber >= 1) {
    cost = row.GoldNumber;
    sprite = coin_Sprite;
  } else if (row.TacticalGuide >= 1) {
    cost = row.TacticalGuide;
    sprite = tactical_Sprite;
  }
  if (amount) amount->object().SetActive(cost >= 1);
  if (iconObject) iconObject->SetActive(cost >= 1);
  if (cost >= 1) {
    if (amount) amount->SetText(ToolControler::UnitConversion(static_cast<float>(cost)));
    if (icon) icon->SetSprite(sprite);
  }
  const SystemLanguage language = Language();
  const float size =
      language == SystemLanguage::Japanese || language == SystemLanguage::Italian ? 35 : 50;
  if (amount) amount->SetFontSize(size);
  if (caption) caption->SetFontSize(size);
}

std::pair<int64_t, int64_t> RoleDetails::EquipmentBonus(RoleType type) {
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return {0, 0};
  int64_t hp = 0;
  int64_t attack = 0;
  for (int id : EquipmentOf(roles->GetRoleStaticData(type))) {
    if (!roles->IsRoleEqUnLock(id)) continue;
    const std::vector<int> bonus = roles->GetAddEqScale(id, roles->GetEqLevel(id));
    if (bonus.size() < 2) continue;
    if (bonus[0] == kHpBonus) {
      hp += bonus[1];
    } else if (bonus[0] != ToInt(EqAddType::TREATMENT_NUMBER)) {
      attack += bonus[1];
    }
  }
  // The cook's skill piece feeds the whole squad.
  for (int id : EquipmentOf(roles->GetRoleStaticData(RoleType::Role_Cook)))
    if (roles->IsRoleEqUnLock(id) && ReadRolesData::Instance().GetIsSkillEq(id)) hp += kCookSkillHp;
  return {hp, attack};
}

std::string RoleDetails::BonusText(int64_t sum) {
  return sum < 1 ? std::string() : fmt::format("[{}%]", sum + 100);
}

void RoleDetails::Values(const RolesStruct& row, RoleType type) {
  const auto [hp, attack] = EquipmentBonus(type);
  if (blood_text)
    blood_text->SetText(ToolControler::UnitConversion(static_cast<float>(row.HP)) +
                        " <color=#4fc837>" + BonusText(hp) + "</color>");
  if (attack_text)
    attack_text->SetText(
        ToolControler::UnitConversion(RolesDataManage::AttackComputing(type, row)) +
        " <color=#4fc837>" + BonusText(attack) + "</color>");
}

void RoleDetails::Model(RoleType type) {
  Ref<RoleModelControl> shown;
  for (const Ref<Object>& model : roleModel_list) {
    if (!model) continue;
    const Ref<RoleModelControl> control = model->GetComponent<RoleModelControl>();
    const bool match = control && control->roleType == type;
    model->SetActive(match);
    if (match) shown = control;
  }
  if (!shown) return;
  shown->InitRoleModel();
  ActorCloth::Instance().ChangeClothDontCombine(shown->Bones_Root, shown->Bones_List,
                                                shown->object());
  temp_rolemodel = &shown->object();
  shown->InitMaterial();
  if (const Ref<RoleModelRotate> rotate = RoleModelRotate::Find())
    rotate->InitRoleRotate(temp_rolemodel);
}

void RoleDetails::UpdateEquip(const RolesStruct& row) {
  const Ref<RolesDataManage> roles = Roles();
  const std::vector<int> ids = EquipmentOf(row);
  for (size_t i = 0; i < role_equips.size(); ++i) {
    const Ref<Object>& slot = role_equips[i];
    if (!slot) continue;
    slot->SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    if (const Ref<RoleEquip> equip = slot->GetComponent<RoleEquip>())
      equip->SetData(roles && roles->IsRoleEqUnLock(ids[i]), ids[i]);
  }
}

// The two upgrades.

void RoleDetails::SetInteractable(const Ref<Object>& button, bool on) {
  if (!button) return;
  if (const Ref<Button> control = button->GetComponent<Button>()) control->SetInteractable(on);
}

void RoleDetails::PlayRoleUp(RoleType type) { UIDatamManager::PlayRoleUp(type); }

void RoleDetails::UpRoleLevel() {
  PlaySound(EffectSoundType::按钮_小);
  const Ref<RolesDataManage> roles = Roles();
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
  if (level >= 1 && static_cast<size_t>(level) <= level_list.size() && level_list[level - 1]) {
    const Ref<Object>& item = level_list[level - 1];
    if (const Ref<Animator> animator = item->GetComponent<Animator>())
      animator->Play("rolelevel_up", 0, 0.0f);
    if (const Ref<RoleLevelItem> levelItem = item->GetComponent<RoleLevelItem>())
      levelItem->Run(&RoleLevelItem::StreamerAnimation);
  }
  for (int refreshed = level; refreshed <= level + 2; ++refreshed) RefreshItem(refreshed, false);
  if (const Ref<RoleControl> roster = RoleControl::Find()) roster->SetData();
  if (const Ref<RoleQualityControl> books = RoleQualityControl::Find()) books->SetData();
  RefreshCard(type);
  Values(row, type);
  UpgradeButton(row, type);
  UpdateEquip(row);
  LocateTrack(level, false);
  SetInteractable(up_button, true);
  if (next_up_isweapon) {
    if (is_up_weapon) return;
    is_up_weapon = true;
    Model(type);
    if (temp_rolemodel)
      if (const Ref<RoleModelControl> model = temp_rolemodel->GetComponent<RoleModelControl>()) {
        model->PlayAnimal(3);
        Invoke(&RoleDetails::CloseUpWeapon, model->_cahngeweapon_length);
      }
  }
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

void RoleDetails::CloseUpWeapon() { is_up_weapon = false; }

void RoleDetails::RoleUpQuality() {
  PlaySound(EffectSoundType::按钮_小);
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return;
  const RoleType type = CurrentType();
  if (const int shortage = roles->RoleRankUp(type); shortage != 0) {
    GemInadequateAnimal(shortage);
    return;
  }
  SetInteractable(upquality_button, false);
  Stop(advancing_);
  advancing_ = Run(&RoleDetails::AdvancedAnEnter);
  const Ref<RoleControl> roster = RoleControl::Find();
  if (roster && roster->FindEntry(type) && role_icon)
    if (const Ref<RoleIcon> icon = role_icon->GetComponent<RoleIcon>())
      icon->Run(&RoleIcon::UpQualityRoleIcon_An);
}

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
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return;
  const RoleType type = CurrentType();
  const RolesStruct& row = roles->GetRoleStaticData(type);
  for (size_t i = 0; i < level_list.size(); ++i) RefreshItem(static_cast<int>(i) + 1, false);
  if (const Ref<RoleControl> roster = RoleControl::Find()) roster->SetData();
  if (const Ref<RoleQualityControl> books = RoleQualityControl::Find()) books->SetData();
  RefreshCard(type);
  Values(row, type);
  UpgradeButton(row, type);
  UpdateEquip(row);
  Model(type);
  LocateTrack(1, false);
  if (const Ref<RoleModelRotate> rotate = RoleModelRotate::Find()) rotate->InitRoleRotateValue();
}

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
  if (text) text->SetFontSize(Language() == SystemLanguage::Japanese ? 30 : 40);
}

// The level track's pool and scrolling.

void RoleDetails::CloneRoleLevel() {
  if (!roledetails_level_obj || !roledetails_level_parent) return;
  const Ref<Object> item = Instantiate(roledetails_level_obj, roledetails_level_parent);
  item->SetLocalRotation(kNoRotation);
  item->SetLocalScale({1, 1, 1});
  item->SetName(fmt::format("Level_{}", obj_list.size() + 1));
  item->SetActive(false);
  obj_list.push_back(item);
}

void RoleDetails::UpdateRoleLevelPlane(int number) {
  while (static_cast<int>(obj_list.size()) < number) CloneRoleLevel();
  level_list.clear();
  for (int i = 0; i < number && i < static_cast<int>(obj_list.size()); ++i) {
    const Ref<Object>& item = obj_list[i];
    level_list.push_back(item);
    item->SetActive(true);
    if (const Ref<RoleLevelItem> level = item->GetComponent<RoleLevelItem>()) {
      level->level = i + 1;
      level->SetData(true);
    }
  }
}

void RoleDetails::LocateTrack(int level, bool is_init) {
  if (!roledetails_level_obj || !roledetails_level_parent || !roledetails_level_parent->parent())
    return;
  const Ref<RectTransform> item = roledetails_level_obj->GetComponent<RectTransform>();
  const Ref<RectTransform> view = roledetails_level_parent->parent()->GetComponent<RectTransform>();
  if (!item || !view) return;
  LevelLocation(level, static_cast<int>(level_list.size()), item->height(), view->height(),
                is_init);
}

void RoleDetails::LevelLocation(int nowlevel, int allnumber, float m_height, float allheight,
                                bool is_init) {
  if (m_height <= 0 || !roledetails_level_parent) return;
  const float v = std::ceil(allheight / m_height);
  const float half = m_height * 0.5f;
  if (const Ref<Object> view = roledetails_level_parent->parent())
    if (const Ref<ScrollView> scroll = view->GetComponent<ScrollView>()) scroll->StopMovement();
  const auto schedule = [&] {
    if (is_init) {
      Invoke(&RoleDetails::WaitMove, kTrackSnapDelay);
    } else {
      Invoke(&RoleDetails::ToMove, kTrackTweenDelay);
    }
  };
  deviation = static_cast<float>(nowlevel) * m_height + half;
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
  TweenLocalPosition(roledetails_level_parent, at, kTrackTweenSeconds).SetEase(Ease::OutExpo);
}

}  // namespace muster
