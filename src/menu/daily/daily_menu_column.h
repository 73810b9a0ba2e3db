#pragma once

#include "engine/scene/component.h"

namespace muster {

/// The column of daily buttons at the map's left edge: shown while the map tab is current.
class DailyMenuColumn : public Component {
 public:
  void Fields(FieldList& field) override;

  Ref<Object> column;

 private:
  void LateUpdate() override;
};

}  // namespace muster
