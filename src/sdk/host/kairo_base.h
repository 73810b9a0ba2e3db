#pragma once

#include <string>

#include "sdk/result.h"

namespace muster {

/// The studio's host library: permissions, resources, version, country and restart.
class KairoBase {
 public:
  static constexpr std::string_view kGameActivity = "com.vrq.kairobase.GameActivity";
  static constexpr std::string_view kUtil = "com.vrq.kairobase.util.Util";

  static void requestPermission(const std::string& permission, const ResultCallback& callback);
  static std::string getVersionCode();
  static std::string getCountryCode();
  static void RestartApp();
  static std::string getResourceStr(const std::string& key);
  static std::string getMetaData(const std::string& key);
  /// The string resource, or the manifest's meta-data when the resource is empty.
  static std::string getInfoValue(const std::string& key);
};

}  // namespace muster
