/*
 * Flies a decorative plane across the battle screen. AirPlaneAnimal picks a heading, places a copy
 * of the template and starts its tween, and the list remembers each copy until DestroyAirPlane
 * clears them all.
 */
#include "battle/airdrop/air_drop_control.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "core/ui/ui_data.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace muster {

REGISTER_COMPONENT(AirDropControl);

namespace {

constexpr float kFar = 2000;

// The diagonals are about 5657 units long and the level flights 4000, all flown in the same 12
// seconds, so a diagonal plane moves faster.
constexpr std::array<PlaneHeading, AirDropControl::kHeadings> kHeadingList{{
    {{-kFar, -kFar}, {kFar, kFar}, 0},
    {{kFar, kFar}, {-kFar, -kFar}, 180},
    {{kFar, -kFar}, {-kFar, kFar}, 90},
    {{-kFar, 0}, {kFar, 0}, -45},
    {{kFar, 0}, {-kFar, 0}, 135},
}};

}  // namespace

void AirDropObj::Fields(FieldList& field) { field("_type", _type)("_obj", _obj); }

PlaneHeading PlaneHeadingOf(int heading) {
  // Headings count from 1, so heading 1 reads entry 0. Heading 0 wraps to a huge index, which at()
  // answers with an exception.
  return kHeadingList.at(static_cast<size_t>(heading - 1));
}

void AirDropControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("airplane_animal_parent", airplane_animal_parent)("airplane_animal_obj",
                                                          airplane_animal_obj);
}

void AirDropControl::AirPlaneAnimal() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui || ui->gameState != GameState::Gaming) return;
  PlaySound(EffectSoundType::运输机);
  if (!airplane_animal_obj || !airplane_animal_parent) return;
  // The upper bound is exclusive, hence the + 1 to reach heading 5.
  const PlaneHeading heading = PlaneHeadingOf(Random::Shared().Int(1, kHeadings + 1));
  const Ref<Object> plane = Instantiate(airplane_animal_obj, airplane_animal_parent);
  plane->SetLocalScale(1);
  plane->SetLocalPosition({heading.start, 0});
  plane->SetLocalEulerAngles({0, 0, heading.degrees});
  plane->SetActive(true);
  airplane_animal_list.push_back(plane);
  // The tween only moves the plane; its arrival removes nothing from the list.
  TweenLocalPosition(plane, {heading.end, 0}, kFlightSeconds);
}

void AirDropControl::DestroyAirPlane() {
  StopAllRoutines();
  for (const Ref<Object>& plane : airplane_animal_list) {
    if (plane) Destroy(plane);
  }
  airplane_animal_list.clear();
}

}  // namespace muster
