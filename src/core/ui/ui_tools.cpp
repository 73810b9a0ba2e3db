/*
 * Gives screens stateless helpers for converting and moving positions, formatting numbers and
 * times, and giving feedback on a press. Both UnitConversion overloads end in Shortened, which
 * picks a unit from a table and cuts the digits. Most press helpers only choose a kind and scales
 * and leave the work to ButtonLight, while the last three act on the object directly. The curve
 * and the pulse run as tweens, so those calls return before the motion is over.
 */
#include "core/ui/ui_tools.h"

#include <cmath>

#include "core/device/device_rules.h"
#include "engine/animation/tween/tweens.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace muster {

REGISTER_COMPONENT(ToolControler);

namespace {

// Numbers up to and including this one are printed whole: 1000 stays "1000".
constexpr float kFirstUnit = 1000;
constexpr int kUnitDigits = 5;
constexpr float kHeldChildScale = 0.8f;
constexpr float kPulseScale = 1.1f;
/// The UI effects shader's parameter that marks a pressed icon.
constexpr std::string_view kClick = "_Click";

// One row of the unit table: it serves numbers less than `below`, and a `below` of 0 marks the
// last row, which has no upper limit. Rows must stay in ascending order, as the first that fits is
// taken.
struct Unit {
  double below;
  double divisor;
  std::string_view suffix;
};
// Past a thousand trillions the strongest heroes and monsters would lose digits to the cut, so
// two more units follow.
constexpr Unit kUnits[] = {{1e6, 1e3, "K"},   {1e9, 1e6, "M"},    {1e12, 1e9, "B"},
                           {1e15, 1e12, "T"}, {1e18, 1e15, "Qa"}, {0, 1e18, "Qi"}};

/// The number in K, M, B, T, Qa or Qi, its digits cut to `digits` characters.
std::string Shortened(float number, size_t digits, bool dropTrailingPoint) {
  if (number <= kFirstUnit) return fmt::format("{:.0f}", number);
  for (const Unit& unit : kUnits) {
    // 2500000 is not less than 1e6, so the K row is passed over; the M row divides it by 1e6 and
    // gives "2.5M".
    if (unit.below != 0 && number >= unit.below) continue;
    // The division is done in double; going back to float keeps the printed text to the digits a
    // float can tell apart.
    std::string text = fmt::format("{}", static_cast<float>(number / unit.divisor));
    // The digits are cut, not rounded: 1999999 becomes "1.999999" and then, at five characters,
    // "1.999M".
    if (text.size() > digits) text.resize(digits);
    // At four characters 123456 becomes "123.", and dropping the point gives "123K".
    if (dropTrailingPoint && !text.empty() && text.back() == '.') text.resize(text.find('.'));
    return text + std::string(unit.suffix);
  }
  return {};
}

}  // namespace

// Positions.

Vec3 ToolControler::ConvertWordToPoint(const Object& obj, Vec3 wordSpace) {
  return obj.InverseTransformPoint(wordSpace);
}

Vec3 ToolControler::LocalPositonToLocalPosition(const Object& LocalObj, const Object& targetObj) {
  if (!LocalObj.parent()) return Vec3(0);
  // The world position links the two spaces, so the objects need no common parent.
  return targetObj.InverseTransformPoint(LocalObj.position());
}

Vec3 ToolControler::LocalPositionToLocalPositionTwo(const Object& LocalObj,
                                                    const Object& targetObj) {
  if (!LocalObj.parent()) return Vec3(0);
  return targetObj.InverseTransformPoint(LocalObj.parent()->position());
}

void ToolControler::SetTtrSibling(Object& _transform, int Index) {
  constexpr int kLast = 99;
  if (Index < 0) return;
  // 99 itself is still passed as an index; 100 is the first value that means last.
  if (Index > kLast) {
    _transform.SetAsLastSibling();
  } else {
    _transform.SetSiblingIndex(Index);
  }
}

void ToolControler::SetUIWH(Object& _obj, int _type, float _w, float _h) {
  RectTransform& rect = _obj.Require<RectTransform>();
  switch (_type) {
    case 1:
      rect.SetWidth(_w);
      break;
    case 2:
      // Passes the current width back in, so that only the height changes.
      rect.SetSize({rect.width(), _h});
      break;
    case 3:
      rect.SetSize({_w, _h});
      break;
    default:
      break;
  }
}

