#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "profile/save_store_base.h"

namespace muster {

/// The install and its online state: the device that the save belongs to, the play time that
/// decides the cloud merge, the channel account, and the minors' counters.
struct OnlineSaveData {
  std::string _device_id;
  /// Seconds played in the menus.
  int64_t _play_time = 0;
  int64_t _buy_diamond = 0;
  bool _is_online = false;
  std::string UserID;
  /// The day of the minors' counters, as `DateTime::ToText`; an unreadable one counts as empty.
  std::string daySave;
  float curDayLastTime = 0;
  float curDayLastPurchase = 0;
  float curMonthLastPurchase = 0;

  void Fields(FieldList& field);
};

/// What a downloaded bundle came to.
enum class BundleMerge {
  /// It was not a sound bundle: nothing was restored or written.
  Rejected,
  /// It was sound, but the local save won the merge.
  Kept,
  /// Every store it carries was restored from it.
  Replaced,
};

/// The owner of `OnlineSaveData` and of the cloud-save bundle: one text of the save texts of
/// twenty stores, which the SDK uploads as the account's archive, and the rule that decides
/// whether a downloaded one replaces the local state.
///
/// A part is the store's key, "&", its JSON text and "*". Inside the JSON texts every character
/// outside ASCII, and every "&" and "*", is written as a \uXXXX escape, so that the bundle stays
/// ASCII and no saved text can cut a part; a JSON reader gets the same text back.
class OnlineDataManage : public SaveStore<OnlineDataManage, OnlineSaveData> {
 public:
  static constexpr std::string_view kSaveFile = "OnlineDataManage.json";
  /// The bundle's keys and their files, in the bundle's order.
  static const std::vector<std::pair<std::string_view, std::string_view>>& BundleParts();

  std::string SaveOnlineData();
  std::string SaveOnlineDataBytes() { return SaveOnlineData(); }
  /// True when the local state was replaced.
  bool LoadOnlineData(std::string_view str) {
    return MergeOnlineData(str) == BundleMerge::Replaced;
  }
  BundleMerge MergeOnlineData(std::string_view str);
  /// The result that the cloud popup shows for a download: 3 for a rejected bundle or none,
  /// else 2 (finished), whoever won the merge.
  static int DownloadResult(int code, std::string_view text, BundleMerge merge);
  /// The channel account signed out: the game starts again, to a login.
  static void LogoutResult(int code, const std::string& msg);
  /// The cloud popups' upload and download: the answer closes the waiting layer and shows its
  /// result in the cloud popup, where the scene has one.
  void SaveOnlineByButton();
  void LoadOnlineByButton();

  // The minors' limits of the China edition on Android; true refuses the purchase, after its
  // notice. Without the notice layer nothing is refused.
  bool isEnablePurchase(float price);
  bool isDayPurchaseOutrange(float price);
  bool isMonthPurchaseOutrange(float price);
  /// A paid purchase, in currency units. It reaches the file with the next save.
  void UpdateCurPutchase(float price);
  void UpdateCurDayLastPurchase(float price) { _save_data.curDayLastPurchase += price; }
  void UpdateCurMonthLastPurchase(float price) { _save_data.curMonthLastPurchase += price; }
  bool checkSameDay() const;
  bool checkSameMonth() const;

  void AddBuyDiamond(int64_t n);
  int64_t TotalPlayingTime() const { return _save_data._play_time; }
  const std::string& GetUserID() const { return _save_data.UserID; }
  void SetUserID(const std::string& id) { _save_data.UserID = id; }

  /// The parts of the last bundle built or read, key and text.
  std::vector<std::pair<std::string, std::string>> _online_data;

 protected:
  void Start() override;
  void Update() override;
  OnlineSaveData NewRecord() const override;

 private:
  static constexpr float kFirstPeriod = 5;
  static constexpr float kShortestPeriod = 15;
  static constexpr float kLongestPeriod = 50;

  static constexpr int kMinorAgeState = 3;
  static constexpr float kPlayBeforeNotice = 1800;
  static constexpr float kPlayPerDay = 5400;
  static constexpr int kNightFrom = 22;
  static constexpr int kNightUntil = 8;
  static constexpr float kLargestPurchase = 50;
  static constexpr float kMonthlyPurchases = 200;

  static bool IsLimitedMinor();
  /// The minors' play-time watch at the end of a period; true when a notice ended the period.
  bool CheckMinorsPlayTime();
  void UpdateOnlieData();
  /// Reads every part; answers the steps that apply them, or nothing when one does not read.
  std::optional<std::vector<SaveOwner::Commit>> PrepareLocalData() const;
  bool ParseBundle(std::string_view str);
  bool IsNewer(const OnlineSaveData& cloud) const;
  /// The China edition on Android: the cloud's save belongs to another channel account.
  bool IsOtherAccount(const OnlineSaveData& cloud);

  float _time_cd = kFirstPeriod;
  float _time_number = 0;
  bool _is_loading_over = false;
  /// The half-hour notice was shown in this run.
  bool bInGame = false;
  /// The real time up to which a minor's play is counted.
  float lastCountedAt_ = 0;
};

/// A JSON text with every character outside ASCII, "&" and "*" as \uXXXX escapes; nothing for
/// a text that is not JSON.
std::optional<std::string> BundleSafeJson(std::string_view json);

}  // namespace muster
