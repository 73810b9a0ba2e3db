#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace muster {

/// The small animated figure of a boss standing on its map tile. The tile creates it and through
/// it skins, greys, sketches and fades the figure with itself, drops it onto a newly opened boss
/// tile and plays its death once the boss stage is won.
class UIBossItem : public Component {
 public:
  static constexpr float kPassedScale = 0.75f;
  static constexpr float kDropHeight = 30;
  static constexpr float kDropEffectAt = 0.9f;
  static constexpr float kDropEndAt = 1.55f;
  static constexpr float kDeathSeconds = 1.4f;
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kBlinkStep = 0.03f;

  void Fields(FieldList& field) override;

  void SetMapObj(const Ref<Object>& obj) { map_obj = obj; }
  /// Dresses every part in its own copy of the boss's skin; a passed boss stands smaller.
  void ModifyMapMaterial(int boss_id, bool is_passstage);
  /// Type 0 sets the grey, type 1 the sketch of the first part's material; others do nothing.
  void SetMaterial(int type, int _value);
  Asset<Material> GetBossMaterial() const;
  /// State 1 sets the sketch colour, any other the grey colour, from an HTML colour text.
  void SetMaterialColor(const std::string& color_str, int state);
  void SetMaterialAnim(float _value);

  void PlayBossDied();
  /// Death, a short blink, then the figure is gone.
  Routine BossDieAnimal();
  Routine BossTwinkle();
  void DestroyBoss();
  /// Falls from above onto the tile, which dips under the impact and springs back.
  void BossDropAnimal();
  void BossDropEffect();
  void BossDropEnd();

  std::vector<Ref<Object>> _obj_material_list;
  Ref<Object> bossdrop_effect;
  std::vector<Asset<Material>> _material;
  Ref<Object> map_obj;

 protected:
  void Awake() override;

 private:
  /// The first part's own material, or none before the skin is applied.
  Material* FirstMaterial() const;
  void PlayState(std::string_view state);
  void ShowParts(bool shown);
};

}  // namespace muster
