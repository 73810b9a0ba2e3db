/*
 * Runs the update popup's download against real HTTPS servers on the loopback interface. The
 * fixture makes throw-away certificates, installs a network transport that accepts only the test
 * authority, and opens the popup; Download then feeds it a link, presses the button and gathers
 * the progress lines. The servers run on their own threads, so waiting is measured on the wall
 * clock while frames are stepped. The two plain tests at the end check size texts and package
 * names without a network.
 */
#include <gtest/gtest.h>
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "core/scenes/scene_names.h"
#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "engine/data/files.h"
#include "engine/data/storage.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "sdk/screens/app_download.h"
#include "sdk/screens/system_message.h"
#include "sdk/screens/update_popup.h"
#include "sdk/shell.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kChinaPackage = "com.zeva.brimfallowtide.cn";
constexpr size_t kPackageBytes = 300 * 1024;
// 300 KiB in 16 KiB chunks makes 19 writes, the last of 12 KiB. With a 4 ms pause before each, a
// transfer takes at least 76 ms, long enough for the frame loop to see it partway.
constexpr size_t kChunkBytes = 16 * 1024;

/// A throw-away authority and a certificate it signed for this machine, and one nobody signed.
void MakeCertificates(const std::filesystem::path& folder) {
  const std::string dir = testing_shell::Quoted(folder.string());
  // The keys carry no passphrase (-nodes), so the server can load them without a prompt.
  const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
  testing_shell::Run("cd " + dir + " && openssl req -x509" + key +
                     "-keyout ca.key -out ca.pem -days 2 -subj /CN=MusterUpdateAuthority 2>&1");
  // The authority signs this one, and the extension file adds the host names. Url() connects to
  // localhost, which has to be among them for the host check to pass.
  testing_shell::Run("cd " + dir + " && openssl req" + key +
                     "-keyout good.key -out good.csr -subj /CN=localhost 2>&1 && "
                     "printf 'subjectAltName=DNS:localhost,IP:127.0.0.1' > good.ext && "
                     "openssl x509 -req -in good.csr -CA ca.pem -CAkey ca.key -CAcreateserial "
                     "-out good.pem -days 2 -extfile good.ext 2>&1");
  // Carries the same names as the good certificate but signs itself, so it differs in who vouches
  // for it and not in the host it names.
  testing_shell::Run("cd " + dir + " && openssl req -x509" + key +
                     "-keyout stranger.key -out stranger.pem -days 2 -subj /CN=localhost "
                     "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 2>&1");
}

/// Serves the package in slow chunks, or breaks off half way, or has none.
class PackageServer {
 public:
  // The name selects the certificate and key pair in the folder, "good" or "stranger".
  PackageServer(const std::filesystem::path& folder, const std::string& name)
      : server_((folder / (name + ".pem")).c_str(), (folder / (name + ".key")).c_str()) {
    // The letters run A, H, O, V, C and repeat after 26 bytes. A chunk is 16384 bytes, and 16384 %
    // 26 is 4, so a chunk written one place off would not match.
    for (size_t i = 0; i < kPackageBytes; ++i) package_ += static_cast<char>('A' + i * 7 % 26);
    server_.set_tcp_nodelay(true);
    server_.Get("/files/LastMuster-1.1.apk", [this](const httplib::Request&,
                                                    httplib::Response& response) {
      // Read once per request, so BreakOff affects requests that begin after it and not one
      // already under way.
      const bool broken = breakOff_.load();
      response.set_content_provider(package_.size(), "application/vnd.android.package-archive",
                                    [this, broken](size_t offset, size_t, httplib::DataSink& sink) {
                                      // Returning false ends the response short of its declared
                                      // length. Half is 153600 bytes, so sending stops at the
                                      // first chunk boundary past it, 163840.
                                      if (broken && offset >= package_.size() / 2) return false;
                                      std::this_thread::sleep_for(4ms);
                                      sink.write(package_.data() + offset,
                                                 std::min(kChunkBytes, package_.size() - offset));
                                      return true;
                                    });
    });
    // The port is stored before the thread starts, so Url() is right as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~PackageServer() {
    // Stopping makes listen_after_bind return, which lets the join finish; a thread destroyed
    // while still joinable would terminate the program.
    server_.stop();
    thread_.join();
  }

  std::string Url(std::string_view path = "/files/LastMuster-1.1.apk") const {
    return fmt::format("https://localhost:{}{}", port_, path);
  }
  void BreakOff() { breakOff_ = true; }
  const std::string& package() const { return package_; }

