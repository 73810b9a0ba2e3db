#pragma once

#include "engine/render/draw/view.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace muster {

/// Shows the scene from its object, looking along its forward axis.
class Camera : public Component {
 public:
  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  /// The enabled camera tagged "MainCamera"; false when there is none.
  static Ref<Camera> Main();

  void Fields(FieldList& field) override;

  View MakeView() const;

  /// x and y run 0..1 from the bottom left; z is the depth, negative behind the camera, where x
  /// and y come out mirrored.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  /// The same in the screen's pixels.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// Degrees from the bottom of the picture to the top.
  float field_of_view() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

  bool orthographic = false;
  float orthographicSize = 20;  ///< half the height
  float nearPlane = 1;
  float farPlane = 500;
  Color background = Color::Hex(0x141c2e);
  LayerMask layers = kAllLayers;
  /// Cameras draw by rising order, each over the picture of the one before.
  int order = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of what is seen at a depth.
  Vec2 HalfSizeAt(float depth) const;

  float fieldOfView_ = 60;
};

}  // namespace muster
