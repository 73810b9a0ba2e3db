/*
 * Offers an update and, in the China edition, downloads and installs it. SetData must come first,
 * since it supplies the address that the button uses. A click swaps the button for the progress
 * bar and starts ExecDownloadAndInstall, which reports through OnCurrentDownloadProgress. Each
 * failure of the download or install goes through ResetAfterFailure, which brings the button back.
 */
#include "sdk/screens/update_popup.h"

#include <algorithm>
#include <cmath>

#include "core/text/text_table.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/data/storage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "sdk/screens/system_message.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(CHAndroidDoadloading);

namespace {

constexpr std::string_view kDownloadFolder = "Download";

/// The tips with their two places filled.
std::string Fill(std::string_view tips, std::string_view first, std::string_view second) {
  // The places are filled one after the other, so "{0}/{1}" with "1.5MB" and "20MB" gives
  // "1.5MB/20MB". A first value that itself held "{1}" would be changed by the second pass; sizes
  // never do.
  return ReplaceAll(ReplaceAll(tips, "{0}", first), "{1}", second);
}

void OpenMessage(int code) {
  // Without a popup to be found the message is dropped, and the caller carries on.
  if (const Ref<ChangeTimePop> popup = ChangeTimePop::Find()) popup->OpenLayer_New(code);
}

/// A member as text: a string as it is, anything else as JSON, a missing one as "".
std::string MemberText(const Json& json, std::string_view key) {
  const Json* member = json.is_object() ? json.Find(key) : nullptr;
  if (!member || member->is_null()) return "";
  return member->is_string() ? member->AsString() : member->Dump();
}

}  // namespace

void CHAndroidDoadloading::Fields(FieldList& field) {
  field("Text_UploadTitle", Text_UploadTitle)("Text_UploadButton", Text_UploadButton);
  field("slider", slider)("textUpdateDesc", textUpdateDesc)("buttonDownload", buttonDownload);
  field("textDownloadTips", textDownloadTips)("downloadUrl", downloadUrl);
}

void CHAndroidDoadloading::Actions(ActionList& action) {
  action("OnClickButtonDownload", &CHAndroidDoadloading::OnClickButtonDownload);
}

void CHAndroidDoadloading::Awake() {
  // Starts in the offer state, with the button shown and the progress hidden, however the scene
  // left them.
  ShowProgress(false);
  if (buttonDownload) {
    buttonDownload->object().SetActive(true);
    buttonDownload->on_click.Add(this, &CHAndroidDoadloading::OnClickButtonDownload);
  }
}

void CHAndroidDoadloading::ShowProgress(bool shown) {
  if (textDownloadTips) textDownloadTips->object().SetActive(shown);
  if (slider) slider->object().SetActive(shown);
}

void CHAndroidDoadloading::SetData(const std::string& msg) {
  if (Text_UploadTitle) Text_UploadTitle->SetText(UiText("Text_UploadTitle"));
  if (Text_UploadButton) Text_UploadButton->SetText(UiText("Text_UploadButton"));
  // A text that is not an object leaves no address, so the button then says the link is gone.
  const Json data = Json::TryParse(msg).value_or(Json());
  downloadUrl = MemberText(data, "linkurl");
  if (textUpdateDesc) textUpdateDesc->SetText(MemberText(data, "msg"));
  if (slider) slider->SetValue(0);
}

void CHAndroidDoadloading::OnClickButtonDownload() {
  // This comes before the address check because the store page needs no address from the server.
  if (!SdkFuc::IsChiese()) {
    SdkFuc::AssessApp();
    return;
  }
  if (downloadUrl.empty()) {
    LogWarning("=> 下载链接不可用：downloadUrl = {}", downloadUrl);
    OpenMessage(kNoLinkMessage);
    return;
  }
  if (slider) slider->SetValue(0);
  // Dashes stand in for both sizes until the first progress report arrives.
  if (textDownloadTips) textDownloadTips->SetText(Fill(downloadTips, "-", "-"));
  ShowProgress(true);
  // Hiding the button keeps a second download from starting while this one runs. It happens after
  // the address check, so a missing link leaves the button in place.
  if (buttonDownload) buttonDownload->object().SetActive(false);
  Run(&CHAndroidDoadloading::ExecDownloadAndInstall, downloadUrl);
}

