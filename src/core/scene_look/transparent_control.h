#pragma once

#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/layers.h"
#include "engine/scene/singleton.h"

namespace muster {

class MaterialRenderer;

/// A building that is faded, or fading back: its own copy of the material with the see-through
/// shader, and the shared one it wears again once whole.
struct TransparentParam {
  Asset<Material> materials;
  Asset<Material> sharedMats;
  float currentFadeTime = 0;
  bool isTransparent = true;
  bool isFadeOut = false;
};

/// On the battle camera: buildings between the camera and the captain fade to half, and fade
/// back once the view is clear. It also switches the shadow camera and the post-processing with
/// the device's switches.
class TransparentControl : public Singleton<TransparentControl> {
 public:
  static constexpr float kFadedAlpha = 0.5f;

  void Fields(FieldList& field) override;

  void UpdatePostPrecessController();
  void PostPrecessController(bool on);
  void AddTransparent(const Ref<MaterialRenderer>& renderer);
  void FadeOut(Material& mats, TransparentParam& param) const;

  /// Whom the view must stay clear to: the squad gives it each captain in turn.
  Ref<Object> targetObject;
  float height = 2;
  float fadeTime = 1;
  Asset<Shader> transparentShader;
  LayerMask transparentLayer;
  std::vector<std::pair<Ref<MaterialRenderer>, TransparentParam>> transparentDic;
  std::vector<Ref<MaterialRenderer>> clearList;
  Ref<Object> ProjectorCamera;
  Ref<Object> PostProcessObject;

  const TransparentParam* ParamOf(const MaterialRenderer& renderer) const;

 private:
  /// The fade back takes five times as long as the fade in.
  static constexpr float kFadeBackShare = 0.2f;
  static constexpr float kWholeAlpha = 0.99f;

  void Start() override;
  void Update() override;
  void FollowShadowSwitch() const;
  void FadeTracked(float delta);
  void FindBlockers();
  void FadeBack(float delta);
};

}  // namespace muster
