#pragma once

#include "core/tables/sub_records.h"
#include "engine/data/resources.h"
#include "engine/scene/component.h"
#include "menu/shop/shop_rules.h"

namespace muster {

class Animator;
class Button;
class Image;
class Sprite;
class Text;

/// One of the four free gift cells of the shop: it shows its gift in one of four looks (taken,
/// ready, counting down, waiting) and claims it when ready.
class DailyUnit : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "OnRwardButton" for its button, "PlayerAnim".
  void Actions(ActionList& action) override;

  void GetText();
  /// Shows `gift` as cell `localNumber` of the four.
  void SetData(const RewardData& gift, int localNumber);
  void OnRwardButton();
  /// One step of the countdown of the current cell.
  void RefreshTime();
  /// Takes `minutes` off the wait, then counts.
  void Expedite(double minutes);
  void PlayerAnim();

  shop_rules::DailyLook look() const { return look_; }

  Ref<Button> backGround;
  Ref<Text> getNumberOrName;
  Ref<Image> icon;
  Ref<Object> getRewardImage;
  Ref<Object> timeWaiteObj;
  Ref<Object> timeObj;
  Ref<Text> timeText;
  Ref<Text> waiteText;
  Asset<Sprite> backGree;
  Asset<Sprite> backBlue;
  Ref<Animator> anim;

  RewardData data;
  bool has_data = false;
  /// Set while the cell shows its ready look; any other look clears it.
  bool is_payerAnim = false;
  int localNumber = 0;

 private:
  void Awake() override;
  void Start() override;
  void ShowGift();
  void ShowLook(shop_rules::DailyLook look);
  void SetIconPlace(Vec2 at, Vec2 size);
  void FlyGift();

  shop_rules::DailyLook look_ = shop_rules::DailyLook::NoFinishWaite;
};

}  // namespace muster
