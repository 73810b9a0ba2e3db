#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/service.h"

namespace muster {

/// What the full reset and the cloud bundle need of every save-owning manager, whatever its
/// record. A manager is listed from its creation to its destruction.
class SaveOwner {
 public:
  /// Applies a restore that was read beforehand; it cannot fail on the record's side.
  using Commit = std::function<void()>;

  SaveOwner();
  virtual ~SaveOwner();
  SaveOwner(const SaveOwner&) = delete;
  SaveOwner& operator=(const SaveOwner&) = delete;

  virtual std::string_view SaveFile() const = 0;
  /// The file's deciphered JSON text, or the empty text; the cloud bundle carries these.
  std::string GetData() const;
  /// With `bReset`, a new player's record first; then writes the file.
  virtual void SaveData(bool bReset) = 0;
  /// Reads a cloud text into a record of its own without touching the manager: the step that
  /// applies it and saves, or an empty function when the text is not a record of this manager.
  virtual Commit PrepareRestore(std::string_view text) = 0;
  /// The start of a new day, for a manager with daily state; the profile's daily update calls it.
  virtual void UpdateByDay() {}
};

/// The save-owning managers alive in the world, by file name.
class SaveOwners : public Service<SaveOwners> {
 public:
  /// The newest manager of that file, or null.
  SaveOwner* Owner(std::string_view file) const;

 private:
  friend class SaveOwner;
  std::vector<SaveOwner*> owners_;
};

}  // namespace muster
