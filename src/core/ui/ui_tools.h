#pragma once

#include <functional>
#include <string>

#include "core/ui/press_feedback.h"
#include "engine/scene/singleton.h"

namespace muster {

class Button;
class Text;

/// Small helpers that most screens use. They keep no state, so none needs the instance.
class ToolControler : public Singleton<ToolControler> {
 public:
  // Positions.
  static Vec3 ConvertPointToWord(const Object& obj) { return obj.position(); }
  static Vec3 ConvertWordToPoint(const Object& obj, Vec3 wordSpace);
  /// Where `LocalObj` is, in the space of `targetObj`; zero for a root.
  static Vec3 LocalPositonToLocalPosition(const Object& LocalObj, const Object& targetObj);
  /// Where the parent of `LocalObj` is, in the space of `targetObj`; zero for a root.
  static Vec3 LocalPositionToLocalPositionTwo(const Object& LocalObj, const Object& targetObj);
  /// Above 99 means last; a negative index does nothing.
  static void SetTtrSibling(Object& _transform, int Index);
  /// `_type` 1 sets the width, 2 the height, 3 both.
  static void SetUIWH(Object& _obj, int _type, float _w, float _h);
  /// Whether the screen is at least twice as high as it is wide.
  static bool IsFullScreen();
  /// Lowers an object, to clear the top edge of a tall screen.
  static void FullScreenMove(Object& obj, float height);
  /// Moves the local position along a curve that bends toward `CenterPoint`.
  static void BesselMove(Ref<Object> obj, Vec2 StartPoint, Vec2 CenterPoint, Vec2 TargetPoint,
                         float time, std::function<void()> callBack = {});

  // Texts.
  /// Above 1000, at most five characters and a suffix: "1.234K", "2.5M".
  static std::string UnitConversion(float number);
  /// The same with at most `_type` characters before the suffix.
  static std::string UnitConversion(float number, int _type);
  /// Wraps `str` in a colour given without its '#', and lets `text`, if any, show it.
  static std::string TextColor(std::string_view colorStr, std::string_view str,
                               Ref<Text> text = {});
  /// As "hh:mm:ss", with as many hours as there are.
  static std::string SecondToTimeStr(int64_t second);

  // Press feedback. Giving it again replaces what the object had.
  static void AddTriggersListener(Object& obj, bool is_Light, bool is_Scale);
  static void AddButtonScaleAndLiget(Ref<Button> _button, ButtonDown _buttonDown,
                                     float _scaleTarget = ButtonLight::kPressedScale,
                                     float _scaleOrige = 1);
  /// The button's first child shrinks while it is held.
  static void AddTriggerListenerDowenButton(Ref<Button> button);
  static void ButtonDownLight(Object& obj);
  static void ButtonUp(Object& obj);
  /// One quick pulse.
  static void ButtonScale(Object& obj);
};

}  // namespace muster
