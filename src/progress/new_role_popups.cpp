/*
 * Runs two announcements, one for a new role and one for a skill equipment. Each is opened with an
 * id, fills its texts and pictures, and plays its opening clip. Both keep a flag from the opening
 * call; when it is set, closing hands over to the level track of the information page. GetNewRole
 * does so at the end of its closing clip, through HideLayerEvent, while SkillEqControl does it as
 * the clip starts.
 */
#include "progress/new_role_popups.h"

#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "progress/information_controler.h"

namespace muster {

REGISTER_COMPONENT(GetNewRole);
REGISTER_COMPONENT(SkillEqControl);

namespace {

// Roles without a case, later additions included, get the sound of 突击兵 rather than none.
EffectSoundType UnlockSound(RoleType type) {
  switch (type) {
    case RoleType::Role_MachineGun:
      return EffectSoundType::士兵合成;
    case RoleType::Role_Medic:
      return EffectSoundType::角色合成_医疗兵;
    case RoleType::Role_Sniper:
      return EffectSoundType::角色合成_狙击兵;
    case RoleType::Role_Rocketeer:
      return EffectSoundType::角色合成_火箭兵;
    case RoleType::Role_Shotgun:
      return EffectSoundType::角色合成_霰弹兵;
    case RoleType::Role_Engineer:
      return EffectSoundType::角色合成_工兵;
    case RoleType::Role_Cook:
      return EffectSoundType::角色合成_厨师;
    case RoleType::Role_Scout:
      return EffectSoundType::角色合成_侦察兵;
    case RoleType::Role_Hunter:
      return EffectSoundType::角色合成_猎人;
    case RoleType::Role_Signalman:
      return EffectSoundType::角色合成_通讯兵;
    case RoleType::Role_Ninja:
      return EffectSoundType::角色合成_忍者;
    case RoleType::Role_Player:
      return EffectSoundType::角色合成_游戏者;
    default:
      return EffectSoundType::角色合成_突击兵;
  }
}

/// After a level-reward popup, the page's level track moves on to the next level.
void HandOverToLevelTrack() {
  if (const Ref<InformationControler> page = InformationControler::Find()) {
    page->SetAniInformationData();
    page->RewardUpLevelAnim();
  }
}

constexpr float kBigGetText = 73;
constexpr float kJapaneseGetText = 65;

}  // namespace

// The new role.

void GetNewRole::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("maskButton", maskButton)("icon", icon)("unlook", unlook)("role_name", role_name);
  field("flowerPartic", flowerPartic)("anim", anim);
}

void GetNewRole::Actions(ActionList& action) {
  action("HideThisLayer", &GetNewRole::HideThisLayer);
  action("SetButtonTrue", &GetNewRole::SetButtonTrue);
  action("HideLayerEvent", &GetNewRole::HideLayerEvent);
}

void GetNewRole::Start() {
  if (!anim) anim = GetComponent<Animator>();
}

void GetNewRole::ShowThisLayer(RoleType iconId, bool levelUp) {
  PlaySound(EffectSoundType::奖励小弹窗);
  if (unlook) unlook->SetText(UiText("Unlock"));
  for (const auto& [path, key] :
       {std::pair{"Panel/Title", "NewHero"}, {"Panel/Tap", "TapToContinue"}})
    if (const Ref<Object> label = object().Find(path)) label->Require<Text>().SetText(UiText(key));
  if (role_name) role_name->SetText(UIDatamManager::GetRoleName(iconId));
  ShowParticle(flowerPartic);
  // A role without a picture of its own yet keeps the template's stand-in.
  if (icon)
    if (Asset<Sprite> picture = UIDatamManager::GetRoleIcon(iconId, 2)) icon->SetSprite(picture);
  // The mask button stays off during the unlock clip, so an early tap cannot close the popup.
  // SetButtonTrue is the one place here that turns it on again, so the clip has to call it.
  if (maskButton) maskButton->SetInteractable(false);
  showing_ = true;
  if (anim) anim->Play("UnlockNewRole");
  is_levelUp = levelUp;
  AddSound(iconId);
}

void GetNewRole::HideThisLayer() {
  // Switched off at once, so that a second tap cannot start the closing clip again. `showing_`
  // stays true until HideLayerEvent, so is_showing() also covers the closing.
  if (maskButton) maskButton->SetInteractable(false);
  PlaySound(EffectSoundType::按钮_小);
  HideParticle(flowerPartic);
  if (anim) anim->Play("Close");
}

void GetNewRole::SetButtonTrue() {
  if (maskButton) maskButton->SetInteractable(true);
}

