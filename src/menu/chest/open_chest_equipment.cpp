/*
 * Fills and runs the pages of the equipment chest, which share `equpId` and `equipLevel`.
 * SetUpEquipment stores both, fills the first page and picks the background's next action; from
 * level 2 on it also calls FillLevelUpPage, which keeps the old and new percentages.
 * OnEquipBgByNewLevelUp lays out the level-up page and blocks the background, and NewEquipEvent
 * then counts the bonus or skill figure up and releases the background again.
 */
#include <fmt/format.h>

#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/chest/chest_rules.h"
#include "menu/chest/open_chest_layer.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

// The equipment chest's pages: the piece and its bonus, the skill it strengthens, and the
// level-up that counts its bonus from the old level to the new one.
namespace muster {

namespace {

constexpr Vec2 kPlaceholderAt{2, 2};
constexpr Vec2 kPlaceholderSize{150, 150};
constexpr Color kBonusIconColour = Color::Bytes(247, 197, 68);
constexpr Color kEquipmentDescribe = Color::Bytes(108, 207, 41);
constexpr Color kEquipmentBackground = Color::Bytes(135, 45, 11);
constexpr Vec2 kOutlineDistance{1.2f, 1.2f};
constexpr float kCountSeconds = 0.5f;
// How close to its target a counted skill stat must be to show the final text; see NewEquipEvent.
constexpr float kReachedMargin = 0.03f;
constexpr float kChineseLineSpacing = 1.2f;
constexpr float kLineSpacing = 1.1f;
constexpr int kRoleIconStyle = 2;
constexpr int kRoleLayer = 1;
constexpr int kHealthBonus = 1;
constexpr int kHealingBonus = 11;

void SetBar(const Ref<Image>& bar, double percent) {
  if (!bar) return;
  if (const Ref<RectTransform> rect = bar->GetComponent<RectTransform>())
    rect->SetSize({chest_rules::BonusBarWidth(percent), chest_rules::kBonusBarHeight});
}

std::string EquipmentName(int64_t id) {
  return ReadTextConfig::Instance().GetText("装备名", fmt::format("装备{}名称", id));
}

// Entry 0 is the kind of bonus, as BonusIcon takes it, and entry 1 its percentage. Callers index
// both without a check, so the fallback has two zeros as well; it covers level 0, which
// FillLevelUpPage would ask for as the level before 1.
std::vector<int> Bonus(int64_t id, int level) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles || level < 1) return {0, 0};
  return roles->GetAddEqScale(static_cast<int>(id), level);
}

}  // namespace

Asset<Sprite> OpenChestLayer::GetEquipImage(int64_t m_ID) {
  return TryLoad<Sprite>(fmt::format("UI/RoleEquipIcon/{}", m_ID));
}

// Health and healing have their own icons; any other kind, including the 0 of a missing bonus,
// gets the damage icon.
Asset<Sprite> OpenChestLayer::BonusIcon(int addType) const {
  if (addType == kHealthBonus) return TryLoad<Sprite>("UI/公用/属性_生命_通用");
  if (addType == kHealingBonus) return TryLoad<Sprite>("UI/公用/治疗量");
  return TryLoad<Sprite>("UI/公用/属性_伤害_通用");
}

bool OpenChestLayer::IsSkillEquipment() const {
  return ReadRolesData::Instance().GetIsSkillEq(static_cast<int>(equpId));
}

// Only the first stat of the list is used, taken at the piece's present level. Nothing comes back
// without a profile or when the list is empty, and both callers treat that as a skill without a
// figure.
std::optional<EqSkillData> OpenChestLayer::FirstSkillStat() const {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return std::nullopt;
  const RoleEqStruct& piece = ReadRoleEqData::Instance().GetDataByID(static_cast<int>(equpId));
  const std::vector<EqSkillData> stats =
      roles->GetEqSkillByLevel(piece.Role_Type, roles->GetEqLevel(static_cast<int>(equpId)));
  if (stats.empty()) return std::nullopt;
  return stats.front();
}

