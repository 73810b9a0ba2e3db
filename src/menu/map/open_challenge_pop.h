#pragma once

#include <string>

#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Button;
class Material;
class Text;

/// Announces a find of the map: the epic challenge (the cavern, kind 0) or a shovel gift pack
/// (kind 1). On confirm its icon flies to the menu button that now leads to the find, which
/// pulses with a highlight.
class OpenChallengePop : public Singleton<OpenChallengePop, UIBase> {
 public:
  static constexpr int kEpicChallenge = 0;
  static constexpr int kGiftPack = 1;

  void Fields(FieldList& field) override;
  /// "CloseButton", for the confirm button and the mask.
  void Actions(ActionList& action) override;

  /// `_index` is the gift pack's id for kind 1 and 0 for kind 0.
  void OpenLayer(int m_type, int _index);
  void CloseButton();
  void CloseLayer() override;
  /// The gift pack's name, or "" for a pack without one.
  static std::string GetGiftName(int giftId);
  /// The picture of a gift pack: its kind is the thousands of its id.
  static std::string GiftIconPath(int giftId);

  Ref<Image> mask;
  Ref<Text> title;
  Ref<Text> epicchallengeText;
  Ref<Text> unlockText;
  Ref<Text> confirmText;
  Ref<Image> icon;
  Ref<Button> confirmButton;
  Ref<Object> partic;
  Ref<Object> pack_partic;
  Asset<Material> lightMaterial;
  int _type = 0;

 private:
  using UIBase::OpenLayer;
  void Awake() override;
  void Start() override;
  void SetButtonsInteractable(bool interactable);
  /// The image that the icon flies to, for the kind shown; none when the menu lacks it.
  Ref<Image> Target() const;
  void Arrived(Ref<Image> target);
};

}  // namespace muster
