#pragma once

#include <string>
#include <vector>

#include "core/windows/window_base.h"
#include "offers/limited_packs.h"

namespace muster {

class Button;
class Image;
class Text;

/// The carousel of the server's limited-time packs, one card at a time, with the menu button
/// that opens it and shows how long the first pack has left. A pack waits in the profile from
/// its order on, so that a paid order that never arrived is handed over when the server gives
/// it back.
class LimitedGiftPackControl : public Singleton<LimitedGiftPackControl, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "OnLeftButton", "OnRightButton" and the base's.
  void Actions(ActionList& action) override;

  /// Shows the menu button while a pack is on sale.
  void SetMainData();
  void OpenLayer() override;
  /// Closes the carousel and gives its cards back to their pool.
  void ClosePlane();
  void CloseLayer() override { ClosePlane(); }
  void OnLeftButton();
  void OnRightButton();
  /// Buys the pack of the card shown.
  void OnBuyButton();

  /// Grants each waiting pack whose order id or price id is named, then forgets every waiting
  /// pack but the one of the purchase under way: one whose order is not named was never paid.
  void GetbackSignedGift(const std::vector<std::string>& orderIds,
                         const std::vector<std::string>& priceIds);
  /// The purchase-return bonus: once a profile, the channel's rebates come back as diamonds.
  void DoubleBack();

  Ref<Object> mainObj;
  Ref<Button> mainButton;
  Ref<Text> mainTime;
  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Text> title;
  Ref<Object> cardParent;
  Ref<Object> cardTemplate;
  Ref<Object> itemTemplate;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Text> pageText;
  /// Where the granted rewards fly from.
  Ref<Image> flyIcon;

  /// The index of the card shown.
  int shown_card() const { return shown_; }
  int card_count() const { return static_cast<int>(cards_.size()); }

 private:
  void Awake() override;
  void Start() override;
  std::vector<limited_packs::LimitedPack> OnSale() const;
  void FillCards();
  void FillCard(Object& card, const limited_packs::LimitedPack& pack);
  void ReturnCards();
  void ShowCard(int index, int direction);
  Routine CountDown();
  void ShowTimes();
  void OnOrdered(const limited_packs::LimitedPack& pack, const std::string& orderId);
  void OnPaid(const limited_packs::LimitedPack& pack, int code, const std::string& orderId);
  /// Marks the pack bought and hands over its rewards, each flying to its counter.
  void Deliver(const LimitedGiftPackData_Back& pack, const Object* origin);
  void Grant(const std::string& orderId, const std::string& priceId);
  void OnRebates(const std::optional<std::map<std::string, std::string>>& rebates);

  std::vector<limited_packs::LimitedPack> packs_;
  std::vector<Ref<Object>> cards_;
  std::vector<Ref<Object>> items_;
  /// Where a card rests in its parent.
  Vec3 cardHome_{0};
  int shown_ = 0;
  bool buying_ = false;
  /// The order of the purchase under way, once the server has made it.
  std::string orderUnderWay_;
  bool askedRebates_ = false;
  TaskHandle countDown_;
};

}  // namespace muster
