#pragma once

#include <string>
#include <string_view>

#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Animator;
class Button;
class Image;
class ParticleSystem;
class Sprite;
class Text;

/// The VIP window and the menu's VIP button: what VIP brings, what it has collected so far, and
/// the one purchase that makes a player VIP for good. It also offers itself once a day.
class VipControlor : public Singleton<VipControlor, UIBase> {
 public:
  /// Product id of the VIP pack.
  static constexpr std::string_view kProduct = "20";
  /// Passed stages a player needs before the window offers itself.
  static constexpr size_t kStagesBeforeOffer = 1;
  static constexpr float kOfferDelay = 0.5f;

  void Fields(FieldList& field) override;
  /// "BuyButton", "OnBackButton", and the base's "OpenLayer" and "CloseLayer".
  void Actions(ActionList& action) override;

  void OpenLayer() override;
  void CloseLayer() override;
  /// Layout, buy button, collected totals and the level preview, by the VIP state.
  void SetData();
  /// Every label, in the current language.
  void GetText();
  /// The second star-delimited piece of `str` in the highlight colour, the stars dropped.
  static std::string ChangeDesColor(std::string_view str);
  void SetTextFont();
  /// The menu button: the VIP-back button while a late VIP delivery waits, else the VIP button.
  void SetInformButtonData();
  /// Opens the window after a moment, once a day, for a player who is not VIP yet.
  void NeedOpen();
  void BuyButton();
  void OnBackButton();

  Ref<Button> vipButton;
  Asset<Sprite> vipButtonYes;
  Asset<Sprite> vipButtonNo;
  Ref<Object> vipButtonPartic;
  Ref<Animator> anim;
  Ref<Button> vipBackButton;
  Ref<Text> vipBackButtonText;
  Ref<Image> mask;
  Ref<Object> showHidLyaer;
  Ref<Button> closeButton;
  Ref<Text> layertitle;
  Ref<Text> layerDes;
  Ref<Text> addChestNumberDes;
  Ref<Text> addGoldnumberDes;
  Ref<Text> addMedalDes;
  Ref<Text> addExpDes;
  Ref<Object> vipIcon;
  Ref<Object> goldIcon;
  Ref<Object> medalIcon;
  Ref<Object> expIcon;
  Ref<Object> deObj;
  Ref<Text> deTitle;
  Ref<Text> deDes;
  Ref<Text> deAddChestNumberDes;
  Ref<Text> deGoldeNumber;
  Ref<Text> deExpNumber;
  Ref<Text> deMedalNumebr;
  Ref<Button> buyButton;
  Asset<Sprite> buyButtonYes;
  Asset<Sprite> buyButtonNo;
  Ref<Text> buyButtonText;
  Ref<Object> levelObj;
  Ref<Text> levelObjDes;
  Ref<Text> levelGoldText;
  Ref<Text> levelDimondText;
  Ref<Text> levelShovelText;
  Ref<Text> levelBoxText;
  Ref<ParticleSystem> flowerParitic;

  /// A purchase waits for its answer.
  bool buying() const { return buying_; }

 private:
  void Awake() override;
  void Start() override;
  void OnBought(int code);
  void FlyBonuses();

  bool buying_ = false;
};

/// The popup that hands over a VIP pack that was paid but not delivered: opening it makes the
/// player VIP, tapping anywhere closes it and flies the VIP picture to the menu button.
class VipBackPop : public Singleton<VipBackPop, UIBase> {
 public:
  void Fields(FieldList& field) override;
  void OpenLayer() override;
  void CloseLayer() override;

  Ref<Button> mask;
  Ref<Object> showHideLayer;
  Ref<ParticleSystem> particle;

 private:
  void Awake() override;
  void Start() override;
};

/// The VIP picture that flies from a window to the menu's VIP button.
class VipImageMove : public Singleton<VipImageMove> {
 public:
  static constexpr float kFlightSeconds = 0.6f;
  static constexpr float kPopSeconds = 0.2f;

  void Fields(FieldList& field) override;
  void VipImagePoint(const Object& starObj, const Object& endObj);

  Ref<Object> vipImage;
};

/// The VIP badge and the gift-pack picture that fly to their menu buttons when a reward grants
/// VIP or the no-ads pack.
class SuperIconMoveAnim : public Singleton<SuperIconMoveAnim> {
 public:
  void Fields(FieldList& field) override;
  void VipImagePoint(const Object& starObj, const Object& endObj);
  void GiftPackImagePoint(const Object& starObj, const Object& endObj, Asset<Sprite> _icon);

  Ref<Object> vip_icon;
  Ref<Image> giftpack_icon;
};

}  // namespace muster
