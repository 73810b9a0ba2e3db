#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/scene/singleton.h"
#include "profile/save_owner.h"
#include "profile/save_store.h"

namespace muster {

/// A save-owning manager: one record, one file and the record's own rules. A manager is
///
///   class ScoreManager : public SaveStore<ScoreManager, ScoreSave> {
///    public:
///     static constexpr std::string_view kSaveFile = "ScoreManager.json";
///     ...its rules, which change `_save_data` and then call SaveData() or SaveSoon()
///   };
///
/// and overrides `NewRecord` for a new player's state other than the constructed record, and
/// `Repair` for the rules that mend a record read from a file or the cloud. It loads its file when
/// it is created; a manager that overrides `Awake` calls this one first. A file that deciphers but
/// that the record cannot read is set aside; the manager then starts as a new player.
template <class Self, class SaveRecord>
class SaveStore : public Singleton<Self>, public SaveOwner {
 public:
  std::string_view SaveFile() const override { return Self::kSaveFile; }

  /// The file's record, or a new player's when there is none or it cannot be read.
  void LoadingData() {
    _save_data = NewRecord();
    bool fromFile = false;
    if (const std::optional<std::string> text = WriteReadDJsonData::LoadJsonFromFile(SaveFile())) {
      std::string error;
      if (std::optional<SaveRecord> record = Parse(*text, error)) {
        _save_data = std::move(*record);
        fromFile = true;
      } else {
        WriteReadDJsonData::SetAsideUnreadable(SaveFile(), error);
      }
    }
    if (!fromFile) OnNewPlayer();
    if (fromFile && Repair()) SaveData(false);
    LogInfo("LoadData {}", SaveFile());
  }

  /// The cloud restore of one manager. A text that is not a record of this manager keeps the
  /// current record and file and answers false.
  bool LoadingData(std::string_view text) {
    const Commit commit = PrepareRestore(text);
    if (!commit) return false;
    commit();
    return true;
  }

  Commit PrepareRestore(std::string_view text) override {
    std::string error;
    std::optional<SaveRecord> record = Parse(text, error);
    if (!record) {
      LogWarning("The cloud text of {} is not kept: {}", SaveFile(), error);
      return {};
    }
    return [this, restored = std::move(*record)]() mutable {
      _save_data = std::move(restored);
      RepairRestored();
      AfterRestore();
      LogInfo("LoadOnlineData {}", SaveFile());
      SaveRestored();
    };
  }

  void SaveData(bool bReset) override {
    if (bReset) {
      _save_data = NewRecord();
      OnNewPlayer();
    }
    savePending_ = false;
    const std::string text = Text();
    if (WriteReadDJsonData::ForceSaveJson(text, SaveFile(), false)) {
      LogInfo("SAVE DATA:{}", text);
    }
  }
  void SaveData() { SaveData(false); }

  /// A deferred save: one write within a frame, however many changes ask for it; a save before
  /// then takes its place.
  void SaveSoon() {
    if (savePending_) return;
    savePending_ = true;
    this->Invoke(
        [this] {
          if (savePending_) SaveData(false);
        },
        0);
  }

  /// The record as the file holds it.
  std::string Text() const { return ToJson(_save_data).Dump(); }

  SaveRecord _save_data{};

 protected:
  /// A new player's record.
  virtual SaveRecord NewRecord() const { return SaveRecord{}; }
  /// Runs when the manager starts with a new player's record, from its file's absence or a reset;
  /// it does not save.
  virtual void OnNewPlayer() {}
  /// Mends a record read from the file or the cloud; answers whether it changed anything.
  virtual bool Repair() { return false; }
  /// Mends a record from the cloud; by default as one from the file.
  virtual void RepairRestored() { Repair(); }
  /// Runs after a cloud restore replaced the record, before it is saved.
  virtual void AfterRestore() {}
  /// Writes a restored record; by default as any save.
  virtual void SaveRestored() { SaveData(false); }

  /// Loads on creation, so that no other manager's start sees, or saves over, a record that is
  /// not the player's yet.
  void Awake() override { LoadingData(); }

 private:
  static std::optional<SaveRecord> Parse(std::string_view text, std::string& error) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json) {
      error = "it is not JSON";
      return std::nullopt;
    }
    // A record is an object and a list record an array: null or a bare value is not a save.
    const bool wantsArray = ToJson(SaveRecord{}).is_array();
    if (wantsArray ? !json->is_array() : !json->is_object()) {
      error = wantsArray ? "it is not a list" : "it is not a record";
      return std::nullopt;
    }
    try {
      SaveRecord record{};
      ReadJson(*json, record);
      return record;
    } catch (const Error& failure) {
      error = failure.what();
      return std::nullopt;
    }
  }

  bool savePending_ = false;
};

}  // namespace muster
