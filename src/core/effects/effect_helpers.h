#pragma once

#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/signal.h"
#include "engine/time/routine.h"

namespace muster {

class LineRenderer;

/// A beam from this object to a target whose texture runs along it: a boss's drain. The start
/// and hit effects, when given, stand at the two ends.
class FXLine : public Component {
 public:
  void Fields(FieldList& field) override;
  /// The offset of "_MainTex" on this beam's own material: (offset, 1).
  void UVOffset(float offset);

  int uvSpeed = 3;
  Ref<Object> targetObj;
  Ref<Object> emissionFX;
  Ref<Object> hitFX;
  Ref<Object> emissionObj;
  Ref<LineRenderer> line;
  Asset<Material> myShader;

 private:
  void Start() override;
  void Update() override;
};

/// A line whose texture runs along it, as FXLine's does, with points set elsewhere.
class LineRenderAnim : public Component {
 public:
  void Fields(FieldList& field) override;
  void UVOffset(float offset);

  int uvSpeed = 3;
  Asset<Material> myShader;

 private:
  void Start() override;
  void Update() override;
};

/// Scrolls the main texture of its renderer's own material. It steps by the physics step once a
/// frame, so its speed follows the frame rate.
class test_uv : public Component {
 public:
  void Fields(FieldList& field) override;

  float x1speed = 0;
  float y1speed = 0;
  Vec2 v1{0};

 private:
  void Start() override;
  void Update() override;

  Asset<Material> material_;
};

/// Turns an object about an axis of its own by `speed` degrees a frame.
class ModelRotate : public Component {
 public:
  void Fields(FieldList& field) override;

  float speed = 0;
  Vec3 direction{0};
  Ref<Object> rotateObj;

 private:
  void Start() override;
  void Update() override;
};

/// Hides an explosion effect five seconds of game time after each time it is shown.
class FireBoomDelete : public Component {
 public:
  static constexpr float kShownSeconds = 5;

 private:
  void OnEnable() override;
  Routine HideLater();

  TaskHandle hide_;
};

/// The two ends of a bolt of lightning, for whoever draws it.
class Lightning : public Component {
 public:
  void Fields(FieldList& field) override;

  Ref<Object> EndPostion;
  Ref<Object> StartPosition;

 private:
  /// Stretches the object's line between the two ends while both are there.
  void LateUpdate() override;
};

/// Reports a fresh press of the pointer on a clickable thing of the world, with the point hit.
class MouseManager : public Component {
 public:
  static constexpr float kReach = 500;

  void Fields(FieldList& field) override;

  LayerMask clickableLayer = kAllLayers;
  Signal<Vec3> OnClickEnvironment;

 private:
  void Update() override;
};

}  // namespace muster