// The order matters: IsSkillEquipment and FillLevelUpPage read the members `equpId` and
// `equipLevel`, not the parameter, so both are set first.
void OpenChestLayer::SetUpEquipment(int64_t id) {
  equpId = id;
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  // The pages treat this as the level after the opening: 1 means a new piece, and from 2 on the
  // level before it is shown as the old one.
  equipLevel = roles ? roles->GetEqLevel(static_cast<int>(id)) : 0;
  SetText(goldDimondNumber, "25%");
  if (icon) {
    icon->SetSprite(dimondSprit);
    if (const Ref<RectTransform> rect = icon->GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(kPlaceholderAt);
      rect->SetSize(kPlaceholderSize);
    }
  }
  const std::vector<int> bonus = Bonus(id, equipLevel);
  if (goldDimondIma) {
    goldDimondIma->SetSprite(BonusIcon(bonus[0]));
    goldDimondIma->SetColor(kBonusIconColour);
    // The outline is added once and found again later. It has to be enabled each time, because the
    // card chest's opening switches it off on the same image.
    Ref<Outline> outline = goldDimondIma->GetComponent<Outline>();
    if (!outline) {
      outline = goldDimondIma->object().AddComponent<Outline>();
      outline->SetColor(kBlack);
      outline->SetDistance(kOutlineDistance);
    }
    outline->SetEnabled(true);
  }
  rewardNumber = bonus[1];
  SetText(nameText, EquipmentName(id));
  SetText(describText, chest_rules::DescriptionBeforeColon(ReadTextConfig::Instance().GetText(
                           "装备描述", fmt::format("装备{}描述", id))));
  if (equipDes) {
    equipDes->SetText(
        ReadTextConfig::Instance().GetText("技能描述", fmt::format("技能{}描述", id)));
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    // Chinese text gets the wider line spacing; without a profile the language is unknown and the
    // narrower one is used.
    const bool chinese = profile && IsChineseLanguage(profile->_save_data.systemLanguage);
    equipDes->SetLineSpacing(chinese ? kChineseLineSpacing : kLineSpacing);
  }
  if (describText) describText->SetColor(kEquipmentDescribe);
  // Only the colour is replaced; the background keeps its present alpha, so a fade is not
  // disturbed.
  if (BgButton)
    if (const Ref<Image> background = BgButton->GetComponent<Image>())
      background->SetColor(Color(kEquipmentBackground.r, kEquipmentBackground.g,
                                 kEquipmentBackground.b, background->color().a));
  if (chestIcon) chestIcon->SetSprite(TryLoad<Sprite>("UI/公用/宝箱/4001"));
  const bool skill = IsSkillEquipment();
  if (equipLevel >= 2) FillLevelUpPage();
  // A skill piece goes to its skill page first at whatever level, and OnEquipBg decides there
  // about the level-up page. Other pieces skip that step.
  if (skill) {
    if (equipImage) equipImage->SetSprite(UIDatamManager::GetSkillEqIcon(static_cast<int>(id)));
    SetBackground(Background::SkillPage);
  } else {
    SetBackground(equipLevel >= 2 ? Background::LevelUpPage : Background::Close);
  }
}

// Needs a level of at least 2 to make sense, since it shows the step from `equipLevel - 1` to
// `equipLevel`. SetUpEquipment calls it only then.
void OpenChestLayer::FillLevelUpPage() {
  const RoleEqStruct& piece = ReadRoleEqData::Instance().GetDataByID(static_cast<int>(equpId));
  if (IsSkillEquipment() && equipImage)
    equipImage->SetSprite(UIDatamManager::GetSkillEqIcon(static_cast<int>(equpId)));
  SetText(equipLevelUpText, fmt::format("Lv{}", equipLevel - 1));
  if (upLayerRoleIcon)
    upLayerRoleIcon->SetSprite(UIDatamManager::GetRoleIcon(piece.Role_Type, kRoleIconStyle));
  SetText(upLayerLevelText, fmt::format("LV {}", equipLevel));
  for (const Ref<Image>& image : {upLayerEquipImage, upLayerEquipImageAnim})
    if (image) image->SetSprite(GetEquipImage(equpId));
  const std::vector<int> before = Bonus(equpId, equipLevel - 1);
  const std::vector<int> after = Bonus(equpId, equipLevel);
  if (upLayerEquipAddImage) upLayerEquipAddImage->SetSprite(BonusIcon(after[0]));
  SetText(upLayerEquipAddText, fmt::format("+{}%", before[1]));
  // Kept for NewEquipEvent, which counts from one to the other. With 10 percent before and 15
  // after, the page opens at "+10%" with the bar to match, and the count ends at "+15%".
  upLayerAddTextOrige = before[1];
  upLayerAddTextNow = after[1];
  SetBar(upLayerEquipAddProgress, before[1]);
  SetText(upLayerLevelUpText, UiText("LevelUp"));
  SetText(upLayerEquipName, EquipmentName(equpId));
  SetText(upLayerComfirmText, UiText("comfirm"));
}

void OpenChestLayer::SetEquipLevelText() {
  SetText(equipLevelUpText, fmt::format("Lv{}", equipLevel));
  ShowParticle(equipLevelUpPartic);
}

