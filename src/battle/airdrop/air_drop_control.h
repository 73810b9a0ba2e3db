#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"

namespace muster {

/// One entry of a box's model list: the template to show for a content kind.
struct AirDropObj {
  AirDropObjType _type = AirDropObjType::Gold;
  Ref<Object> _obj;

  void Fields(FieldList& field);
};

/// The HUD's transport plane: once the airdrop flare has risen, a plane crosses the battle screen
/// on one of five headings before the box falls.
class AirDropControl : public Singleton<AirDropControl> {
 public:
  static constexpr float kFlightSeconds = 12;
  static constexpr int kHeadings = 5;

  void Fields(FieldList& field) override;

  /// Sends one plane across the screen; nothing unless a battle is running.
  void AirPlaneAnimal();
  /// Removes every plane made so far.
  void DestroyAirPlane();

  Ref<Object> airplane_animal_parent;
  Ref<Object> airplane_animal_obj;
  std::vector<Ref<Object>> airplane_animal_list;
};

/// Where a plane of heading 1 to 5 starts and ends, in its container's space, and its turn about
/// the screen's axis; the picture points up and to the right unturned.
struct PlaneHeading {
  Vec2 start;
  Vec2 end;
  float degrees;
};
PlaneHeading PlaneHeadingOf(int heading);

}  // namespace muster