 private:
  httplib::SSLServer server_;
  std::string package_;
  // Atomic because the test's thread sets it while a server thread reads it.
  std::atomic<bool> breakOff_ = false;
  int port_ = 0;
  std::thread thread_;
};

class UpdateDownloadTest : public EngineTest {
 protected:
  UpdateDownloadTest() {
    MakeCertificates(scratch_);
    // Set before Restart, so the desktop services, the start scene and the popup all come up with
    // the package id in place.
    options_.settings.Set("package_id", std::string(kChinaPackage));
    Restart();
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
    // The real network, trusting only the test authority.
    http::SetTransport(MakeNetworkTransport(
        {.trustedCertificates = (scratch_ / "ca.pem").string(), .silentSeconds = 2}));
    popup_ = Instantiate("UI/UpdatePopup")->GetComponent<CHAndroidDoadloading>();
    StepFrames(2);
  }

  /// Offers the update at `url`, presses the button and steps in real time until the button
  /// is back; answers every progress line seen on the way.
  std::vector<std::string> Download(const std::string& url) {
    popup_->SetData(fmt::format(R"({{"linkurl": "{}", "msg": "Faster battles."}})", url));
    popup_->OnClickButtonDownload();
    std::vector<std::string> lines;
    const auto note = [&] {
      const std::string& line = popup_->textDownloadTips->text();
      // Repeats in a row are dropped, so the list holds changes of the text and not one entry per
      // frame.
      if (lines.empty() || lines.back() != line) lines.push_back(line);
      const float value = popup_->slider->value();
      // Strictly between the ends, so a bar that jumps from 0 to 1 does not count.
      sawPartway_ |= value > 0 && value < 1;
    };
    // Noted once before any frame runs, to catch the opening line that has no sizes yet.
    note();
    // The limit turns a download that hangs into a test failure instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The button is hidden while a download runs, so its return marks the end, for success and
    // failure alike.
    while (!Shown(popup_->buttonDownload->object())) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the download never ended";
        break;
      }
      StepFrames();
      note();
      // Frames can run much faster than the transfer; the short sleep leaves real time for the
      // server threads.
      std::this_thread::sleep_for(2ms);
    }
    // Extra frames let what follows the end, such as a system message, reach the scene before the
    // caller looks.
    StepFrames(30);
    return lines;
  }

  static bool Shown(const Object& object) { return object.active_in_hierarchy(); }
  /// The system message that is open, and closes it.
  std::string TakeMessage() {
    // Without an open message the answer is an empty string, so the caller's comparison fails
    // instead of reading through a null reference.
    const Ref<Object> message = scenes::FindObject("SystemMessage/Window/Message");
    std::string text = message ? message->GetComponent<Text>()->text() : "";
    if (const Ref<ChangeTimePop> popup = ChangeTimePop::Find()) popup->CloseLayer();
    StepFrames(30);
    return text;
  }
  std::filesystem::path Saved() const { return storage::FileOf("Download") / "LastMuster-1.1.apk"; }

  Ref<CHAndroidDoadloading> popup_;
  bool sawPartway_ = false;
};

TEST_F(UpdateDownloadTest, ThePackageComesOverTlsWithProgressAndTheDesktopInstallsNothing) {
  PackageServer server(scratch_, "good");
  // A package of an earlier try is cleared away first.
  std::filesystem::create_directories(storage::FileOf("Download"));
  ReplaceFile(storage::FileOf("Download") / "LastMuster-1.0.apk", "old");

  const std::vector<std::string> lines = Download(server.Url());
  // At least the opening line, one with progress and the closing one.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "更新进度：-/-");
  const std::string total = CHAndroidDoadloading::ByteConversionGBMBKB(kPackageBytes);
  EXPECT_EQ(total, "300KB");
  // A partway line has the total on the right of the slash but something else on the left; total
  // over total is the finished state and is ruled out.
  const auto partway = std::ranges::find_if(lines, [&](const std::string& line) {
    return line.starts_with("更新进度：") && line.ends_with("/" + total) &&
           line != "更新进度：" + total + "/" + total;
  });
  EXPECT_NE(partway, lines.end()) << "no line showed part of the package";
  EXPECT_TRUE(sawPartway_) << "the bar never stood between its ends";
  EXPECT_EQ(lines.back(), "更新完成！");

  EXPECT_EQ(ReadFile(Saved()).value_or(""), server.package());
  EXPECT_FALSE(std::filesystem::exists(storage::FileOf("Download") / "LastMuster-1.0.apk"));
  // The desktop never runs the file: the install answers false, which offers the download again.
  EXPECT_EQ(TakeMessage(), UiText("UpdateFailed"));
  EXPECT_FALSE(Shown(popup_->slider->object()));
}

