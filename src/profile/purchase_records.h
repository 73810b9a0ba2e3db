#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "profile/player_save_data.h"

namespace muster {

/// The China edition's pending limited-offer purchases, kept apart from the cloud bundle.
struct PurchaseOrder {
  std::vector<LimitedGiftPackData_Back> _now_buy_gift_data;
  void Fields(FieldList& field);
};

/// What a player who reset all data gets back: the marked purchases and some diamonds. Only
/// whether a mark is non-zero counts.
struct ResetPlayerData {
  static constexpr float kMark = 1;

  float bGet = 0;
  float VIP = 0;
  float RemoveAD = 0;
  float Sniper = 0;
  float Ninja = 0;
  float Signalman = 0;
  float Diamond = 0;
  std::string DeviceID;

  void Fields(FieldList& field);
};

}  // namespace muster
