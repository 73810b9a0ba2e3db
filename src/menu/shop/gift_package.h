#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "offers/gift_package_data_manager.h"

namespace muster {

class Button;
class Image;
class Text;
struct GiftDataStruct;

/// One gift-pack card of the shop: the pack of a slot, what it holds, the time left on sale, and
/// its buy button, which pays through the store and then grants the pack.
class GiftPackage : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "OnBuyButton".
  void Actions(ActionList& action) override;

  void SetData(const GiftSaveData& slot);
  void GetText();
  /// The red point shows and the cells and button pop.
  void HaveRedPointBegin();
  /// The cells and button come in one after another.
  void ComeAnimOne();
  /// The cells glow in turn, once.
  void ComeAnimTwo();
  /// The pack is bought: its button greys and takes no taps.
  void BuyThisGiftAnim();
  /// The glow shows only on the card of the slot on sale now, and never while `shown` is false.
  void SetParticActive(bool shown);
  void OnBuyButton();

  /// Pays a pack's contents into the profile and the chest store, each saved.
  static void GrantContents(const GiftDataStruct& contents);

  bool buying() const { return buying_; }

  int slotId = 0;
  Ref<Text> title;
  Ref<Image> icon;
  Ref<Text> timeText;
  Ref<Text> timeLabel;
  /// The contents' cells, each with an "Icon" image and an "Amount" text.
  std::vector<Ref<Object>> cells;
  Ref<Button> buyButton;
  Ref<Text> priceText;
  Ref<Object> redPoint;
  Ref<Object> particles;

 private:
  void Start() override;
  void OnEnable() override;
  Routine CountDown();
  Routine ShowRewards();
  void OnPaid(int code);
  void RefreshTime();

  GiftSaveData slot_;
  std::string BoughtKey() const;
  bool BoughtThisTurn() const;

  bool buying_ = false;
  TaskHandle countDown_;
};

}  // namespace muster
