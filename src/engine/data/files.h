#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace muster {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a temporary file, syncs and renames it, so that the file is always whole, old or new.
/// Makes missing folders. Throws an Error that names the file and the reason.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, bool sync = true);

/// An exclusive claim on a folder, held until destruction or the end of the process.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool taken_by_another() const { return takenByAnother_; }

 private:
  int descriptor_ = -1;
  bool takenByAnother_ = false;
};

}  // namespace muster
