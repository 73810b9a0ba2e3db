/*
 * Answers the game's calls to named phone classes with proxies whose methods are local lambdas.
 * The constructor fills the table of classes, and Class() looks a proxy up by name. The payment
 * prompt, the video player and the ledger callback arrive later through setters, so the lambdas
 * read them from the host at call time. Platform results go back through a listener's onResult as
 * a code and a text: 1 for success, 2 for a payment that did not go through. Many lambdas hold a
 * bare pointer to the host, so it must outlive calls made through those proxies.
 */
#include "standin/desktop_host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/data/cipher.h"
#include "engine/data/json.h"
#include "engine/data/storage.h"
#include "engine/scene/world.h"
#include "standin/ranking_panel.h"

// POSIX leaves this declaration to the program. OpenUrl passes it on so that the link opener
// inherits the game's environment.
extern char** environ;

namespace muster {
namespace {

constexpr int kDeviceIdDigits = 32;
// Renaming this key makes KeptDeviceId find nothing and mint a new id, so the platform login would
// then name a different user.
constexpr std::string_view kDeviceIdKey = "desktop_device_id";

/// Events as JSON lines in a file of the saves folder.
class LogAnalytics : public Analytics {
 public:
  explicit LogAnalytics(std::string file) : file_(std::move(file)) {}

  void Start(const Options& options) override { Write("start", {{"channel", options.channel}}); }
  void Event(std::string_view name, const EventLabels& labels) override { Write(name, labels); }
  void StartLevel(std::string_view level) override {
    Write("level_start", {{"level", std::string(level)}});
  }
  void FinishLevel(std::string_view level) override {
    Write("level_finish", {{"level", std::string(level)}});
  }
  void FailLevel(std::string_view level) override {
    Write("level_fail", {{"level", std::string(level)}});
  }

 private:
  // Labels go in an object of their own, so a label that is itself called "event" cannot overwrite
  // the event's name.
  void Write(std::string_view name, const EventLabels& labels) {
    if (file_.empty()) return;
    Json line = Json::MakeObject();
    line.Set("event", name);
    Json fields = Json::MakeObject();
    for (const auto& [key, value] : labels) fields.Set(key, value);
    line.Set("labels", std::move(fields));
    // The temporary stream closes at the end of the statement, so the line is written out before
    // the next event. A file that does not open raises no exception.
    std::ofstream(file_, std::ios::app) << line.Dump() << '\n';
  }

