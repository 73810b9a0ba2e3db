/*
 * Fetches a package over https into a folder and, in a separate call, hands a saved file to the
 * host's installer. The download routine first checks the address, then empties the folder and
 * sends the request. The HTTP callbacks write into a shared DownloadState, which the routine reads
 * once a frame until the last answer is in. The result path is set only after the file is written,
 * so it stays empty when any earlier step fails.
 */
#include "sdk/screens/app_download.h"

#include <filesystem>
#include <memory>

#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/net/http.h"
#include "engine/platform/host.h"
#include "sdk/sdk_facade.h"

namespace muster {
namespace {

constexpr std::string_view kSecureScheme = "https://";
constexpr std::string_view kInstallerClass = "example.administrator.myapplication.MainActivity";

/// What the last frame of a download brought.
struct DownloadState {
  bool done = false;
  // Set by each report and cleared once passed on, so several reports within one frame reach the
  // caller as one, with the latest figures.
  bool fresh = false;
  HttpExchange exchange;
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // An empty answer keeps a wrong character apart from the digit 0.
  return std::nullopt;
}

/// %XX escapes decoded; nothing when one is broken.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Two characters must follow the sign. In "a%4" it stands at 1 and 1 + 2 reaches the size 3,
    // so the text is refused; "%41" passes and gives 4 * 16 + 1 = 65, an "A".
    if (i + 2 >= text.size()) return std::nullopt;
    const auto high = HexDigit(text[i + 1]);
    const auto low = HexDigit(text[i + 2]);
    if (!high || !low) return std::nullopt;
    decoded += static_cast<char>(*high * 16 + *low);
    i += 2;
  }
  return decoded;
}

std::string TotalBytesText(const HttpExchange& exchange) {
  return exchange.contentLength ? std::to_string(*exchange.contentLength) : std::string("0");
}

}  // namespace

std::optional<std::string> AppDownloadAndInstall::PackageFileName(std::string_view url) {
  if (url.size() < kSecureScheme.size()) return std::nullopt;
  for (size_t i = 0; i < kSecureScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kSecureScheme[i]) return std::nullopt;
  }
  url.remove_prefix(kSecureScheme.size());
  const size_t pathAt = url.find('/');
  if (pathAt == std::string_view::npos) return std::nullopt;
  std::string_view path = url.substr(pathAt);
  // Query and fragment go before the last slash is sought: "/a/game.apk?x=/b" gives "game.apk" and
  // not "b".
  path = path.substr(0, path.find_first_of("?#"));
  std::optional<std::string> name = PercentDecoded(path.substr(path.rfind('/') + 1));
  if (!name || name->empty() || *name == "." || *name == "..") return std::nullopt;
  // Checked after decoding, because an escape can bring in what the split has already passed:
  // "a%2Fb" becomes "a/b" and is refused here.
  for (const char c : *name) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ' || c == 0x7f) {
      return std::nullopt;
    }
  }
  return name;
}

Routine AppDownloadAndInstall::DownloadFileAndSave(std::string url, std::string savePath,
                                                   DownloadProgress onDownloadProgressCallBack,
                                                   std::string* result) {
  *result = "";
  if (url.empty() || savePath.empty()) {
    LogError("=> DownloadFileAndSave parameter error: url = {}, savePath = {}", url, savePath);
    co_return;
  }
  // The address comes from the server: only a secure one with a plain file name is fetched, so
  // that nobody on the way can swap the package and nothing is written outside the folder.
  const std::optional<std::string> name = PackageFileName(url);
  const Ref<SdkFuc> facade = SdkFuc::Find();
  if (!name || !facade) {
    LogError("=> DownloadFileAndSave refuses the address: {}", url);
    co_return;
  }
  const std::filesystem::path folder(savePath);
  std::error_code ignored;
  // Runs only once the address is accepted, so a refused one leaves the old files in place.
  // Everything under savePath is deleted, so it must be a folder that holds nothing else.
  if (std::filesystem::exists(folder, ignored)) std::filesystem::remove_all(folder, ignored);

  // Shared with the callbacks, which may still hold it after the routine has ended.
  auto state = std::make_shared<DownloadState>();
  const auto hear = [state](const HttpExchange& exchange) {
    state->exchange = exchange;
    state->fresh = true;
  };
  http::Send(
      *facade, {.method = HttpMethod::Get, .url = url},
      [state, hear](const HttpExchange& exchange) {
        // The final reply is stored before done is set, so the routine never sees the end without
        // the whole body.
        hear(exchange);
        state->done = true;
      },
      hear);
  // Once a frame, and once more in the frame that ends it, the caller hears the figures.
  while (true) {
    co_await NextFrame();
    // Read before the report, so that the loop ends only after a pass that could pass on the final
    // figures.
    const bool done = state->done;
    if (state->fresh && onDownloadProgressCallBack) {
      state->fresh = false;
      const HttpExchange& now = state->exchange;
      onDownloadProgressCallBack(TotalBytesText(now), now.body.size(), now.progress());
    }
    if (done) break;
  }

  const HttpExchange& reply = state->exchange;
  // The log prefers the transport's own error text and falls back to the status, such as "HTTP
  // 404".
  if (!reply.done || reply.failed()) {
    LogError("=> DownloadFileAndSave webRequest error: {}",
             reply.error.empty() ? fmt::format("HTTP {}", reply.status) : reply.error);
    co_return;
  }
  // A successful reply without a body counts as a failure, so no empty package is saved.
  if (reply.body.empty()) {
    LogError("=> DownloadFileAndSave webRequest.downloadHandler.data.Length = {}",
             reply.body.size());
    co_return;
  }
  const std::filesystem::path file = folder / *name;
  // The folder was removed above and must exist again before the file is written. This overload
  // throws on failure, which fails the routine.
  std::filesystem::create_directories(folder);
  ReplaceFile(file, reply.body);
  LogInfo("=> DownloadFileAndSave file write src: {}", file.string());
  LogInfo("=> DownloadFileAndSave file write success!");
  *result = file.string();
}

bool AppDownloadAndInstall::InstallAPK(const std::string& path) {
  // An exception from the host becomes false, so the caller cannot tell it from a refusal by the
  // installer except by the log.
  try {
    Host& host = Host::Get();
    return host.Class(kInstallerClass)->Ask<bool>("installAPK", {host.activity(), path});
  } catch (const std::exception& failure) {
    LogError("InstallAPK: {}", failure.what());
    return false;
  }
}

}  // namespace muster