// The address is taken by value because the routine outlives the click: its own copy stays the
// same even if SetData replaces downloadUrl meanwhile.
Routine CHAndroidDoadloading::ExecDownloadAndInstall(std::string url) {
  const std::string folder = storage::FileOf(kDownloadFolder).string() + "/";
  std::string path;
  // Progress may still be reported after the popup is gone, so the callback holds this reference
  // and tests it before each use.
  const Ref<CHAndroidDoadloading> self = this;
  try {
    co_await SdkFuc::DownloadFileAndSave(
        url, folder,
        [self](const std::string& total, uint64_t received, float progress) {
          if (self) self->OnCurrentDownloadProgress(total, received, progress);
        },
        &path);
  } catch (const std::exception& failure) {
    if (textDownloadTips) textDownloadTips->SetText(downloadFailTips);
    LogError("=> 下载异常，请重试！ {}", failure.what());
    ResetAfterFailure();
    co_return;
  }
  // A download can also fail without throwing, in which case the path is still empty.
  if (path.empty()) {
    if (textDownloadTips) textDownloadTips->SetText(downloadFailTips);
    LogError("=> 下载文件失败！");
    ResetAfterFailure();
    co_return;
  }
  if (textDownloadTips) textDownloadTips->SetText(downloadCompleteTips);
  // A host that cannot install the package leaves the player where a failed download does,
  // free to try again, instead of on a line that claims the update is done.
  if (!SdkFuc::InstallAPK(path)) {
    LogError("=> 安装失败：{}", path);
    ResetAfterFailure();
  }
}

// Shared by the thrown failure, the empty path and the refused install. After a successful install
// call it is not run, so the button stays hidden.
void CHAndroidDoadloading::ResetAfterFailure() {
  OpenMessage(kUpdateFailedMessage);
  ShowProgress(false);
  if (buttonDownload) buttonDownload->object().SetActive(true);
}

void CHAndroidDoadloading::OnCurrentDownloadProgress(const std::string& downloadedTotalBytes,
                                                     uint64_t downloadedBytes, float progress) {
  // The bar gets a value from 0 to 1 even if the report strays outside that range.
  if (slider) slider->SetValue(std::clamp(progress, 0.0f, 1.0f));
  // The total arrives as text; one that is not a number counts as 0 and is shown as "0Byte".
  const int64_t total = ParseInt64(downloadedTotalBytes).value_or(0);
  if (textDownloadTips) {
    textDownloadTips->SetText(Fill(downloadTips,
                                   ByteConversionGBMBKB(static_cast<int64_t>(downloadedBytes)),
                                   ByteConversionGBMBKB(total)));
  }
}

std::string CHAndroidDoadloading::ByteConversionGBMBKB(int64_t KSize) {
  const auto scaled = [KSize](int64_t unit, std::string_view name) {
    const float size = static_cast<float>(KSize) / static_cast<float>(unit);
    // Rounding to two decimals is done in double so that the text stays short: 1234567 bytes is
    // about 1.17737 MB, becomes 118 / 100 and prints as "1.18MB".
    const double rounded = std::round(static_cast<double>(size) * 100) / 100;
    return fmt::format("{}{}", rounded, name);
  };
  // The largest unit is tested first, as a size of 1 GB would also pass the tests below. Exactly
  // 1024 bytes is already "1KB".
  if (KSize >= GB) return scaled(GB, "GB");
  if (KSize >= MB) return scaled(MB, "MB");
  if (KSize >= KB) return scaled(KB, "KB");
  return fmt::format("{}Byte", KSize);
}

}  // namespace muster
