#pragma once

#include "core/windows/window_base.h"

namespace muster {

class Button;
class Text;

/// The daily gift of the no-ads pack: its menu button, shown while the gift is due, and the popup
/// that takes the claim. The popup has no close control: a claim's answer closes it.
class NoAdDayGift : public Singleton<NoAdDayGift, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "OnReciveButton", "OpenThisLayer" and the base's.
  void Actions(ActionList& action) override;

  /// Shows the menu button exactly while the gift is due.
  void SetaDataMainButton();
  /// Opens when the gift is due; otherwise hides the menu button and answers false.
  bool OpenThisLayer();
  void CloseLayer() override;
  void GetText();
  void OnReciveButton();

  Ref<Button> mainButton;
  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Button> reciveButton;
  Ref<Text> getButtonText;
  Ref<Text> DailyDesGiftText;
  Ref<Text> DailyTitleGiftText;

 private:
  void Awake() override;
  void Start() override;
  void OnTime(int code);

  bool claiming_ = false;
};

}  // namespace muster
