#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Object;

/// The opaque cover that the China edition on Android puts behind the ranking page. Its close
/// control takes the page away with it.
class H5Mask : public Singleton<H5Mask> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void Open();
  void Close();
  bool is_open() const;

 private:
  void Awake() override;

  Ref<Object> H5MaskPlane;
};

}  // namespace muster
