#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/singleton.h"

namespace muster {

struct MapPreferStruct;

/// A bag of variant indexes: the position in draw order to the variant.
using PropBag = std::map<int, int>;

/// The four bags of one tile type: shared and own, upper and lower props.
struct MapPropRandomData {
  int _type = 0;
  int _up_public_num_ = 0;
  std::optional<PropBag> _up_public_;
  int _up_private_num_ = 0;
  std::optional<PropBag> _up_private_;
  int _down_public_num_ = 0;
  std::optional<PropBag> _down_public_;
  int _down_private_num_ = 0;
  std::optional<PropBag> _down_private_;
};

/// Deals the map's prop variants from shuffled bags, so that a kind repeats only once most of its
/// variants have been seen. The bags live as long as the menu scene; the looks they yield are
/// saved with each map point.
class MapPropRandomRules : public Singleton<MapPropRandomRules> {
 public:
  static constexpr int kUpper = 0;
  static constexpr int kLower = 1;
  static constexpr int kOwn = 0;
  static constexpr int kShared = 1;

  /// A record for each look set's type that has none yet; existing records keep their bags.
  void InitRandomValue(const std::vector<MapPreferStruct>& lookSets, int sharedUpper,
                       int sharedLower);
  /// The next variant of that kind; 0 when no record fits.
  int GetRandomValue(int _type, int _prop_type, int _public_type);

  static PropBag GetNumberToHashtable(const std::optional<PropBag>& bag, int count);
  /// Takes one entry out; 0 for an empty bag.
  static int GetNumber(PropBag& bag);
  /// `num` distinct values from `min` on; a refill for n variants leaves one of them out.
  static PropBag GetHashtableRandomNum(int num, int min, int max);

  std::vector<MapPropRandomData> _randomdata;
};

}  // namespace muster
