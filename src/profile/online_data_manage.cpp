/*
 * Packs the game's save files into one text for the cloud and restores them from such a text, and
 * keeps the record that decides which side wins. SaveOnlineData writes the record, gathers the
 * files and joins them. MergeOnlineData goes the other way: it splits the text, prepares every
 * part, compares the records and only then commits. Both directions work through `_online_data`,
 * which each refills from empty. Update adds play time to the record at intervals and, for limited
 * minors, runs the checks on hours and play time; purchase limits are asked for separately.
 */
#include "profile/online_data_manage.h"

#include <algorithm>

#include "engine/data/cipher.h"
#include "engine/data/storage.h"
#include "engine/math/random.h"
#include "engine/platform/host.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"
#include "profile/save_time.h"
#include "sdk/screens/cloud_pop.h"
#include "sdk/screens/prevention_addiction_system.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(OnlineDataManage);

namespace {

constexpr std::string_view kStartScene = "Loding";
constexpr std::string_view kMenuScene = "MainUIScene";
// A bundle is a row of key, "&", JSON, "*", for example ScoreManager&{...}*ShopDataManage&{...}*.
// Neither sign may occur inside the JSON, which BundleSafeJson sees to.
constexpr char kKeyEnd = '&';
constexpr char kPartEnd = '*';

/// The device's id, which the host keeps; a restored save brings another device's id along.
/// Without a host there is no device to name.
std::string DeviceId() { return Host::Installed() ? SdkFuc::GetDeviceId() : std::string(); }

/// Splits at every `separator`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  // The rest after the last separator is kept even when it is empty: "a*b*" gives "a", "b" and "".
  // ParseBundle passes over that empty last piece. The pieces are views and hold only as long as
  // `text` does.
  pieces.push_back(text.substr(from));
  return pieces;
}

std::string_view FileOfKey(std::string_view key) {
  for (const auto& [partKey, file] : OnlineDataManage::BundleParts()) {
    if (partKey == key) return file;
  }
  // An empty name marks a key that BundleParts does not list.
  return {};
}

}  // namespace

void OnlineSaveData::Fields(FieldList& field) {
  field("_device_id", _device_id)("_play_time", _play_time)("_buy_diamond", _buy_diamond)(
      "_is_online", _is_online)("UserID", UserID)("daySave", daySave)(
      "curDayLastTime", curDayLastTime)("curDayLastPurchase", curDayLastPurchase)(
      "curMonthLastPurchase", curMonthLastPurchase);
}

std::optional<std::string> BundleSafeJson(std::string_view json) {
  const std::optional<Json> parsed = Json::TryParse(json);
  if (!parsed) return std::nullopt;
  // Outside strings JSON has no "&" or "*", so every one left is inside a string.
  std::string safe;
  for (const char c : parsed->Dump(true)) {
    if (c == kKeyEnd || c == kPartEnd) {
      safe += fmt::format("\\u{:04x}", c);
    } else {
      safe += c;
    }
  }
  return safe;
}

const std::vector<std::pair<std::string_view, std::string_view>>& OnlineDataManage::BundleParts() {
  // The first name is the key inside the bundle, the second the file on the device, and they are
  // not always alike: GiftPackageDataManager is stored in GiftPacageDataManager.json. Changing a
  // key makes ParseBundle skip that part in bundles already uploaded; changing a file name cuts
  // the part off from the save on the device.
  static const std::vector<std::pair<std::string_view, std::string_view>> kParts = {
      {"ChestDataManage", "ChestDataManage.json"},
      {"ItemLibraryManage", "ItemLibraryManage.json"},
      {"RolesDataManage", "RolesDataManage.json"},
      {"ShopDataManage", "ShopDataManage.json"},
      {"TaskDataManage", "TaskDataManage.json"},
      {"TaskLibraryManage", "TaskLibraryManage.json"},
      {"PlayerDataManage", "PlayerDataManage.json"},
      {"OnlineDataManage", "OnlineDataManage.json"},
      {"SurviveStageDataManage", "SurviveStageDataManage.json"},
      {"CavernStageDataManage", "CavernStageDataManage.json"},
      {"DefenseStageDataManage", "DefenseStageDataManage.json"},
      {"ChapterDataManager", "ChapterDataManager.json"},
      {"AchievementManager", "AchievementManager.json"},
      {"GiftPackageDataManager", "GiftPacageDataManager.json"},
      {"ShovolGiftManager", "ShovolGiftDataManager.json"},
      {"ScoreManager", "ScoreManager.json"},
      {"PlayerConfig", "PlayerConfig.json"},
      {"AdGiftDataManager", "AdGiftDataManager.json"},
      {"LoopRoolGiftManager", "LoopRoolGiftManager.json"},
      {"SevenDaySignManager", "SevenDaySignManager.json"},
  };
  return kParts;
}

