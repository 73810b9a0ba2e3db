#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace muster {

class Image;

/// The limited-time packs of the server's offers, as far as a paid pack that never arrived goes:
/// the pack waits in the profile from the moment it is bought, and a paid order that the server
/// gives back hands it over.
class LimitedGiftPackControl : public Singleton<LimitedGiftPackControl> {
 public:
  void Fields(FieldList& field) override;

  /// Grants each waiting pack whose order id or price id is named, then forgets every waiting
  /// pack: one whose order is not named was never paid.
  void GetbackSignedGift(const std::vector<std::string>& orderIds,
                         const std::vector<std::string>& priceIds);

  /// Where the granted rewards fly from.
  Ref<Image> flyIcon;

 private:
  void Start() override;
  void Grant(const std::string& orderId, const std::string& priceId);
};

}  // namespace muster
