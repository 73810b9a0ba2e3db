#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/host_object.h"

namespace muster {

enum class Platform { Android, IPhone, PC };
enum class Reachability { None, LocalNetwork, CarrierNetwork };

/// What the installed app is and where it runs.
struct AppInfo {
  std::string packageId;
  std::string version;
  Platform platform = Platform::PC;
  /// The same at every start on this device.
  std::string deviceId;
};

using EventLabels = std::map<std::string, std::string>;

/// Where the app's analytics events go.
class Analytics {
 public:
  struct Options {
    std::string appKey;
    std::string channel;
    bool ownLog = false;
    bool encryptLog = true;
  };

  virtual ~Analytics() = default;

  virtual void Start(const Options& options) = 0;
  virtual void Event(std::string_view name, const EventLabels& labels) = 0;
  virtual void StartLevel(std::string_view level) = 0;
  virtual void FinishLevel(std::string_view level) = 0;
  virtual void FailLevel(std::string_view level) = 0;
};

/// A web page shown over the game.
class WebView {
 public:
  /// From the screen's edges, in the screen's units.
  struct Margins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
  };

  virtual ~WebView() = default;

  virtual void Show(const Margins& margins) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void Close() = 0;
};

/// The app around the game: a phone's, or whatever stands in for it. It is called, and calls back,
/// on the main loop.
class Host {
 public:
  virtual ~Host() = default;

  /// Gives the running world its host, before the first scene.
  static void Install(std::unique_ptr<Host> host);
  /// Throws when none is installed.
  static Host& Get();
  /// Whether the running world has been given a host.
  static bool Installed();
  /// Tells one installation from another, so that what was looked up in a host is not taken
  /// from the next one; 0 before the first.
  static uint64_t Installation();

  virtual const AppInfo& app() const = 0;
  virtual Reachability reachability() const = 0;
  /// Hands a link to the system, which picks the program for it.
  virtual void OpenUrl(const std::string& url) = 0;

  /// A class by its full name, for its static members and constructors. An unknown name throws.
  virtual HostRef Class(std::string_view name) = 0;
  virtual HostRef activity() = 0;
  virtual Analytics& analytics() = 0;
  virtual WebView& web_view() = 0;
};

}  // namespace muster
