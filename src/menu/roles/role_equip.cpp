/*
 * Shows one piece of equipment in a slot and opens a panel with its details when the slot is
 * touched. SetData has to come first: it stores the ID, lock state, level and skill flag that the
 * touch and paint methods read later. TouchEqEnter picks one of two panels by the skill flag and
 * keeps it in Temp_Now_Plane, and UpdataPlaneData fills it with one row per level. The numbers
 * come from RolesDataManage and the words from the text tables. TouchEqExit hides the panel and
 * ends the running routines.
 */
#include "menu/roles/role_equip.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/tables/sub_records.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "menu/roles/role_control.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleEquip);

namespace {

// Both panels are searched with this path, so their level rows must sit at the same place in each.
constexpr std::string_view kRows = "加成属性父级/Viewport/Content";
constexpr float kShineTick = 0.016f;
// One arrow position for each touch index from 1 to 3, read at index minus one.
constexpr std::array<float, 3> kArrowX{-138, 0, 121};

// Gives an empty reference both when the path is not found and when the object there has no Image,
// so callers need a single test.
Ref<Image> ImageAt(const Object& parent, std::string_view path) {
  const Ref<Object> found = parent.Find(path);
  return found ? found->GetComponent<Image>() : Ref<Image>{};
}

/// The float in its shortest text, at most seven significant digits.
std::string Plain(float v) { return fmt::format("{:.7g}", v); }

// 4.2 becomes "5", while 4 stays "4".
std::string RoundedUp(float v) { return fmt::format("{}", static_cast<int64_t>(std::ceil(v))); }

// For these roles GetSkillNumberStr writes "+1" for a Number gain, whatever number the table
// holds.
bool CountsOne(RoleType type) {
  return type == RoleType::Role_Rocketeer || type == RoleType::Role_Engineer ||
         type == RoleType::Role_Signalman;
}

RoleType CurrentType() {
  const Ref<RoleControl> roster = RoleControl::Find();
  return roster ? roster->Now_Role_Type : RoleType::Role_MachineGun;
}

SystemLanguage Language() { return ReadTextConfig::Instance().language(); }

}  // namespace

void RoleEquip::Fields(FieldList& field) {
  UIBase::Fields(field);
  field("equipDetails_Plane", equipDetails_Plane)("equip_Image", equip_Image);
  field("equip_level_text", equip_level_text)("equip_closebutton", equip_closebutton);
  field("Skill_Equip_Plane", Skill_Equip_Plane)("UnSkill_Equip_Plane", UnSkill_Equip_Plane);
  field("red_point", red_point)("hp_sprite", hp_sprite)("hit_sprite", hit_sprite);
  field("addhp_sprite", addhp_sprite);
}

void RoleEquip::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("TouchEqEnter", &RoleEquip::TouchEqEnter);
  action("TouchEqExit", &RoleEquip::TouchEqExit);
}

void RoleEquip::Start() {
  layerType = LayerType::Scale;
  thisLayer = equipDetails_Plane;
}

// Runs again whenever the slot is refreshed, possibly for another piece, so each visible state is
// set for both the locked and the unlocked case.
void RoleEquip::SetData(bool m_unlock, int m_ID) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  equip_ID = m_ID;
  is_Unlock = m_unlock;
  // A locked piece gets level 0. PaintRow compares rows from 1 upwards with it, so none of them is
  // painted as reached.
  equip_Level = m_unlock && roles ? roles->GetEqLevel(m_ID) : 0;
  if (equip_level_text)
    equip_level_text->SetText(m_unlock ? fmt::format("LV{}", equip_Level) : std::string("LV?"));
  const std::vector<int> unseen = profile ? profile->_save_data._no_see_eq : std::vector<int>{};
  // A piece counts as new only if it is unlocked as well as listed as unseen, so a locked piece
  // never shows the red point.
  is_new_eq = m_unlock && std::find(unseen.begin(), unseen.end(), m_ID) != unseen.end();
  if (equip_Image)
    equip_Image->SetSprite(TryLoad<Sprite>(fmt::format("UI/RoleEquipIcon/{}", m_ID)));
  is_skill_equip = ReadRolesData::Instance().GetIsSkillEq(m_ID);
  // The press effect is given once per slot, although SetData runs many times.
  if (!is_frist) {
    ButtonLight::Give(object(), ButtonDown::Scale);
    is_frist = true;
  }
  if (equip_Image) {
    Material& material = equip_Image->OwnMaterial();
    // An unlocked icon gets 0 and full opacity, a locked one gets 1 and half opacity.
    material.SetFloat("_BlackOrWhite", m_unlock ? 0.0f : 1.0f);
    material.SetFloat("_Translucent", m_unlock ? 1.0f : 0.5f);
  }
  if (red_point) red_point->SetActive(is_new_eq);
}

