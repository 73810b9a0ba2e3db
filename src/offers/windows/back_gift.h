#pragma once

#include <string_view>
#include <vector>

#include "progress/reward_popups.h"

namespace muster {

/// The popup of goods that were paid for but never delivered, and of goods that an exchange
/// code gives. Their orders are settled already, so it has no way out but receiving: its button
/// grants them. Until then they wait in the preferences, and come back after a restart.
class BackGift : public Singleton<BackGift, RewardListPopup> {
 public:
  /// The preference of a VIP pack that waits for its own hand-over popup: "20" while it waits.
  static constexpr std::string_view kVipKey = "vip";
  /// The preference of the gift packs that wait for the receive button.
  static constexpr std::string_view kPendingKey = "back_gifts";
  static constexpr int kVipProduct = 20;
  static constexpr int kNoAdsProduct = 22;
  static constexpr int kNoAdsGift = 20001;

  void Fields(FieldList& field) override;

  /// Maps product numbers to their gift packs and shows what they hold; the VIP pack is handed
  /// over by the VIP-back popup instead. Opens nothing when no pack results. `doubleReward` 1
  /// gives every pack twice.
  void ShowThisLayer(const std::vector<int>& products, bool isExchangeGift, int doubleReward);
  /// Grants what the popup shows, then closes it.
  void CloseLayer() override;

  /// Whether a paid VIP pack waits for its hand-over.
  static bool GetVipBack();
  static void SetVipBack(int id);
  /// The gift pack of a product number, or 0 for one that restores none.
  static int GiftOfProduct(int product);

  /// The packs waiting to be received, each with how many times it counts.
  static std::vector<int> PendingGifts();

  Ref<Text> des_text;

 private:
  void Start() override;
  void Show();
  static void SetPendingGifts(const std::vector<int>& gifts);
  static void ReceiveNoAdsPack();

  bool isExchangeGift_ = false;
};

}  // namespace muster
