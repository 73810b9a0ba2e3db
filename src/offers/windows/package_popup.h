#pragma once

#include <string_view>

#include "core/windows/window_base.h"
#include "engine/scene/service.h"

namespace muster {

class Button;
class Text;

/// The offers popup: the limited offer that a dig opened and the shop's pack of the day, each
/// with the way to it. It opens at most once a run.
class PackagePopup : public Singleton<PackagePopup, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "OnOfferButton", "OnPackButton" and the base's.
  void Actions(ActionList& action) override;

  /// Whether an offer is there to show.
  static bool HasOffer();
  /// Whether the popup was opened in this run.
  static bool HasOpened();
  /// Opens with the title of `titleKey` when an offer is there; answers whether it opened.
  bool OpenWithTitle(std::string_view titleKey);
  /// The close button: closes, then offers the no-ads daily gift when it is due.
  void CloseLayer() override;
  void OnOfferButton();
  void OnPackButton();

  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Text> title;
  Ref<Object> offerCard;
  Ref<Text> offerName;
  Ref<Text> offerButtonText;
  Ref<Object> packCard;
  Ref<Text> packName;
  Ref<Text> packButtonText;

 private:
  void Awake() override;
  /// Closes without offering anything next.
  void Dismiss();
  static void AnnounceCavern();
};

/// Opens the offers popup once three stages are passed, after a battle.
class PackagePopupHelper : public Service<PackagePopupHelper> {
 public:
  static PackagePopupHelper& GetInstance() { return Instance(); }
  bool TryOpenPopupAfterLevelThree();
};

/// Opens the feedback-package popup when the menu first opens in a run.
class FreePackagePopupHelper : public Service<FreePackagePopupHelper> {
 public:
  static FreePackagePopupHelper& GetInstance() { return Instance(); }
  bool TryOpenPopupAfterEnterGame();

  /// The popup was opened in this run.
  bool opened = false;
};

}  // namespace muster
