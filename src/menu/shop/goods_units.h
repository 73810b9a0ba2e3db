#pragma once

#include "core/windows/window_base.h"
#include "engine/scene/component.h"

namespace muster {

class Button;
class Image;
class Text;

/// A diamond-pack card: a number of diamonds for real money, bought through the store.
class GemsUnit : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "OnDimondsButton".
  void Actions(ActionList& action) override;

  void SetData();
  void OnDimondsButton();

  bool buying() const { return buying_; }

  float dimondsNumber = 0;
  float moneyNumber = 0;
  Ref<Image> icon;
  Ref<Text> numberText;
  Ref<Text> moneyText;
  Ref<Button> ByButton;

 private:
  void Start() override;
  void OnPaid(int code);

  bool buying_ = false;
};

/// What the gold and props cards share: a price in diamonds, and the hint that slides out when
/// the balance is short.
class DiamondExchangeCard : public Component {
 public:
  void Fields(FieldList& field) override;
  void GetText();

  float dimondsNumber = 0;
  Ref<Text> noDimondsText;
  Ref<Image> icon;
  Ref<Image> noDimonds;

 protected:
  /// Plays the sound and answers whether the price can be paid; when not, the hint shows.
  bool TryPay();
  void ShowShortHint();
};

/// A gold card: gold for diamonds.
class GoldUnit : public DiamondExchangeCard {
 public:
  void Fields(FieldList& field) override;
  /// "OnBuyButton".
  void Actions(ActionList& action) override;

  void SetData();
  void OnBuyButton();

  float goldNumber = 0;
  Ref<Text> numberText;
  Ref<Text> dimondsNumberText;
  Ref<Button> buyGoldButton;

 private:
  void Start() override;
};

/// A props card: shovels (`_type` 0) or tactical guides (1) for diamonds.
class ShovelUnit : public DiamondExchangeCard {
 public:
  void Fields(FieldList& field) override;
  /// "OnBuyButton".
  void Actions(ActionList& action) override;

  void SetData();
  void OnBuyButton();

  float shovelNumber = 0;
  Ref<Text> numberText;
  Ref<Text> dimonsNumber;
  Ref<Button> byButton;
  int _type = 0;

 private:
  void Start() override;
};

/// A small window that shows a number of shovels, closed by its button or a tap on its mask.
class ShovePopUp : public Singleton<ShovePopUp, UIBase> {
 public:
  void Fields(FieldList& field) override;

  void SetData(int64_t number);
  void OpenLayer() override;
  void CloseLayer() override;
  void GetText() {}

  Ref<Text> shoveNumberText;
  Ref<Text> smallIconText;
  Ref<Image> mask;

 private:
  void Awake() override;
};

}  // namespace muster
