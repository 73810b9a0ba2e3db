/*
 * Shows the strengths a guard tower gains in two ways. ShowPropertyText floats a copy of a
 * template with the new value and then passes the same value to ShowBuff, which folds it into the
 * badge of that kind or makes a new one. IsMultiplier decides for both whether a value is a
 * factor, shown as a percentage, or an amount to add. The floating copies share one canvas group,
 * so a change of its alpha shows on all of them.
 */
#include "battle/flow/hud/guard_property_text.h"

#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(GuardPropertyText);
REGISTER_COMPONENT(Buff);

namespace {

constexpr std::string_view kGreen = "<color=#3AFD57>";
constexpr std::string_view kEnd = "</color>";

// Relies on the enum's order: the kinds up to HpMax multiply and those after it add. A new kind
// placed before HpMax would become a multiplier. TowerStrengthValueText lists the same split by
// name and has to agree.
bool IsMultiplier(DefenseStaticHelper::EnumTowerStrength kind) {
  return static_cast<int>(kind) <= static_cast<int>(DefenseStaticHelper::EnumTowerStrength::HpMax);
}

}  // namespace

std::string_view TowerStrengthIconName(DefenseStaticHelper::EnumTowerStrength kind) {
  using Kind = DefenseStaticHelper::EnumTowerStrength;
  switch (kind) {
    case Kind::ValueAttack:
      return "attack";
    case Kind::SpeedAttack:
      return "attackSpeed";
    case Kind::HpMax:
      return "life";
    case Kind::ScopeAttack:
      return "attackDis";
    case Kind::NumberAttack:
      return "attackNum";
  }
  return "";
}

void GuardPropertyText::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("propertyText", propertyText)("canvasGroup", canvasGroup)("buff", buff);
  field("buffPraent", buffPraent);
}

// Without the template or the canvas group it returns at once, and the badge gets no update
// either.
void GuardPropertyText::ShowPropertyText(EnumTowerStrength kind, float num) {
  if (!propertyText || !canvasGroup) return;
  // Hidden before the copy is made, so the copy does not flash up ahead of its animation.
  canvasGroup->SetAlpha(0);
  const Ref<Object> copy = Instantiate(propertyText, Ref<Object>(&canvasGroup->object()));
  copy->SetActive(true);
  const std::string_view icon = TowerStrengthIconName(kind);
  if (!icon.empty()) {
    if (const Ref<Image> image =
            copy->Find("icon") ? copy->Find("icon")->GetComponent<Image>() : Ref<Image>()) {
      image->LoadSprite(fmt::format("UI/Defense/{}", icon));
    }
    // A factor of 1.5 is passed on as 150 and reads as a percentage after an x; an added amount is
    // printed as it is, after a plus.
    std::string text =
        IsMultiplier(kind)
            ? fmt::format("{}x{}%{}", kGreen, ToolControler::UnitConversion(num * 100), kEnd)
            : fmt::format("{}+{}{}", kGreen, num, kEnd);
    if (const Ref<Object> label = copy->Find("文本")) label->Require<Text>().SetText(text);
  }
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalScale(1);
  // The scale has to be set by now, because StartAnima takes it as the size to settle to.
  StartAnima(copy);
  ShowBuff(kind, num);
}

// Reads the copy's scale before enlarging it, as that is the size the later tween returns to.
void GuardPropertyText::StartAnima(Ref<Object> text) {
  constexpr float kStartScale = 2;
  const Vec3 own = text->local_scale();
  const Ref<CanvasGroup> group = canvasGroup;
  // It comes into sight large and then settles to its size.
  text->SetLocalScale(kStartScale);
  // The copy waits hidden for 1 second, fades in for 0.2, holds for 0.2, settles for 0.3, stays
  // for 2 and fades out for 0.5. It is destroyed after about 4.2 seconds.
  Sequence sequence(text);
  sequence.AppendInterval(1)
      .Append(TweenAlpha(group, 1, 0.2f))
      .AppendInterval(0.2f)
      .Append(TweenScale(text, own, 0.3f).SetEase(Ease::OutBack))
      .AppendInterval(2)
      .Append(TweenAlpha(group, 0, 0.5f))
      .AppendCallback([text, group] {
        if (group) group->SetAlpha(0);
        Destroy(text);
      });
}

// Keeps one active badge per kind: a second strength of the same kind changes the badge's number
// instead of adding a badge.
void GuardPropertyText::ShowBuff(EnumTowerStrength kind, float num) {
  if (!buffPraent) return;
  for (const Ref<Object>& child : buffPraent->children()) {
    const Ref<Buff> badge = child->GetComponent<Buff>();
    if (badge && child->active_self() && badge->type == kind) {
      badge->AddNumber(num);
      return;
    }
  }
  if (!buff) return;
  const Ref<Object> copy = Instantiate(buff, buffPraent);
  copy->SetLocalScale(1);
  Buff& badge = copy->Require<Buff>();
  // Kind and number must be in place before Show, which picks the pictures and scales the number
  // by them.
  badge.type = kind;
  badge.number = num;
  badge.Show();
}

void GuardPropertyText::ClearBuff() {
  if (!buffPraent) return;
  // Inactive badges are passed over, as in ShowBuff.
  for (const Ref<Object>& child : buffPraent->children()) {
    if (child->active_self() && child->GetComponent<Buff>()) Destroy(child);
  }
}

// --- One badge ----------------------------------------------------------------------------------

void Buff::Fields(FieldList& field) {
  Component::Fields(field);
  field("type", type)("showNumber", showNumber)("number", number)("showNumber1", showNumber1);
  field("icon", icon)("backGround", backGround)("UIPath", UIPath);
}

// Call it once per badge: for a multiplier it turns the factor into a percentage in place, and a
// second call would scale it by 100 again.
void Buff::Show() {
  const std::string_view name = TowerStrengthIconName(type);
  if (!name.empty()) {
    if (icon) icon->LoadSprite(fmt::format("{}{}", UIPath, name));
    if (backGround) backGround->LoadSprite(fmt::format("{}{}BackGround", UIPath, name));
    if (IsMultiplier(type)) {
      number *= 100;
      // 1 changes nothing in a product, as 0 does below in a sum, so the call only writes the
      // text.
      AddNumber(1);
    } else {
      AddNumber(0);
    }
  }
  object().SetActive(true);
}

// Takes a factor for multipliers, not a percentage. A badge begun with 1.5 holds 150, and a
// further 1.2 makes it 180. For the sums, 2 and then 3 give 5.
void Buff::AddNumber(float num) {
  const bool sum = !IsMultiplier(type);
  if (sum) {
    number += num;
  } else {
    number *= num;
  }
  if (showNumber) {
    showNumber->SetText(fmt::format("{}{}{}{}", kGreen,
                                    IsCharactor(ToolControler::UnitConversion(number)),
                                    sum ? "" : "%", kEnd));
  }
}

// Plain ASCII ranges, so the bytes of a multi-byte character do not count as letters.
bool Buff::IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Keeps what stands before the dot and adds the last character. "12.5" ends in a digit and comes
// back whole, as does text without a dot.
std::string Buff::IsCharactor(const std::string& text) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos || text.empty() || !IsLetter(text.back())) return text;
  return text.substr(0, dot) + text.back();
}

}  // namespace muster