OnlineSaveData OnlineDataManage::NewRecord() const {
  OnlineSaveData record;
  record._device_id = DeviceId();
  record.daySave = DateTime::Now().ToText();
  // Without a running profile the id stays empty; IsOtherAccount tries to fill it in later.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    record.UserID = profile->AppID;
  }
  return record;
}

void OnlineDataManage::Start() {
  _is_loading_over = true;
  SdkFuc::SetLogoutCallback(&OnlineDataManage::LogoutResult);
}

void OnlineDataManage::LogoutResult(int code, const std::string& /*msg*/) {
  if (code != kResultOk) return;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kConnecting);
  SdkFuc::RestartApp();
}

void OnlineDataManage::Update() {
  _time_number += Time::delta();
  if (_time_number < _time_cd) return;
  // A notice ends the step before `_time_number` is reset, so the check runs again on the next
  // frame, and no play time is added or saved meanwhile.
  if (IsLimitedMinor() && CheckMinorsPlayTime()) return;
  const std::string& scene = scenes::current();
  if (scene == kMenuScene) {
    // The flag says whether the period may count. The menu sets it and the start scene clears it
    // after counting once. In another scene the flag is cleared without counting, and the next
    // frame then resets the timer, so periods that end there add nothing until the menu is back.
    _is_loading_over = true;
  } else if (!_is_loading_over) {
    _time_number = 0;
    return;
  }
  if (scene == kStartScene) _is_loading_over = false;
  if (scene == kStartScene || scene == kMenuScene) {
    _time_number = 0;
    // The length of the period is added, cut to whole seconds: a period of 12.6 on top of 100
    // gives 112.
    _save_data._play_time =
        static_cast<int64_t>(_time_cd + static_cast<float>(_save_data._play_time));
    SaveData(false);
    _time_cd = RandomFloat(kShortestPeriod, kLongestPeriod);
  } else {
    _is_loading_over = false;
  }
}

std::string OnlineDataManage::SaveOnlineData() {
  // The record is saved first because UpdateOnlieData reads the files; otherwise the bundle would
  // carry an older play time than the one in memory.
  SaveData(false);
  UpdateOnlieData();
  std::string bundle;
  for (const auto& [key, text] : _online_data) {
    bundle += key;
    bundle += kKeyEnd;
    bundle += text;
    bundle += kPartEnd;
  }
  return bundle;
}

void OnlineDataManage::UpdateOnlieData() {
  _online_data.clear();
  for (const auto& [key, file] : BundleParts()) {
    // The files are the truth: every store saves write-through, and one that is not running
    // still has its file.
    const std::optional<std::string> text = WriteReadDJsonData::LoadJsonFromFile(file);
    // A store that has never saved has no file and is simply absent from the bundle.
    if (!text) continue;
    if (std::optional<std::string> safe = BundleSafeJson(*text)) {
      _online_data.emplace_back(key, std::move(*safe));
    } else {
      LogWarning("{} is left out of the cloud bundle: it is not JSON", file);
    }
  }
}

bool OnlineDataManage::ParseBundle(std::string_view str) {
  _online_data.clear();
  for (const std::string_view piece : Split(str, kPartEnd)) {
    const std::vector<std::string_view> fields = Split(piece, kKeyEnd);
    // A proper part has exactly one "&". Other pieces are passed over, among them the empty one
    // after the closing "*".
    if (fields.size() != 2) continue;
    const auto same = [&](const auto& part) { return part.first == fields[0]; };
    // Two versions of one part leave no telling which is right, so the whole bundle is refused and
    // `_online_data` is left empty.
    if (std::any_of(_online_data.begin(), _online_data.end(), same)) {
      LogWarning("The cloud bundle names {} twice: it is not restored", fields[0]);
      _online_data.clear();
      return false;
    }
    // Unknown keys are dropped without refusing the rest. They are never stored, so an unknown key
    // that comes twice does not trip the test above.
    if (FileOfKey(fields[0]).empty()) continue;
    _online_data.emplace_back(fields[0], fields[1]);
  }
  if (_online_data.empty()) {
    LogWarning("The cloud bundle holds no part that this game knows");
    return false;
  }
  return true;
}

