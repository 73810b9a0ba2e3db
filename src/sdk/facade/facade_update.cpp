#include "sdk/screens/app_download.h"
#include "sdk/sdk_facade.h"

// The app's own update: the package's download and its install.
namespace muster {

Routine SdkFuc::DownloadFileAndSave(std::string url, std::string savePath,
                                    DownloadProgress onDownloadProgressCallBack,
                                    std::string* result) {
  co_await AppDownloadAndInstall::DownloadFileAndSave(
      std::move(url), std::move(savePath), std::move(onDownloadProgressCallBack), result);
}

bool SdkFuc::InstallAPK(const std::string& path) { return AppDownloadAndInstall::InstallAPK(path); }

}  // namespace muster