bool ToolControler::IsFullScreen() { return IsTallScreen(kScreenWidth, kScreenHeight); }

void ToolControler::FullScreenMove(Object& obj, float height) {
  const Vec3 position = obj.local_position();
  obj.SetLocalPosition({position.x, position.y - height, 0});
}

void ToolControler::BesselMove(Ref<Object> obj, Vec2 StartPoint, Vec2 CenterPoint, Vec2 TargetPoint,
                               float time, std::function<void()> callBack) {
  // The parameter runs from 1 down to 0, so the weight of StartPoint begins at 1 and that of
  // TargetPoint ends at 1. Halfway the weights are 0.25, 0.5 and 0.25: the curve is pulled toward
  // CenterPoint without having to pass through it.
  TweenFloat(obj, 1, 0, time, [obj, StartPoint, CenterPoint, TargetPoint](float x) {
    const Vec2 point =
        x * x * StartPoint + 2 * x * (1 - x) * CenterPoint + (1 - x) * (1 - x) * TargetPoint;
    obj->SetLocalPosition({point, 0});
  }).OnComplete(obj, [callBack = std::move(callBack)] {
    if (callBack) callBack();
  });
}

// Texts.

std::string ToolControler::UnitConversion(float number) {
  // Up to three digits before the point leave room for a decimal within five characters, so the
  // cut does not end on the point.
  return Shortened(number, kUnitDigits, /*dropTrailingPoint=*/false);
}

std::string ToolControler::UnitConversion(float number, int _type) {
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size. At 0 only the suffix is left.
  return Shortened(number, static_cast<size_t>(std::max(0, _type)), /*dropTrailingPoint=*/true);
}

std::string ToolControler::TextColor(std::string_view colorStr, std::string_view str,
                                     Ref<Text> text) {
  // The colour tag takes effect only in a text that reads rich text.
  if (text) text->SetRichText(true);
  return fmt::format("<color=#{}>{}</color>", colorStr, str);
}

std::string ToolControler::SecondToTimeStr(int64_t second) {
  // 3661 seconds give "01:01:01"; hours are not wrapped into days, so 360000 seconds give
  // "100:00:00".
  return fmt::format("{:02}:{:02}:{:02}", second / 3600, second % 3600 / 60, second % 60);
}

// Press feedback.

void ToolControler::AddTriggersListener(Object& obj, bool is_Light, bool is_Scale) {
  const ButtonDown kind = is_Light && is_Scale ? ButtonDown::ScaleAndLiget
                          : is_Light           ? ButtonDown::Light
                          : is_Scale           ? ButtonDown::Scale
                                               : ButtonDown::None;
  ButtonLight::Give(obj, kind);
}

void ToolControler::AddButtonScaleAndLiget(Ref<Button> _button, ButtonDown _buttonDown,
                                           float _scaleTarget, float _scaleOrige) {
  ButtonLight::Give(_button->object(), _buttonDown, _scaleTarget, _scaleOrige);
}

void ToolControler::AddTriggerListenerDowenButton(Ref<Button> button) {
  Object& object = button->object();
  // Without a child there is nothing to shrink, and the button gets no feedback at all.
  if (object.child_count() == 0) return;
  ButtonLight& feedback = ButtonLight::Give(object, ButtonDown::Scale, kHeldChildScale, 1);
  feedback.scaled = object.child(0);
}

void ToolControler::ButtonDownLight(Object& obj) {
  if (const Ref<Image> image = obj.GetComponent<Image>()) image->OwnMaterial().SetFloat(kClick, 1);
}

void ToolControler::ButtonUp(Object& obj) {
  if (const Ref<Image> image = obj.GetComponent<Image>()) image->OwnMaterial().SetFloat(kClick, 0);
}

void ToolControler::ButtonScale(Object& obj) {
  // The pulse ends at scale 1, whatever scale the object had before.
  Sequence(&obj)
      .Append(TweenScale(&obj, kPulseScale, ButtonLight::kSeconds))
      .Append(TweenScale(&obj, 1.0f, ButtonLight::kSeconds));
}

}  // namespace muster
