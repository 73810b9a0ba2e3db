#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/windows/window_base.h"

namespace muster {

class Button;
class Text;

/// The limited offer that a dig opens for an hour: its menu button with the time left, and the
/// window that shows what it holds and sells it.
class ShovolGiftControler : public Singleton<ShovolGiftControler, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "OnBuyButton" and the base's.
  void Actions(ActionList& action) override;

  /// Shows the menu button with the current offer and restarts its countdown, or hides it when no
  /// offer runs.
  void SetMainGiftData();
  /// Titles, prices and the discount label of the offer.
  void GetText();
  void OpenLayer() override;
  void CloseLayer() override;
  void OnBuyButton();

  /// The product that sells an offer of the gift table, or "" for one that is not sold.
  static std::string ProductOf(int giftId);
  /// Its price as the offer shows it, in dollars or, in the China edition, in yuan.
  static std::string PriceLabelOf(int giftId, bool chinese);

  Ref<Object> MainGiftObj;
  Ref<Button> MainGiftButton;
  Ref<Text> MainGiftTime;
  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Text> title;
  Ref<Text> timeText;
  Ref<Text> discountText;
  Ref<Object> itemParent;
  Ref<Object> itemTemplate;
  Ref<Button> buyButton;
  Ref<Text> priceText;

  /// The offer shown, or 0.
  int shown_offer() const { return offer_; }

 private:
  void Awake() override;
  void Start() override;
  Routine CountDown();
  void ShowTime(double seconds);
  void FillItems();
  void OnPaid(int offer, int code);

  int offer_ = 0;
  bool buying_ = false;
  TaskHandle countDown_;
  std::vector<Ref<Object>> items_;
};

}  // namespace muster