std::optional<std::vector<SaveOwner::Commit>> OnlineDataManage::PrepareLocalData() const {
  // Restoring takes two steps: here each part is read and turned into a commit, and nothing is
  // written until the caller runs them. One unreadable part therefore leaves the whole local save
  // as it was, not a mix of old and new files.
  std::vector<SaveOwner::Commit> commits;
  for (const auto& [key, text] : _online_data) {
    const std::string_view file = FileOfKey(key);
    SaveOwner::Commit commit;
    // A running store holds its data in memory, so it must prepare the restore itself; replacing
    // just its file would be undone by its next save.
    if (SaveOwner* owner = SaveOwners::Instance().Owner(file)) {
      commit = owner->PrepareRestore(text);
    } else if (const std::optional<Json> json = Json::TryParse(text);
               json && (json->is_object() || json->is_array())) {
      // A store that is not running gets its file, and reads it when it starts.
      commit = [file, plain = json->Dump()] {
        WriteReadDJsonData::ForceSaveJson(plain, file, false);
      };
    }
    // The commit is still empty when the owner returned none or, for a store that is not running,
    // when the text is not a JSON object or array.
    if (!commit) {
      LogWarning("The cloud part {} does not read: nothing is restored", key);
      return std::nullopt;
    }
    commits.push_back(std::move(commit));
  }
  return commits;
}

bool OnlineDataManage::IsOtherAccount(const OnlineSaveData& cloud) {
  if (!SdkFuc::IsChineseAndroid()) return false;
  // The first comparison fills in a missing local id from the profile. This changes the record,
  // which MergeOnlineData saves afterwards.
  if (_save_data.UserID.empty()) {
    LogInfo("savedLocalUserID 0:{}", _save_data.UserID);
    if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
      _save_data.UserID = profile->AppID;
    }
    LogInfo("savedLocalUserID 1:{}", _save_data.UserID);
    LogInfo("_data.UserID 0:{}", cloud.UserID);
  }
  // A bundle without a user id is never taken for another account's.
  return !cloud.UserID.empty() && cloud.UserID != _save_data.UserID;
}

bool OnlineDataManage::IsNewer(const OnlineSaveData& cloud) const {
  // A save from another device wins whatever its play time. On the same device the longer play
  // time decides: 500 in the cloud beats 400 here, while equal times keep the local save.
  if (!cloud._device_id.empty() && cloud._device_id != _save_data._device_id) return true;
  return PlayerDataManage::Find() && cloud._play_time > _save_data._play_time;
}

BundleMerge OnlineDataManage::MergeOnlineData(std::string_view str) {
  if (!ParseBundle(str)) return BundleMerge::Rejected;
  const std::optional<std::vector<SaveOwner::Commit>> commits = PrepareLocalData();
  if (!commits) return BundleMerge::Rejected;
  // Kept stands when the cloud's record does not win, and also when the bundle has no record to
  // compare.
  BundleMerge merge = BundleMerge::Kept;
  const auto own = std::find_if(_online_data.begin(), _online_data.end(),
                                [](const auto& part) { return part.first == "OnlineDataManage"; });
  if (own != _online_data.end()) {
    OnlineSaveData cloud;
    ReadJson(Json::Parse(own->second), cloud);  // it read above, or there would be no commits
    if (IsNewer(cloud) || IsOtherAccount(cloud)) {
      for (const SaveOwner::Commit& commit : *commits) commit();
      merge = BundleMerge::Replaced;
    }
  }
  // This is reached whether the local save was kept or replaced; a rejected bundle has returned
  // earlier and leaves the record unmarked.
  _save_data._is_online = true;
  SaveData(false);
  return merge;
}

int OnlineDataManage::DownloadResult(int code, std::string_view text, BundleMerge merge) {
  constexpr int kFinished = 2;
  constexpr int kFailed = 3;
  // The cloud calls report success as 1. An empty text or the "No Save Files" answer counts as a
  // failure even then.
  if (code != 1 || text.empty() || text == "No Save Files") return kFailed;
  // Keeping the local save is a finished download too, so only a rejected bundle shows as failed.
  return merge == BundleMerge::Rejected ? kFailed : kFinished;
}

namespace {

/// Closes the waiting layer and shows a cloud result in the cloud popup, where there is one.
void ShowCloudResult(int result) {
  if (const Ref<CloudLoading> waiting = CloudLoading::Find()) waiting->CloseLayer();
  if (const Ref<CloudPop> popup = CloudPop::Find()) {
    popup->OpenThisLayer(result);
    popup->buttonCloudCancel2_F();
  }
}

}  // namespace

void OnlineDataManage::SaveOnlineByButton() {
  SdkFuc::SaveToCloud([](int code, const std::string& text) {
    if (code != 1) LogWarning("The cloud upload failed: {}", text);
    ShowCloudResult(code == 1 ? kCloudUploaded : kCloudUploadFailed);
  });
}