// Opens the panel for a locked piece too. _index is the position of the touched slot, counted from
// 1, and serves only to place the arrow.
void RoleEquip::TouchEqEnter(int _index) {
  PlaySound(EffectSoundType::按钮_小);
  if (equipDetails_Plane) equipDetails_Plane->SetActive(true);
  if (equip_closebutton) equip_closebutton->SetActive(true);
  // Both panels are hidden before one is shown, since the other kind may have been left active by
  // an earlier touch.
  if (Skill_Equip_Plane) Skill_Equip_Plane->SetActive(false);
  if (UnSkill_Equip_Plane) UnSkill_Equip_Plane->SetActive(false);
  Temp_Now_Plane = is_skill_equip ? Skill_Equip_Plane : UnSkill_Equip_Plane;
  if (Temp_Now_Plane) Temp_Now_Plane->SetActive(true);
  UpdataPlaneData();
  // Each panel has its own arrow, so it is looked up in the panel just chosen.
  if (Temp_Now_Plane) equipDetails_Arrow = Temp_Now_Plane->Find("箭头图标");
  // Index 1 puts the arrow at -138, 2 at 0 and 3 at 121. Another index leaves it where it was, and
  // the test keeps kArrowX from being read out of range.
  if (equipDetails_Arrow && _index >= 1 && _index <= 3) {
    const Vec3 at = equipDetails_Arrow->local_position();
    equipDetails_Arrow->SetLocalPosition({kArrowX[_index - 1], at.y, 0});
  }
  OpenLayer();
  // Opening the panel counts as seeing the piece: its ID is passed to the player's unseen list
  // with false. Clearing the flag here keeps the next touch from repeating that.
  if (is_new_eq) {
    if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
      profile->ChangeNoSeeEqList(equip_ID, false);
    is_new_eq = false;
    if (red_point) red_point->SetActive(false);
  }
}

void RoleEquip::TouchEqExit() {
  // The panel of a piece the role lacks opens like any other, so it closes like any other too.
  PlaySound(EffectSoundType::按钮_小);
  if (equipDetails_Plane) equipDetails_Plane->SetActive(false);
  if (equip_closebutton) equip_closebutton->SetActive(false);
  // Stops the icon's shine if the panel is closed before it has finished.
  StopAllRoutines();
  CloseLayer();
}

void RoleEquip::UpdataPlaneData() {
  // The two fill methods below use Temp_Now_Plane without a test of their own and rely on this
  // one.
  if (!Temp_Now_Plane) return;
  if (const Ref<Text> name = TextAt(*Temp_Now_Plane, "装备名")) {
    name->SetText(
        ReadTextConfig::Instance().GetText("装备名", fmt::format("装备{}名称", equip_ID)));
    name->SetFontSize(IsChineseLanguage(Language()) ? 32 : 38);
  }
  if (is_skill_equip) {
    UpdataSkillEqPlaneUI();
  } else {
    UpdataEqPlaneUI();
  }
}

// Rows up to the current level get the reached colours. At level 3, rows 1 to 3 are bright and row
// 4 onwards is dim. withCaption is set for the skill panel, whose rows also carry an attribute
// name.
void RoleEquip::PaintRow(Object& row, int rowLevel, bool withCaption) {
  const bool reached = rowLevel <= equip_Level;
  const Color back = UIDatamManager::TurnColor(reached ? "#FEBC41" : "#CC770A");
  const Color levelColor = UIDatamManager::TurnColor(reached ? "#B9570C" : "#FEA128");
  const Color valueColor = UIDatamManager::TurnColor(reached ? "#F44F17" : "#FEA128");
  if (const Ref<Image> image = ImageAt(row, "背景")) image->SetColor(back);
  if (const Ref<Text> text = TextAt(row, "等级")) text->SetColor(levelColor);
  if (const Ref<Image> image = ImageAt(row, "图标")) image->SetColor(valueColor);
  if (const Ref<Text> text = TextAt(row, "数量")) text->SetColor(valueColor);
  if (withCaption)
    if (const Ref<Text> text = TextAt(row, "属性名")) text->SetColor(valueColor);
}