// Shows the skill page and reads the level anew; without a profile the stored level stays. Below
// level 2 there is no step to show, so the next tap closes.
void OpenChestLayer::OnEquipBg() {
  PlaySound(EffectSoundType::获得技能装备);
  SetShown(equipNode, true);
  PlayMain("OpenEquip");
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  equipLevel = roles ? roles->GetEqLevel(static_cast<int>(equpId)) : equipLevel;
  SetBackground(equipLevel < 2 ? Background::Close : Background::LevelUpPage);
}

// Swaps between two sets of parts, one for a percentage bonus and one for a skill, so each is
// shown or hidden explicitly and nothing is left over from an earlier piece.
void OpenChestLayer::OnEquipBgByNewLevelUp() {
  PlayMain("OpenEuipLevelUpNew");
  const bool skill = IsSkillEquipment();
  SetShown(upLayerEquipAddObj, !skill);
  SetShown(upLayerEquipImage, !skill);
  SetShown(upLayerEquipImageAnim, !skill);
  SetShown(upLayerEquipSkillAddObj, skill);
  SetShown(upLayerEquipSkillIcon, skill);
  SetShown(upLayerEquipSkillIconAnim, skill);
  if (skill) {
    if (upLayerEquipSkillIcon)
      upLayerEquipSkillIcon->SetSprite(UIDatamManager::GetSkillEqIcon(static_cast<int>(equpId)));
    // A skill whose stats do not change between the two levels shows an empty line.
    if (const std::optional<EqSkillData> stat = FirstSkillStat()) {
      const int role = static_cast<int>(
          ReadRoleEqData::Instance().GetDataByID(static_cast<int>(equpId)).Role_Type);
      const chest_rules::SkillStatLabel label = chest_rules::LabelOfSkillStat(stat->_type, role);
      // The zero is written in the same form that NewEquipEvent counts in, with two blanks, the
      // sign and the unit, so the line does not jump when the count starts. A cooldown reads "-0",
      // as it gets shorter.
      SetText(upLayerEquipSkillAddObj,
              UiText(label.key) + (stat->_type == EqSkill_Type::CD ? "  -0" : "  +0") + label.unit);
    } else {
      SetText(upLayerEquipSkillAddObj, "");
    }
    // Replaces the piece's name that FillLevelUpPage has put there, so it has to come after that
    // call.
    SetText(upLayerEquipName, UiText("RoleEqSKill"));
  }
  if (anim) anim->Play("Role", kRoleLayer, 0.0f);
  PlaySound(EffectSoundType::挖掘掉落3);
  SetBackground(Background::Close);
  // The close action is set already but cannot be used until NewEquipEvent enables the background,
  // so each path through that method must do so.
  SetBackgroundInteractable(false);
}

// Counts the figure on the level-up page for half a second: a decimal stat for a skill piece, a
// whole percentage with its bar for the others.
void OpenChestLayer::NewEquipEvent() {
  if (IsSkillEquipment()) {
    const std::optional<EqSkillData> stat = FirstSkillStat();
    if (!stat) {
      // Nothing to count: the page can be left at once.
      SetBackgroundInteractable(true);
      return;
    }
    const int role = static_cast<int>(
        ReadRoleEqData::Instance().GetDataByID(static_cast<int>(equpId)).Role_Type);
    const chest_rules::SkillStatLabel label = chest_rules::LabelOfSkillStat(stat->_type, role);
    // Built once and captured by value, since the callback runs after this method has returned.
    const std::string head = UiText(label.key) + "  " + label.sign;
    const float target = stat->_number;
    TweenFloat(this, 0, target, kCountSeconds, [this, head, label, target](float value) {
      // While counting, the figure is cut to four characters so that its width stays steady; near
      // the end the full value replaces it. For a target of 12.25 that happens from about 12.22
      // on, and the background opens at the same moment.
      if (value >= target - kReachedMargin) {
        SetBackgroundInteractable(true);
        SetText(upLayerEquipSkillAddObj, head + chest_rules::FullStat(target) + label.unit);
      } else {
        SetText(upLayerEquipSkillAddObj, head + chest_rules::CountedStat(value) + label.unit);
      }
    });
    return;
  }
  SetShown(upLayerEquipAddObj, true);
  SetShown(upLayerEquipSkillAddObj, false);
  TweenInt(this, upLayerAddTextOrige, upLayerAddTextNow, kCountSeconds, [this](int value) {
    SetText(upLayerEquipAddText, fmt::format("+{}%", value));
    SetBar(upLayerEquipAddProgress, value);
  }).OnComplete(this, [this] {
    // Writes the stored final percentage once more, so the text ends on it whatever the last
    // counted step was.
    SetText(upLayerEquipAddText, fmt::format("+{}%", upLayerAddTextNow));
    SetBackgroundInteractable(true);
  });
}

}  // namespace muster
