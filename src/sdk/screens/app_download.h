#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/routine.h"

namespace muster {

/// Hears a download's progress once a frame: the total size as the server gave it ("0" while it
/// gives none), the bytes received so far and the progress from 0 to 1.
using DownloadProgress =
    std::function<void(const std::string& totalBytes, uint64_t receivedBytes, float progress)>;

/// Downloads the app's new package into a folder of its own and hands it to the host's
/// installer.
class AppDownloadAndInstall {
 public:
  /// Leaves in `result` the saved file's path, or an empty text when the download failed. The
  /// folder is emptied first. Only https addresses whose last path segment is a plain file name
  /// are fetched. A failure of the progress callback fails the routine.
  static Routine DownloadFileAndSave(std::string url, std::string savePath,
                                     DownloadProgress onDownloadProgressCallBack,
                                     std::string* result);
  /// The host's answer, or false when it could not be asked.
  static bool InstallAPK(const std::string& path);

  /// The file name that an address gives its download: the last segment of its path, decoded;
  /// nothing for any address but https, and for a name that is empty, "." or "..", or holds a
  /// separator or a control character.
  static std::optional<std::string> PackageFileName(std::string_view url);
};

}  // namespace muster