void RoleEquip::UpdataEqPlaneUI() {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const Ref<Object> rows = Temp_Now_Plane->Find(kRows);
  if (!roles || !rows) return;
  for (int i = 0; i < rows->child_count(); ++i) {
    const std::vector<int> bonus = roles->GetAddEqScale(equip_ID, i + 1);
    // The panel needs exactly kEqAmount rows and a pair of kind and percent for each level. If
    // either is wrong the method logs and stops, and the remaining rows keep their earlier
    // contents.
    if (rows->child_count() != kEqAmount || bonus.size() < 2) {
      LogError("ZhuangBeiShuJuCuoWu");
      return;
    }
    Object& row = *rows->child(i);
    if (const Ref<Text> text = TextAt(row, "等级")) text->SetText(fmt::format("LV{}", i + 1));
    if (const Ref<Image> icon = ImageAt(row, "图标")) {
      // The kind picks the icon: HP, treatment, and the attack icon for the rest. The percent
      // follows as text, so 10 becomes "+10%".
      if (bonus[0] == ToInt(EqAddType::HP)) {
        icon->SetSprite(hp_sprite);
      } else if (bonus[0] == ToInt(EqAddType::TREATMENT_NUMBER)) {
        icon->SetSprite(addhp_sprite);
      } else {
        icon->SetSprite(hit_sprite);
      }
    }
    if (const Ref<Text> text = TextAt(row, "数量")) text->SetText(fmt::format("+{}%", bonus[1]));
    PaintRow(row, i + 1, false);
  }
}

// Fills three parts: the description, the totals at the current level, and the gain each level
// brings. The skill data is looked up by the roster's current role, not by the piece's ID.
void RoleEquip::UpdataSkillEqPlaneUI() {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return;
  const RoleType type = CurrentType();
  const ReadTextConfig& texts = ReadTextConfig::Instance();
  if (const Ref<Text> text = TextAt(*Temp_Now_Plane, "技能描述")) {
    text->SetText("<color=#EF530D>" + UiText("RoleEqSKill") + ":</color>" +
                  texts.GetText("技能描述", fmt::format("技能{}描述", equip_ID)));
    const SystemLanguage language = Language();
    text->SetFontSize(language == SystemLanguage::French ||
                              language == SystemLanguage::Portuguese ||
                              language == SystemLanguage::Russian
                          ? 17
                          : 22);
  }
  if (const Ref<Object> bases = Temp_Now_Plane->Find("基础属性")) {
    const std::vector<EqSkillData> base = roles->GetEqSkillByRole(type, equip_Level);
    // Values beyond the number of lines are logged and not shown, because the loop runs over the
    // lines. Lines without a value are hidden.
    if (bases->child_count() < static_cast<int>(base.size())) LogError("技能基础数据错误");
    for (int i = 0; i < bases->child_count(); ++i) {
      const Ref<Object> line = bases->child(i);
      const bool shown = i < static_cast<int>(base.size());
      line->SetActive(shown);
      if (!shown || line->child_count() == 0) continue;
      if (const Ref<Text> text = line->child(0)->GetComponent<Text>())
        text->SetText(GetSkillStr(base[i]._type, type) + GetSkillNumberStr2(base[i]));
    }
  }
  if (const Ref<Object> rows = Temp_Now_Plane->Find(kRows)) {
    for (int i = 0; i < rows->child_count(); ++i) {
      Object& row = *rows->child(i);
      // Row i describes level i + 1. Only the first gain of a level is shown, even if the list
      // holds more.
      const std::vector<EqSkillData> gains = roles->GetEqSkillByLevel(type, i + 1);
      if (const Ref<Text> text = TextAt(row, "等级")) text->SetText(fmt::format("LV{}", i + 1));
      // A level that brings no gain shows its level alone.
      const Ref<Text> amount = TextAt(row, "数量");
      const Ref<Text> caption = TextAt(row, "属性名");
      if (amount)
        amount->SetText(gains.empty() ? std::string() : GetSkillNumberStr(gains[0], type));
      if (caption)
        caption->SetText(gains.empty() ? std::string() : GetSkillStr(gains[0]._type, type));
      PaintRow(row, i + 1, true);
    }
  }
  if (const Ref<Object> frame = Temp_Now_Plane->Find("技能装备图标底图")) {
    if (const Ref<Image> icon = ImageAt(*frame, "技能装备图标"))
      icon->SetSprite(UIDatamManager::GetSkillEqIcon(equip_ID));
    // Starts from nothing, grows to 1.1 in 0.25 seconds and settles at 1 in another 0.1, so each
    // opening replays the pop.
    frame->SetLocalScale({0, 0, 0});
    Sequence(this)
        .Append(TweenScale(frame, Vec3{1.1f, 1.1f, 1}, 0.25f).SetEase(Ease::InQuad))
        .Append(TweenScale(frame, Vec3{1, 1, 1}, 0.1f).SetEase(Ease::InQuad));
    if (const Ref<Object> icon = frame->Find("技能装备图标"))
      Run(&RoleEquip::SkillEqStreamerAnimation, icon);
  }
}

