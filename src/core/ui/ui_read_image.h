#pragma once

#include <string>
#include <string_view>

#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"

namespace muster {

class Sprite;

/// Turns what a reward, a role's quality, a military rank, an airdrop or a guard strength is
/// into the picture that shows it. Every call builds a path and loads it afresh; a missing
/// picture is none, and its path goes to the error log.
class UIReadImage : public Singleton<UIReadImage> {
 public:
  /// The picture of a reward of that kind: `_id` is the chest, the role type or the equipment.
  static Asset<Sprite> ReadAllResourcesIcon(AllResouresIcon _type, int _id);
  static Asset<Sprite> ReadRoleQualityIcon(int _index);
  static Asset<Sprite> ReadMilitaryRankIcon(int _ID);
  static Asset<Sprite> ReadAirDropIcon(int _type);
  static Asset<Sprite> ReadDefenseIcon(int _type);
  /// The role's picture name and the word of its rank, as the reward pictures are named.
  static std::string GetRoleIconPath(RoleType _type);
  static Asset<Sprite> ReadUISprite(std::string_view _path, std::string_view _out_error);
  static Ref<Object> ReadUIObj(std::string_view _path, std::string_view _out_error);

  /// The path that `ReadAllResourcesIcon` loads; empty for a kind it does not know.
  static std::string AllResourcesIconPath(AllResouresIcon _type, int _id);
};

}  // namespace muster