  std::string file_;
};

// A null callback is skipped, so the methods here may be called without a listener.
void Callback(const HostRef& callback, int code, const std::string& text) {
  if (callback) callback->Call("onResult", {code, text});
}

}  // namespace

std::string DesktopHost::KeptDeviceId() {
  std::string id = preferences::GetString(kDeviceIdKey);
  // An empty value counts as not made yet; the new id is stored before it is returned, so the next
  // call gives the same one.
  if (id.empty()) {
    id = UniqueHex(kDeviceIdDigits);
    preferences::SetString(kDeviceIdKey, id);
  }
  return id;
}

DesktopHost::DesktopHost(const Options& options)
    : app_{.packageId = options.packageId,
           .version = options.version,
           .platform = options.platform,
           .deviceId = options.deviceId},
      channel_(options.channel),
      ageState_(options.ageState),
      activity_(std::make_shared<HostProxy>("android.app.Activity")),
      analytics_(std::make_unique<LogAnalytics>(options.analyticsLog)),
      webView_(std::make_unique<PanelWebView>()) {
  // Not the member activity_: this proxy is reached through Class(), while activity() returns the
  // one made in the initializer list.
  auto activity = std::make_shared<HostProxy>("com.vrq.kairobase.GameActivity");
  activity->Define("requestPermission",
                   [](const std::string&, const HostRef& callback) { Callback(callback, 1, ""); });
  classes_["com.vrq.kairobase.GameActivity"] = activity;
  auto system = std::make_shared<HostProxy>("java.lang.System");
  // The exit code is ignored and the process is not ended here; the running world is asked to
  // quit. Without a world the call does nothing.
  system->Define("exit", [](int) {
    if (World* world = World::Find()) world->RequestExit(World::Exit::Quit);
  });
  classes_[system->class_name()] = system;
  // A different class from the one DefineUtil registers, whose name has a further "util" part; the
  // table needs both entries.
  auto exit = std::make_shared<HostProxy>("com.vrq.kairobase.Util");
  exit->Define("ExitGame", [](const HostRef&) {
    if (World* world = World::Find()) world->RequestExit(World::Exit::Quit);
  });
  classes_[exit->class_name()] = exit;
  DefineUtil();
  DefinePlatform();
  DefineAds();
}

DesktopHost::~DesktopHost() {
  // The platform object names itself as its "instance": break that loop, or it never ends.
  const auto platform = classes_.find(kPlatformClass);
  if (platform != classes_.end()) {
    if (auto* proxy = dynamic_cast<HostProxy*>(platform->second.get())) {
      // The proxy has two owners, the table and its own field. Clearing the field leaves the table
      // as the owner, so destroying the table can free it.
      proxy->SetField("instance", HostValue{});
    }
  }
}

// Until this is set, Pay answers code 2 even when the player agrees to pay.
void DesktopHost::SetMarkPaid(std::function<bool(const std::string&)> markPaid) {
  markPaid_ = std::move(markPaid);
}

void DesktopHost::DefineUtil() {
  auto util = std::make_shared<HostProxy>("com.vrq.kairobase.util.Util");
  // One lookup serves resources and metadata alike. The value for "platformcenter" must be the
  // name under which DefinePlatform registers its proxy, or Class() would throw for it. Unknown
  // keys give an empty text.
  const auto resource = [this](const HostRef&, const std::string& key) -> std::string {
    if (key == "tuvgameChannel") return channel_;
    if (key == "platformcenter") return std::string(kPlatformClass);
    return "";
  };
  util->Define("getResourceStr", resource);
  util->Define("getMetaData", resource);
  util->Define("getVersionCode", [](const HostRef&) { return kVersionCode; });
  // Takes the two letters after the underscore: "de_AT.UTF-8" gives "AT". A locale without an
  // underscore, such as "C", or no LANG at all gives "US".
  util->Define("getCountryCode", [](const HostRef&) -> std::string {
    const char* lang = std::getenv("LANG");
    const std::string locale = lang ? lang : "";
    const size_t underscore = locale.find('_');
    return underscore == std::string::npos ? "US" : locale.substr(underscore + 1, 2);
  });
  util->Define("restartApplication", [](const HostRef&) {
    if (World* world = World::Find()) world->RequestExit(World::Exit::Restart);
  });
  classes_[util->class_name()] = util;
  // The desktop build is updated by its package manager: it never runs a downloaded file, and
  // says so by answering that nothing was installed.
  auto installer = std::make_shared<HostProxy>("example.administrator.myapplication.MainActivity");
  installer->Define("installAPK", [](const HostRef&, const std::string& path) {
    LogInfo("This desktop build installs no package: {} stays as it is", path);
    return false;
  });
  classes_[installer->class_name()] = installer;
}

void DesktopHost::DefinePlatform() {
  auto platform = std::make_shared<HostProxy>(std::string(kPlatformClass));
  platform->Define("initSdk", [](const HostRef&) {});
  platform->Define("pauseGame", [](bool) {});
  platform->Define("destroy", [] {});
  platform->Define("exitGame", [] {
    if (World* world = World::Find()) world->RequestExit(World::Exit::Quit);
  });
  platform->Define("hasExitGame", [] { return false; });
  // A later listener replaces the earlier one; SignOut calls the one held.
  platform->Define("setLogoutListener",
                   [this](const HostRef& listener) { logoutListener_ = listener; });
  platform->Define("queryMissOrder", [](const HostRef& callback) { Callback(callback, 1, ""); });
  platform->Define("getVerificationIntent", [] {});
  platform->Define("getVerificationIntent",
                   [this](const HostRef& callback) { Callback(callback, 1, ageState_); });
  // The user is the device id, so logging in again gives the same identity. The type is echoed
  // back as "platform".
  const auto login = [this](int type, const HostRef& callback) {
    Json identity = Json::MakeObject();
    identity.Set("userID", app_.deviceId);
    identity.Set("platform", type);
    identity.Set("nickName", "");
    identity.Set("imageUrl", "");
    Callback(callback, 1, identity.Dump());
  };
  platform->Define("login", [login](const HostRef& callback) { login(0, callback); });
  platform->Define("login", [login](int type, const HostRef& callback) { login(type, callback); });
  // The two unnamed texts keep the argument list that the caller uses; their values are ignored.
  // The order id must be the publisher's "orderpayid", such as PAYLM00000001, because
  // LocalPublisher::MarkPaid matches that field.
  platform->Define(
      "buy", [this](const std::string& orderid, const std::string& name, const std::string& des,
                    float price, const std::string&, const std::string&, const HostRef& callback) {
        Pay({.orderid = orderid, .name = name, .description = des, .price = price}, callback);
      });
  platform->SetField("instance", platform);
  classes_[platform->class_name()] = platform;
}

// The ad library's video: one video loads at a time, and after each one shown the next loads by
// itself, so that the game's next request finds one ready.
void DesktopHost::DefineAds() {
  auto videoClass = std::make_shared<HostProxy>("com.vrq.adfernwhisk.RewardVideo");
  videoClass->Define(std::string(HostObject::kConstructor),
                     [this](const std::vector<std::string>&, const HostRef& listener) -> HostRef {
                       auto video = std::make_shared<HostProxy>("com.vrq.adfernwhisk.RewardVideo");
                       // The flag is shared by pointer because each lambda below keeps its own
                       // copy of its captures; a plain bool would let load and show disagree.
                       auto loaded = std::make_shared<bool>(false);
                       const auto load = [loaded, listener] {
                         // A second request before the video is shown raises no second success
                         // event.
                         if (*loaded) return;
                         *loaded = true;
                         if (listener) listener->Call("onRewardedVideoLoadSuccess");
                       };
                       video->Define("loadRewardedVideoAd", [load](const std::string&) { load(); });
                       video->Define("hasRewardVideo", [loaded] { return *loaded; });
                       video->Define("showRewardVideoAd", [this, loaded, listener, load] {
                         if (!*loaded || !listener) return;
                         *loaded = false;
                         // The flag is already down here, so a show called from inside this event
                         // returns at once unless the listener loads again first.
                         listener->Call("onRewardedVideoStarted");
                         const auto completed = [listener] {
                           listener->Call("onRewardedVideoCompleted");
                         };
                         const auto closed = [listener, load] {
                           // Closed is told before the next load, so the listener hears the end of
                           // this video before the success event of the next.
                           listener->Call("onRewardedVideoClosed");
                           load();
                         };
                         // Without a player the whole run, from started to the next load's
                         // success, happens inside the show call.
                         if (!videoPlayer_) {
                           completed();
                           return closed();
                         }
                         videoPlayer_(completed, closed);
                       });
                       return video;
                     });
  classes_[videoClass->class_name()] = videoClass;
}

void DesktopHost::Pay(const TestPayment& payment, const HostRef& callback) {
  // Captures the payment and callback by value, because the prompt may answer long after Pay has
  // returned.
  const auto settle = [this, payment, callback](bool paid) {
    if (!paid) return Callback(callback, 2, "the player cancelled");
    // The ledger is written before the game hears of success: a Consume sent from the callback
    // must find the order paid, or it would not be delivered.
    if (!markPaid_ || !markPaid_(payment.orderid)) {
      return Callback(callback, 2, "the test store could not record the payment");
    }
    LogInfo("Test store: {} paid; no money is charged", payment.name);
    Callback(callback, 1, "paid");
  };
  // With no prompt set, the payment counts as agreed at once.
  if (!prompt_) return settle(true);
  prompt_(payment, settle);
}

HostRef DesktopHost::Class(std::string_view name) {
  // Names match exactly. The map's transparent comparison finds a string_view without building a
  // string.
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw Error("the host has no class {}", name);
  return found->second;
}

void DesktopHost::OpenUrl(const std::string& url) {
  // The comparison is case-sensitive, so a scheme in capitals is refused like a file path.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    LogInfo("This desktop build cannot open {}", url);
    return;
  }
  // The link is one argument of the opener, never a shell's text.
  std::string program = "xdg-open";
  // The spawn call wants a null-terminated array of non-const pointers, hence the cast and the
  // last element.
  char* arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  // Searches PATH for the opener. The return value is itself the error number, not -1.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    LogWarning("No program opens links on this system");
    return;
  }
  // The child must be waited for, or it stays a zombie after it exits. A detached thread does that
  // without holding up the game, and takes the id by value since this function returns first.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopHost::SignOut() {
  if (logoutListener_) Callback(logoutListener_, 1, "");
}

}  // namespace muster
