/*
 * Decides whether a rewarded video is needed and whether the optional button for one appears.
 * ClickAd skips the video for players marked as free of ads and otherwise hands the request to
 * AdManager. ShowAdButton draws by chance, looking up the odds by adShowCount_, the number of
 * draws since the button last showed; ResetAdOdds restores that count and the default odds.
 */
#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/math/random.h"
#include "offers/ad_gift_data_manager.h"
#include "profile/player_data_manage.h"
#include "sdk/host/ad_manager.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"

// Rewarded videos, and whether an optional ad button shows.
namespace muster {
namespace {

constexpr std::string_view kNoAdReward = "NoAdRewar";
/// Players with fewer cleared stages see no optional ad button.
constexpr size_t kStagesBeforeAdButton = 4;

}  // namespace

void SdkFuc::ResetAdOdds() {
  adShowProbability_ = {{1, 1.0f}, {2, 0.35f}, {3, 0.6f}, {4, 1.0f}, {5, 1.0f},
                        {6, 1.0f}, {7, 1.0f},  {8, 1.0f}, {9, 1.0f}, {10, 1.0f}};
  adShowProbabilityVIP_ = {{1, 0.3f}, {2, 0.8f}, {3, 0.9f}, {4, 1.0f},
                           {5, 1.0f}, {6, 1.0f}, {7, 1.0f}};
  adShowCount_ = 0;
}

void SdkFuc::ClickAd(const std::string& adType, const ResultCallback& callback) {
  if (HasNoAdReward(false)) return Answer(callback, kResultOk, std::string());
  AdManager::openAD(adType, callback, {});
}

// A query may also write: once the gift is owned or `setValue` is given, the mark is stored, and
// later calls find it even without the manager.
bool SdkFuc::HasNoAdReward(bool setValue) {
  bool owned = false;
  if (const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find()) {
    owned = adGift->IsBuyAdGift();
  } else {
    LogInfo("AdGiftDataManager._instence is null");
  }
  if (owned || setValue) preferences::SetString(kNoAdReward, "1");
  return preferences::Has(kNoAdReward);
}

bool SdkFuc::IsUserVIP() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->IsVIP();
}

bool SdkFuc::ShowAdButton(int) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || profile->_save_data._past_stage_list.size() < kStagesBeforeAdButton) {
    return false;
  }
  if (SdkId::ChannelInt() != SdkId::kAdChannel) return false;
  if (!IsUserVIP()) adShowProbability_ = adShowProbabilityVIP_;
  ++adShowCount_;
  // Ends a run of misses: with seven entries the eighth draw shows the button without a roll.
  // Within the table, a count without an entry has chance 0.
  if (adShowCount_ > static_cast<int>(adShowProbability_.size())) {
    adShowCount_ = 0;
    return true;
  }
  const float roll = RandomFloat(0, 1);
  const auto entry = adShowProbability_.find(adShowCount_);
  const float chance = entry == adShowProbability_.end() ? 0.0f : entry->second;
  LogInfo("bSHow = {}, v = {}, ={}", roll < chance, roll, chance);
  if (roll < chance) {
    adShowCount_ = 0;
    return true;
  }
  return false;
}

}  // namespace muster
