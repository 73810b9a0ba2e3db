/*
 * Clones a text template for each number to show, flies the clone along a curve and destroys it at
 * the end. Both DropBloodInterface overloads build the clone through MakeNumber and then hand it
 * to DropAnimal, which owns it from there on. Nothing about a flying number is kept in the
 * singleton, so the routine alone has to see to its removal.
 */
#include "battle/flow/hud/drop_blood.h"

#include "core/ui/ui_tools.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(DropBlood);

namespace {

constexpr int kSideLow = -20;
constexpr int kSideTop = 20;
constexpr int kRiseLow = 50;
constexpr int kRiseTop = 100;
/// A number never lands nearer than this to where it began.
constexpr float kSideGap = 30;
// The fade sets alpha to 2 * x, which is exactly 1 here, so it begins without a jump.
constexpr float kFadeFrom = 0.5f;

}  // namespace

void DropBlood::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("dropblood_parent", dropblood_parent)("dropblood_public_obj", dropblood_public_obj);
  field("dropblood_crit_obj", dropblood_crit_obj);
}

// Gives an empty Ref when the template or the parent is unset; both callers then start no flight.
Ref<Object> DropBlood::MakeNumber(const Ref<Object>& original, Vec2 pos, const std::string& text) {
  if (!original || !dropblood_parent) return {};
  const Ref<Object> number = Instantiate(original, dropblood_parent);
  number->SetPosition(Vec3(pos, 0));
  number->SetLocalScale(1);
  number->SetActive(true);
  number->Require<Text>("Text").SetText(text);
  return number;
}

void DropBlood::DropBloodInterface(bool is_Crit, Vec2 pos, int64_t number) {
  const Ref<Object> made = MakeNumber(is_Crit ? dropblood_crit_obj : dropblood_public_obj, pos,
                                      ToolControler::UnitConversion(static_cast<float>(number)));
  if (made) Run(&DropBlood::DropAnimal, made);
}

void DropBlood::DropBloodInterface(Vec2 pos, const std::string& number, Vec3 _scale, Color _color,
                                   Color _color_outline) {
  const Ref<Object> made = MakeNumber(dropblood_public_obj, pos, number);
  if (!made) return;
  // Has to follow MakeNumber, which sets the scale to 1.
  made->SetLocalScale(_scale);
  Text& text = made->Require<Text>("Text");
  text.SetColor(_color);
  text.SetOutlineColor(_color_outline);
  Run(&DropBlood::DropAnimal, made);
}

// A side of 0 counts as right. From (100, 200), side -5 and rise 60 give out = -35, so the points
// are (65, 260) and (30, 200).
std::pair<Vec2, Vec2> DropBlood::CalculationPos(Vec2 pos) {
  const int side = RandomInt(kSideLow, kSideTop);
  const int rise = RandomInt(kRiseLow, kRiseTop);
  const float out =
      side >= 0 ? static_cast<float>(side) + kSideGap : static_cast<float>(side) - kSideGap;
  return {{pos.x + out, pos.y + static_cast<float>(rise)}, {pos.x + 2 * out, pos.y}};
}

Routine DropBlood::DropAnimal(Ref<Object> _obj) {
  const auto [over, end] = CalculationPos(Vec2(_obj->position()));
  const Ref<CanvasGroup> group = _obj->GetComponent<CanvasGroup>();
  // The number's own place goes into the curve at every step, so it eases out as it flies.
  for (float x = 1;;) {
    x -= kLifeStep;
    // The object may be destroyed by others during a wait, so it is checked again before each step
    // and before the final Destroy.
    if (x <= 0 || !_obj) break;
    if (x <= kFadeFrom && group) group->SetAlpha(2 * x);
    const Vec2 now(_obj->position());
    _obj->SetPosition(Vec3(now * x * x + over * 2.0f * x * (1 - x) + end * (1 - x) * (1 - x), 0));
    co_await Seconds(kStepSeconds);
  }
  if (_obj) Destroy(_obj);
}

}  // namespace muster
