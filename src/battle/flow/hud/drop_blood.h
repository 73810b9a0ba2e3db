#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

/// The HUD's maker of floating numbers: a hit's damage, or a given text, that jumps sideways in
/// a small arc from a point of the screen and fades.
class DropBlood : public Singleton<DropBlood> {
 public:
  void Fields(FieldList& field) override;

  /// A damage number at a point of the screen, in pixels; large numbers are shortened.
  void DropBloodInterface(bool is_Crit, Vec2 pos, int64_t number);
  void DropBloodInterface(Vec2 pos, const std::string& number, Vec3 _scale, Color _color,
                          Color _color_outline);

  /// The two points of a number's arc: up and to one side, then back down twice as far out.
  static std::pair<Vec2, Vec2> CalculationPos(Vec2 pos);

  Ref<Object> dropblood_parent;
  Ref<Object> dropblood_public_obj;
  Ref<Object> dropblood_crit_obj;

 private:
  /// Steps of a number's life; it fades over the second half.
  static constexpr float kLifeStep = 0.025f;
  static constexpr float kStepSeconds = 0.016f;

  Ref<Object> MakeNumber(const Ref<Object>& original, Vec2 pos, const std::string& text);
  Routine DropAnimal(Ref<Object> _obj);
};

}  // namespace muster
