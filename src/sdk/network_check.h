#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "engine/time/clock.h"
#include "sdk/result.h"

namespace muster {

/// The gate that timed claims pass, and the overseas edition's cloud download after start-up.
class NetworkCheck : public Singleton<NetworkCheck> {
 public:
  /// Opens the connecting cover and answers 1 at once. The caller closes the cover.
  void CheckTime(const ResultCallback& callback);
  bool PingNetAddress() const;

  /// Starts the download's schedule; called once, when the start scene hands over.
  void LoadDataFormCloud_Time();
  void LoadDataFormCloud();
  /// True once a download has succeeded in this run.
  bool GetbsyncDataWithCloud() const { return bsyncDataWithCloud_; }
  /// The automatic upload after a purchase, claim or reset. Overseas it waits for the first
  /// download, so that it cannot overwrite an archive that this device has not seen.
  static void PushCloudSave();

  /// Unix seconds. What is set counts as the time at start-up.
  int ServerTime() const;
  void SetServerTime(int seconds) { serverTime_ = seconds; }
  DateTime ServerDateTime() const;
  static int GetSecTime();

 protected:
  void Start() override;

 private:
  void Sync_New_Haiwai();
  void GetServerTime_New();
  void OnCloudArchive(int code, const std::string& text);

  bool bsyncDataWithCloud_ = false;
  int times_ = 0;
  int serverTime_ = 0;
};

}  // namespace muster
