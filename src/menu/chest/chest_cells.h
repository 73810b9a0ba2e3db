#pragma once

#include <cstdint>
#include <vector>

#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/component.h"
#include "shop/chest_data_manage.h"

namespace muster {

class Animator;
class Button;
class Image;
class Sprite;
class Text;

/// A card chest on the chest tab: waiting for a running place, running with its countdown and its
/// speed-up buttons, or ready to open.
class CarChestUnit : public Component {
 public:
  /// The cell's three looks.
  enum class Look { NoTime, TimeNoOver, TimeOver };

  void Fields(FieldList& field) override;
  /// "OnBuyButton", "ADShow".
  void Actions(ActionList& action) override;

  /// Shows the chest at position `dex` of the card section.
  void SetData(const ChestSaveData& data, int dex);
  /// The countdown and the price of a running cell; turns it ready when its time is up.
  void SetTime();
  void OnBuyButton();
  void ADShow();
  /// Swaps the ad and the diamond button of a running cell that is not ready.
  void CutButton();
  int GetConsumedDiamonds() const;
  /// Opens the chest through the store; a fallback to gold comes back as `kFallbackMark`.
  std::vector<int> GetReward();
  /// The sound and the reports of a chest opened by the multi-open.
  void Open8();
  void GetText();
  void PlayeAnim();

  bool has_chest() const { return hasData_; }
  int64_t once_id() const { return data.once_id; }
  Look look() const { return look_; }

  Ref<Button> BgButton;
  Ref<Object> clockImage;
  Ref<Text> timeText;
  Ref<Image> icon;
  Ref<Button> buyButton;
  Ref<Button> ADButton;
  Ref<Object> dimondsImage;
  Ref<Text> dimondText;
  Ref<Text> freeText;
  Ref<Object> noVipFourToEight;
  Ref<Object> yesVipFourToEight;
  Ref<Object> noDimonds;
  Ref<Text> noDimondsText;
  Asset<Sprite> blueBG;
  Asset<Sprite> greeBG;
  Ref<Object> waiteTextBg;
  Ref<Text> waitText;
  Ref<Animator> anim;

  ChestSaveData data;
  int64_t dimondsNumber = 0;
  bool is_OverTime = false;
  bool is_guideChest = false;

 private:
  void Awake() override;
  void Start() override;
  void ShowLook(Look look);
  void ShowSpeedUpButton();
  void ShortageHint();
  /// Opens the chest this cell shows and hands what it gave to the presentation.
  void OpenChest();

  bool hasData_ = false;
  Look look_ = Look::NoTime;
  /// A rewarded ad is under way for this chest.
  bool adPending_ = false;
};

/// A gold or diamond chest on the chest tab: the range of its amount and an open button.
class GoldGemChestUnit : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "OnOpenButton".
  void Actions(ActionList& action) override;

  void SetData(const ChestSaveData& data);
  void OnOpenButton();
  /// Opens the chest without a presentation; answers the balance before its amount.
  int64_t OpenAll(int64_t localNumber);
  void GetText();

  Ref<Text> numberText;
  Ref<Image> icon;
  Ref<Button> openButton;
  Ref<Text> openText;

  ChestSaveData data;
  int64_t goldDimonsNumber = 100;
  ChestType type{};

 private:
  void Start() override;
  /// Removes the chest, grants its amount and reports it; false when it was no longer held.
  bool TakeChest();
  int64_t BalanceOfKind() const;
};

}  // namespace muster