void GetNewRole::HideLayerEvent() {
  // Cleared before the hand-over, so that page code called from it already sees this popup as
  // gone.
  showing_ = false;
  if (is_levelUp) HandOverToLevelTrack();
}

void GetNewRole::AddSound(RoleType iconId) { PlaySound(UnlockSound(iconId)); }

// The skill equipment.

void SkillEqControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("eq_name_text", eq_name_text)("tip_text", tip_text);
  field("skill_describe_text", skill_describe_text)("role_icon", role_icon)("eq_icon", eq_icon);
  field("sure_button", sure_button)("anim", anim);
}

void SkillEqControl::Actions(ActionList& action) {
  action("CloseSkillEqPlane", &SkillEqControl::CloseSkillEqPlane);
}

void SkillEqControl::Start() {
  if (!anim) anim = GetComponent<Animator>();
  if (sure_button) ToolControler::AddTriggersListener(*sure_button, true, true);
}

void SkillEqControl::OpenSkillEqPlane(int skill_eq_id, bool _uplevel_animal) {
  // The answer is kept in `is_skill_eq`, and any other equipment returns before a sound or clip
  // starts, leaving the last id and flag as they were.
  is_skill_eq = ReadRolesData::Instance().GetIsSkillEq(skill_eq_id);
  if (!is_skill_eq) return;
  // Must be set before SetData, which takes no id and reads this field.
  _eq_id = skill_eq_id;
  is_uplevel_animal = _uplevel_animal;
  PlaySound(EffectSoundType::获得技能装备);
  GetText();
  SetData();
  if (anim) anim->Play("OpenSkillEq");
}

void SkillEqControl::CloseSkillEqPlane() {
  PlaySound(EffectSoundType::按钮_小);
  if (anim) anim->Play("CloseSkillEq");
  if (is_uplevel_animal) HandOverToLevelTrack();
}

void SkillEqControl::GetText() {
  if (!sure_button) return;
  const Ref<Object> label = sure_button->Find("领取文本");
  if (!label) return;
  Text& text = label->Require<Text>();
  text.SetText(UiText("Get"));
  if (const Ref<Object> ribbon = object().Find("Panel/Window/Ribbon/Title"))
    ribbon->Require<Text>().SetText(UiText("NewSkillGear"));
  // The listed languages get 73 and Japanese 65; any other keeps whatever size the label has.
  switch (ReadTextConfig::Instance().language()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::English:
    case SystemLanguage::Korean:
      text.SetFontSize(kBigGetText);
      break;
    case SystemLanguage::Japanese:
      text.SetFontSize(kJapaneseGetText);
      break;
    default:
      break;
  }
}

void SkillEqControl::SetData() {
  const RoleEqStruct* row = ReadRoleEqData::Instance().RoleEqDataList.Find(_eq_id);
  if (!row) return;
  // The wearer comes from the table, not from the caller, and picks the role picture in SetEqIcon.
  // An id without a row leaves names and pictures unchanged.
  _role_type = row->Role_Type;
  SetEqName(_eq_id, _role_type);
  SetEqIcon(_eq_id, _role_type);
}

std::string SkillEqControl::TipOf(const std::string& description) {
  // Cuts at the narrow colon, then at the wide one, so the earlier of the two wins: "A：B:C"
  // becomes "A：B" and then "A". Without a colon, find gives npos and substr keeps the whole text.
  std::string tip = description.substr(0, description.find(':'));
  return tip.substr(0, tip.find("："));
}

void SkillEqControl::SetEqName(int _id, RoleType /*_type*/) {
  const ReadTextConfig& texts = ReadTextConfig::Instance();
  // All three texts are keyed by the equipment id, the skill's too: id 12 reads 装备12名称, 装备12描述 and
  // 技能12描述.
  if (eq_name_text) eq_name_text->SetText(texts.GetText("装备名", fmt::format("装备{}名称", _id)));
  const std::string description = texts.GetText("装备描述", fmt::format("装备{}描述", _id));
  if (tip_text) tip_text->SetText(TipOf(description));
  if (skill_describe_text)
    skill_describe_text->SetText(texts.GetText("技能描述", fmt::format("技能{}描述", _id)));
}

void SkillEqControl::SetEqIcon(int _id, RoleType _type) {
  // A picture that fails to load leaves the sprite that is already there, and so does a missing
  // role picture below.
  if (eq_icon)
    if (Asset<Sprite> picture = TryLoad<Sprite>(fmt::format("UI/RoleEquipIcon/{}", _id)))
      eq_icon->SetSprite(picture);
  if (role_icon)
    if (Asset<Sprite> picture = UIDatamManager::GetRoleIcon(_type, 2))
      role_icon->SetSprite(picture);
}

}  // namespace muster
