#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/save_store_base.h"

namespace muster {

/// One of the seven limited-offer slots that a dig can open: an offer of the gift table's
/// limited kind, on sale for an hour.
struct ShovolGiftData {
  /// The offer's gift id; 0 for a free slot.
  int id = 0;
  /// When its hour ends, as a save time.
  std::string endTime;
  /// It is open and still to be shown.
  bool isShow = false;

  void Fields(FieldList& field);
};

/// The limited shovel offers: a dig opens one that suits the day's highest spending score.
class ShovolGiftManager : public SaveStore<ShovolGiftManager, std::vector<ShovolGiftData>> {
 public:
  static constexpr std::string_view kSaveFile = "ShovolGiftDataManager.json";
  static constexpr int kSlots = 7;
  static constexpr int kOfferSeconds = 3600;

  /// Opens the best offer that the day's maximum spending score reaches and that is not open
  /// already, for an hour. Saves and reports it; answers its id, or 0 when none opens.
  int AddShovolGift();
  /// The first open offer still to be shown, once the expired ones have closed.
  std::optional<ShovolGiftData> GetShovolGift();
  /// The offer was bought: its slot is free again. Saves.
  void CloseShovolGift(int id);

 protected:
  std::vector<ShovolGiftData> NewRecord() const override;
  /// A file with another number of slots gets seven, its open offers kept.
  bool Repair() override;

 private:
  /// Closes the offers whose hour is over; answers whether any closed.
  bool CloseExpired();
};

}  // namespace muster
