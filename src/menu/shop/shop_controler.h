#pragma once

#include <vector>

#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Button;
class DailyUnit;
class GemsUnit;
class GiftPackage;
class GoldUnit;
class Image;
class ScrollView;
class ShovelUnit;
class Text;

/// The texts of the no-ads card of the shop.
class ThisGiftPackage : public Component {
 public:
  void Fields(FieldList& field) override;
  void GetText();

  Ref<Text> ThisGiftTitleText;
  Ref<Text> buyButtonText;
  Ref<Text> desADText;
  Ref<Text> desGiftText;
};

/// The shop, the menu's fifth tab: one page that scrolls through the gift-pack card of the day,
/// the no-ads card, the four free daily gifts, the diamond packs, and the gold and props that
/// diamonds buy.
class ShopControler : public Singleton<ShopControler> {
 public:
  void Fields(FieldList& field) override;
  /// "OpenExplain", "CloseExplain", "ADShow", "OnBuyNoAdButton".
  void Actions(ActionList& action) override;

  /// The menu enters the tab; `is_value` when it comes from another tab.
  void ShowThisLayer(bool is_value);
  void HideThisLayer() {}
  void SetData();
  void SetGemsData();
  void SetGoldData();
  void SetShovelData() {}
  /// Scrolls to `value`, 1 the top and 0 the bottom.
  void SetLayerValue(float value);
  void GetText();
  void TextFontSize();
  /// Whether the shop tab shows its red point.
  bool RefreshRedPoint();
  void OpenExplain();
  void CloseExplain();
  void SetGiftPartic(bool is_show);

  // The gift-pack area.
  void SetGiftData(bool is_buyRefresh);
  void StartBuyGiftAnim();
  void BuySuperGiftAnim();
  void StartSuperGiftChange() {}

  // The no-ads card.
  void SetNoAdGift();
  void OnBuyNoAdButton();
  void BuyNoAdButtonAnim();

  // The daily gifts.
  void SetDailyData();
  void ADShow();
  void Fun_dailyUnitList();

  Ref<Object> _verticalLayerGroup;
  Ref<ScrollView> layerBar;
  Ref<Image> giftShowObj;
  Ref<Object> giftMoveObj;
  std::vector<Ref<GiftPackage>> giftPackageList;
  Ref<ThisGiftPackage> gThisGiftPackage;
  Ref<Image> noTouch;
  int giftID = 0;
  Ref<Object> noAdObj;
  Ref<Image> noAdMove;
  Ref<Button> noAdButton;
  Ref<Text> noAdButtonText;
  Ref<Object> gemsObj;
  Ref<Text> gemsTitle;
  Ref<Text> gemsDes;
  Ref<Text> goldTitle;
  Ref<Text> goldDes;
  Ref<Text> shovelTitle;
  Ref<Text> shovelDes;
  std::vector<Ref<GemsUnit>> gemsUnitList;
  std::vector<Ref<GoldUnit>> goldUnitList;
  std::vector<Ref<Image>> shoveUnitList;
  Ref<Object> expalinUI;
  Ref<Text> explain;
  Ref<Text> Closetext;
  Ref<Button> RedPoint;
  std::vector<Ref<Image>> fourMoveList;

  Ref<Text> dailyTitle;
  Ref<Text> dailyDes;
  Ref<Button> ADButton;
  std::vector<Ref<DailyUnit>> dailyUnitList;
  int recevelNumber = 0;
  TaskHandle dailyGiftIE;

  /// A purchase of the no-ads pack is under way.
  bool buying() const { return buyingNoAd_; }

 private:
  void Start() override;
  Routine RefrushLayer();
  void StartMoveFourLayer();
  Routine MoveFourLayer();
  Routine GetReardAnim();
  void OnNoAdBought(int code);
  void OnAdWatched(int code);
  /// Whether the pack area stands hidden for the sales channel.
  static bool PacksHiddenByChannel();
  bool CardShown(int index) const;
  void ShowCard(int index, bool shown);
  /// A slot new to the player pops in with its red point.
  void PopNewCard(int index);

  bool buyingNoAd_ = false;
  bool watchingAd_ = false;
};

}  // namespace muster
