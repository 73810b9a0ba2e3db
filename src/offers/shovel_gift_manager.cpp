/*
 * Fills seven fixed slots with timed offers picked by the day's highest spending score.
 * AddShovolGift() closes expired offers, picks one from the gift table and puts it in a free slot;
 * GetShovolGift() reads the first open slot and CloseShovolGift() empties one. A slot is free
 * exactly when isShow is false.
 */
#include "offers/shovel_gift_manager.h"

#include <algorithm>

#include "core/tables/gift_table.h"
#include "offers/score_manager.h"
#include "profile/save_time.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(ShovolGiftManager);

void ShovolGiftData::Fields(FieldList& field) {
  field("id", id)("endTime", endTime)("isShow", isShow);
}

std::vector<ShovolGiftData> ShovolGiftManager::NewRecord() const {
  return std::vector<ShovolGiftData>(kSlots);
}

bool ShovolGiftManager::Repair() {
  if (_save_data.size() == kSlots) return false;
  std::vector<ShovolGiftData> slots;
  for (const ShovolGiftData& slot : _save_data) {
    // Free slots are dropped here and added back by the resize, so the open offers move to the
    // front in their old order.
    if (slot.isShow && slots.size() < kSlots) slots.push_back(slot);
  }
  slots.resize(kSlots);
  _save_data = std::move(slots);
  return true;
}

// Does not save; the caller has to do that when something closed.
bool ShovolGiftManager::CloseExpired() {
  const DateTime now = DateTime::Now();
  bool closed = false;
  for (ShovolGiftData& slot : _save_data) {
    if (slot.isShow && ReadSaveTime(slot.endTime) <= now) {
      slot = {};
      closed = true;
    }
  }
  return closed;
}

int ShovolGiftManager::AddShovolGift() {
  CloseExpired();
  const Ref<ScoreManager> score = ScoreManager::Find();
  const int maxScore = score ? score->GetMaxScore() : 0;
  const auto isOpen = [this](int id) {
    return std::any_of(_save_data.begin(), _save_data.end(),
                       [id](const ShovolGiftData& slot) { return slot.isShow && slot.id == id; });
  };
  const GiftStrct* best = nullptr;
  for (const GiftStrct& offer : ReadGiftPackage::Instance().shovolGiftList) {
    // An offer already open is passed over, so a further dig falls back to the next lower score.
    // With a maximum of 100 and offers at 50 and 90, the first dig opens 90 and the second 50.
    if (offer.NeedScore > maxScore || isOpen(offer.ID)) continue;
    // On equal scores the offer that comes first in the table stays.
    if (!best || offer.NeedScore > best->NeedScore) best = &offer;
  }
  const auto free = std::find_if(_save_data.begin(), _save_data.end(),
                                 [](const ShovolGiftData& slot) { return !slot.isShow; });
  if (!best || free == _save_data.end()) {
    // Saved even though nothing opens, because CloseExpired() may have emptied slots above.
    SaveData(false);
    return 0;
  }
  *free = {.id = best->ID,
           .endTime = SaveTimeText(DateTime::Now().AddSeconds(kOfferSeconds)),
           .isShow = true};
  SaveData(false);
  SdkFuc::LogEvent(SdkEventName::ShovolGiftShow);
  return best->ID;
}

std::optional<ShovolGiftData> ShovolGiftManager::GetShovolGift() {
  if (CloseExpired()) SaveData(false);
  for (const ShovolGiftData& slot : _save_data) {
    if (slot.isShow) return slot;
  }
  return std::nullopt;
}

void ShovolGiftManager::CloseShovolGift(int id) {
  for (ShovolGiftData& slot : _save_data)
    if (slot.isShow && slot.id == id) slot = {};
  SaveData(false);
}

}  // namespace muster