// The caption for Number depends on the role, because the thing counted differs: the rocketeer and
// the signalman share one text, the engineer and Role_Player have their own. For other roles it
// logs and returns an error text, which then appears in the panel.
std::string RoleEquip::GetSkillStr(EqSkill_Type kind, RoleType type) {
  switch (kind) {
    case EqSkill_Type::Attack:
      return UiText("Attack");
    case EqSkill_Type::Defense:
      return UiText("Defense");
    case EqSkill_Type::Time:
      return UiText("SkillTime");
    case EqSkill_Type::Rate:
      return UiText("Rate");
    case EqSkill_Type::Range:
      return UiText("Range");
    case EqSkill_Type::Speed:
      return UiText("Speed");
    case EqSkill_Type::CD:
      return UiText("CD");
    case EqSkill_Type::Shield:
      return UiText("Shield");
    case EqSkill_Type::Number:
      if (type == RoleType::Role_Rocketeer || type == RoleType::Role_Signalman)
        return UiText("Number10");
      if (type == RoleType::Role_Engineer) return UiText("Number6");
      if (type == RoleType::Role_Player) return UiText("Number12");
      LogError("技能等级文本类型错误");
      return "文本错误";
    default:
      return "文本错误";
  }
}

// Writes the gain of one level. A cooldown gain is a reduction and gets a minus, so 0.5 gives
// "-0.5s", while the same number for Time gives "+0.5s".
std::string RoleEquip::GetSkillNumberStr(const EqSkillData& gain, RoleType type) {
  const std::string v = Plain(gain._number);
  switch (gain._type) {
    case EqSkill_Type::Attack:
    case EqSkill_Type::Defense:
    case EqSkill_Type::Rate:
    case EqSkill_Type::Speed:
    case EqSkill_Type::Shield:
      return "+" + v + "%";
    case EqSkill_Type::Time:
      return "+" + v + "s";
    case EqSkill_Type::Range:
      return "+" + v;
    case EqSkill_Type::CD:
      return "-" + v + "s";
    case EqSkill_Type::Number:
      return CountsOne(type) ? std::string("+1") : "+" + v;
    default:
      return "文本错误";
  }
}

// Writes the value at the current level rather than a gain. Durations, cooldowns and counts are
// rounded up and have no sign: a cooldown of 7.2 reads "8s". Percentages and range keep the form
// used for gains.
std::string RoleEquip::GetSkillNumberStr2(const EqSkillData& base) {
  const std::string v = Plain(base._number);
  switch (base._type) {
    case EqSkill_Type::Attack:
    case EqSkill_Type::Defense:
    case EqSkill_Type::Rate:
    case EqSkill_Type::Speed:
    case EqSkill_Type::Shield:
      return "+" + v + "%";
    case EqSkill_Type::Time:
    case EqSkill_Type::CD:
      return RoundedUp(base._number) + "s";
    case EqSkill_Type::Range:
      return "+" + v;
    case EqSkill_Type::Number:
      return RoundedUp(base._number);
    default:
      return "文本错误";
  }
}

// Drives the material's _X from 1 to below -1, faster with each step. The first step takes off
// 0.0125 squared, about 0.00016, and step n takes off n squared times as much. The sum passes 2 at
// step 34, so the sweep's waits add up to about 0.54 seconds.
Routine RoleEquip::SkillEqStreamerAnimation(Ref<Object> icon) {
  const Ref<Image> image = icon ? icon->GetComponent<Image>() : Ref<Image>{};
  if (!image) co_return;
  image->OwnMaterial().SetFloat("_X", 1);
  float t = 1;
  float d = 0;
  co_await Seconds(0.08f);
  while (t > -1) {
    d += 0.025f;
    t -= (d * 0.5f) * (d * 0.5f);
    // Tested again here because a wait lies between this use and the check at the start.
    if (image) image->OwnMaterial().SetFloat("_X", t);
    co_await Seconds(kShineTick);
  }
  co_await Seconds(kShineTick);
}

}  // namespace muster
