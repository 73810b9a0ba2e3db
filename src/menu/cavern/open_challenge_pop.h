#pragma once

#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Button;
class Image;
class Material;
class Text;

/// Announces a find: the cavern challenge, now open, or a shovel gift pack. On confirm its icon
/// flies to the menu button that now leads there, which pulses.
class OpenChallengePop : public Singleton<OpenChallengePop, UIBase> {
 public:
  static constexpr int kCavern = 0;
  static constexpr int kGiftPack = 1;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  using UIBase::OpenLayer;
  void OpenLayer(int m_type, int _index);
  void CloseButton();
  void CloseLayer() override;
  /// The gift pack's name, empty for an id that names none.
  static std::string GetGiftName(int giftId);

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
  void Awake() override;
  void SetTouchable(bool touchable);
  void Pulse(const Ref<Image>& target);

  bool closing_ = false;
};

}  // namespace muster