void OnlineDataManage::LoadOnlineByButton() {
  const Ref<OnlineDataManage> self = this;
  SdkFuc::LoadFromCloud([self](int code, const std::string& text) {
    // Starting from Rejected makes every path that skips the merge end as a failed download.
    BundleMerge merge = BundleMerge::Rejected;
    if (self && code == 1 && !text.empty() && text != SdkFuc::kNoSaveFiles) {
      merge = self->MergeOnlineData(text);
    }
    ShowCloudResult(DownloadResult(code, text, merge));
  });
}

bool OnlineDataManage::IsLimitedMinor() {
  return SdkFuc::IsChineseAndroid() && SdkFuc::GetUserAgeState() == kMinorAgeState;
}

bool OnlineDataManage::checkSameDay() const {
  return ReadSaveTime(_save_data.daySave).date() == DateTime::Now().date();
}

bool OnlineDataManage::checkSameMonth() const {
  const DateTime day = ReadSaveTime(_save_data.daySave);
  const DateTime now = DateTime::Now();
  // The year is compared as well, or the same month of another year would pass for this one.
  return day.year() == now.year() && day.month() == now.month();
}

bool OnlineDataManage::CheckMinorsPlayTime() {
  const Ref<PreventionAddictionSystem> notice = PreventionAddictionSystem::Find();
  const DateTime now = DateTime::Now();
  // The night runs across midnight, so an hour belongs to it when it is late enough or early
  // enough; no hour needs to meet both tests.
  if (notice && (now.hour() >= kNightFrom || now.hour() < kNightUntil)) {
    notice->ShowPreventionAddictionLayer(PreventionAddictionSystem::kNight, 0);
    return true;
  }
  // The month is tested before the day, because both tests read `daySave` and the day's branch
  // moves it to now. In the other order a new month would go unseen and its purchases would add to
  // the old total.
  if (!checkSameMonth()) _save_data.curMonthLastPurchase = 0;
  if (!checkSameDay()) {
    _save_data.daySave = SaveTimeText(now);
    _save_data.curDayLastTime = 0;
    _save_data.curDayLastPurchase = 0;
  }
  // Every second of play counts once, also those of frames in which a notice ended the check.
  const float realNow = Time::unscaled_now();
  // Adds the real time since the last count: checks at 10 and 25 seconds add 15, whatever the
  // length of the period in Update.
  _save_data.curDayLastTime += realNow - lastCountedAt_;
  lastCountedAt_ = realNow;
  if (_save_data.curDayLastTime >= kPlayPerDay) {
    // With no layer to show the notice, false lets Update go on counting and saving.
    if (!notice) return false;
    notice->ShowPreventionAddictionLayer(PreventionAddictionSystem::kPlayUsedUp, 0);
    return true;
  }
  // `bInGame` is set with this notice, so it comes up once and does not interrupt every later
  // check.
  if (notice && !bInGame && _save_data.curDayLastTime >= kPlayBeforeNotice) {
    bInGame = true;
    notice->ShowPreventionAddictionLayer(PreventionAddictionSystem::kPlayedToday,
                                         _save_data.curDayLastTime / kSecondsPerHour);
    return true;
  }
  return false;
}

bool OnlineDataManage::isEnablePurchase(float price) {
  // True means that a limit stands against the purchase, despite the name. The second test is
  // skipped when the first has shown its notice, so the player sees one at a time.
  return isDayPurchaseOutrange(price) || isMonthPurchaseOutrange(price);
}

bool OnlineDataManage::isDayPurchaseOutrange(float price) {
  const Ref<PreventionAddictionSystem> notice = PreventionAddictionSystem::Find();
  // The price of this single purchase is compared, not a sum over the day; a price equal to the
  // limit passes.
  if (!IsLimitedMinor() || price <= kLargestPurchase || !notice) return false;
  notice->ShowPreventionAddictionLayer(PreventionAddictionSystem::kPurchaseTooLarge, 0);
  return true;
}

bool OnlineDataManage::isMonthPurchaseOutrange(float price) {
  const Ref<PreventionAddictionSystem> notice = PreventionAddictionSystem::Find();
  // The month's total including this purchase is what counts, and reaching the limit exactly is
  // still allowed. Nothing is added here; UpdateCurPutchase does that.
  if (!IsLimitedMinor() || _save_data.curMonthLastPurchase + price <= kMonthlyPurchases ||
      !notice) {
    return false;
  }
  notice->ShowPreventionAddictionLayer(PreventionAddictionSystem::kMonthUsedUp, 0);
  return true;
}

void OnlineDataManage::UpdateCurPutchase(float price) {
  UpdateCurDayLastPurchase(price);
  UpdateCurMonthLastPurchase(price);
}

void OnlineDataManage::AddBuyDiamond(int64_t n) {
  _save_data._buy_diamond += n;
  // Saved at once, without waiting for the next period in Update.
  SaveData(false);
}

}  // namespace muster