TEST_F(UpdateDownloadTest, ABrokenOrUnsafeDownloadIsAFailureAndLeavesNoPackage) {
  PackageServer good(scratch_, "good");
  PackageServer stranger(scratch_, "stranger");
  // Same host, port and path as the good address, so the scheme alone makes the difference.
  const std::string insecure = ReplaceAll(good.Url(), "https://", "http://");
  // In the fourth case %2F decodes to a slash, so the last segment would become a path leading two
  // folders up. The fifth ends in a slash and leaves no name at all.
  const std::pair<std::string, std::string> cases[] = {
      {"no such file", good.Url("/files/Missing.apk")},
      {"an untrusted certificate", stranger.Url()},
      {"plain http", insecure},
      {"a name that climbs out", good.Url("/files/..%2F..%2FLastMuster-1.1.apk")},
      {"no name", good.Url("/files/")},
  };
  for (const auto& [what, url] : cases) {
    Download(url);
    EXPECT_EQ(TakeMessage(), UiText("UpdateFailed")) << what;
    EXPECT_FALSE(Shown(popup_->textDownloadTips->object())) << what;
    EXPECT_EQ(popup_->textDownloadTips->text(), "更新失败！") << what;
    EXPECT_FALSE(std::filesystem::exists(Saved())) << what;
  }
  // A package cut off half way is no package.
  good.BreakOff();
  // The address that would otherwise succeed, so the cut alone causes the failure; the half
  // already received must not remain under the final name.
  Download(good.Url());
  EXPECT_EQ(TakeMessage(), UiText("UpdateFailed"));
  EXPECT_FALSE(std::filesystem::exists(Saved()));
}

TEST_F(UpdateDownloadTest, WithoutAnAddressTheLinkIsReportedGone) {
  // Three ways to have no address: the key is missing, the text is not JSON, or the value is
  // empty. They share a message of their own, distinct from a failed download.
  for (const char* text : {R"({"msg": "x"})", "not json", R"({"linkurl": ""})"}) {
    popup_->SetData(text);
    EXPECT_TRUE(popup_->download_url().empty()) << text;
    popup_->OnClickButtonDownload();
    StepFrames(30);
    EXPECT_EQ(TakeMessage(), UiText("UpdateLinkBroken")) << text;
    EXPECT_TRUE(Shown(popup_->buttonDownload->object()));
  }
}

TEST(UpdateSizes, AreWrittenInTheLargestUnitThatFits) {
  // Units step by 1024, with at most two decimals and no trailing zeros: 1234567 / 1048576 = 1.177
  // becomes 1.18MB, and 5767168 gives 5.5MB. Negative sizes stay in bytes.
  const std::pair<int64_t, std::string_view> cases[] = {
      {1073741824, "1GB"}, {1536, "1.5KB"},  {1023, "1023Byte"}, {-5, "-5Byte"},
      {0, "0Byte"},        {1048576, "1MB"}, {5767168, "5.5MB"}, {1234567, "1.18MB"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(CHAndroidDoadloading::ByteConversionGBMBKB(bytes), text) << bytes;
  }
}

TEST(UpdatePackageNames, AreOnlyPlainFileNamesOfHttpsAddresses) {
  // The scheme is matched without regard to case, and query and fragment are cut off. The name is
  // judged after decoding: %20 is an allowed space, but %2E becomes a lone dot, and %2F, %5C and
  // %00 become a slash, a backslash and a NUL. %zz is no valid escape.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"https://cdn.example/app/LastMuster.apk", "LastMuster.apk"},
      {"HTTPS://cdn.example/LastMuster.apk?sig=1#x", "LastMuster.apk"},
      {"https://cdn.example/a%20b.apk", "a b.apk"},
      {"http://cdn.example/LastMuster.apk", std::nullopt},
      {"ftp://cdn.example/LastMuster.apk", std::nullopt},
      {"https://cdn.example", std::nullopt},
      {"https://cdn.example/", std::nullopt},
      {"https://cdn.example/..", std::nullopt},
      {"https://cdn.example/%2E", std::nullopt},
      {"https://cdn.example/..%2Fevil.apk", std::nullopt},
      {"https://cdn.example/a%5Cb.apk", std::nullopt},
      {"https://cdn.example/a%00.apk", std::nullopt},
      {"https://cdn.example/a%zz.apk", std::nullopt},
  };
  for (const auto& [url, name] : cases) {
    EXPECT_EQ(AppDownloadAndInstall::PackageFileName(url), name) << url;
  }
}

}  // namespace
}  // namespace muster
