#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

namespace muster {

/// The save-file store: one enciphered JSON text per save-owning manager, by file name, in the
/// app's private data folder. It knows nothing of the records; the managers (`SaveStore`) do.
/// It keeps no state, so its operations need no instance; the component marks the persistent
/// manager object that carries the game's stores.
class WriteReadDJsonData : public Singleton<WriteReadDJsonData> {
 public:
  /// The deciphered text, or nothing for a missing or empty file. A file that does not decipher
  /// is logged and set aside under a free name, and then counts as missing: it is never
  /// overwritten.
  static std::optional<std::string> LoadJsonFromFile(std::string_view filename);
  /// Replaces the whole file, all or nothing: a failure is logged, leaves the old file whole and
  /// answers false. `bNotUploadCloud` marks the files that the cloud bundle never carries.
  static bool ForceSaveJson(std::string_view JsonStr, std::string_view filename,
                            bool bNotUploadCloud);
  /// For a file that deciphers but that its record cannot read: logs why and sets it aside.
  static void SetAsideUnreadable(std::string_view filename, std::string_view reason);

 private:
  /// Brings up the SDK facade on the same object, so that it exists before any screen can ask
  /// for an online operation.
  void Awake() override;
};

}  // namespace muster
