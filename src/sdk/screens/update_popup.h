#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace muster {

class Button;
class Slider;
class Text;

/// The start scene's update popup: the server's description of the new version and a button
/// that, in the China edition, downloads the new package with a progress bar and hands it to
/// the host to install; elsewhere it opens the store page.
class CHAndroidDoadloading : public Component {
 public:
  static constexpr int64_t GB = 1073741824;
  static constexpr int64_t MB = 1048576;
  static constexpr int64_t KB = 1024;
  /// The system message popup's codes.
  static constexpr int kUpdateFailedMessage = 7;
  static constexpr int kNoLinkMessage = 8;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Reads the version check's text, a JSON object with "linkurl" and "msg".
  void SetData(const std::string& msg);
  void OnClickButtonDownload();
  void OnCurrentDownloadProgress(const std::string& downloadedTotalBytes, uint64_t downloadedBytes,
                                 float progress);
  /// Sizes as "1.5KB", "2MB" or "1023Byte".
  static std::string ByteConversionGBMBKB(int64_t KSize);

  const std::string& download_url() const { return downloadUrl; }

  Ref<Text> Text_UploadTitle;
  Ref<Text> Text_UploadButton;
  Ref<Slider> slider;
  Ref<Text> textUpdateDesc;
  Ref<Button> buttonDownload;
  Ref<Text> textDownloadTips;

 private:
  void Awake() override;
  Routine ExecDownloadAndInstall(std::string url);
  /// Back to the offer, with the failure message over it, so that the player can try again.
  void ResetAfterFailure();
  void ShowProgress(bool shown);

  std::string downloadUrl;
  std::string downloadTips = "更新进度：{0}/{1}";
  std::string downloadCompleteTips = "更新完成！";
  std::string downloadFailTips = "更新失败！";
};

}  // namespace muster
