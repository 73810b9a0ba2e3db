#pragma once

#include <string>

#include "engine/platform/host_object.h"
#include "sdk/result.h"

namespace muster {

/// The sales channel's platform object, which the host names in its resource "platformcenter":
/// login, payment, age check and exit. Without one, the calls that answer answer code 2 and the
/// others do nothing.
class PlatformCenter {
 public:
  static void Init();
  static void Login(const ResultCallback& callback);
  /// `plat` 1 asks the host for login type 2, anything else for type 1.
  static void plixLogin(int plat, const ResultCallback& callback);
  static void QXSmrz(const ResultCallback& callback);
  static void SetLogoutCallback(const ResultCallback& callback);
  /// `price` in currency units.
  static void Buy(const std::string& orderid, const std::string& name, const std::string& des,
                  float price, const std::string& extStr, const std::string& notifyUrl,
                  const ResultCallback& callback);
  static void QueryMissOrder(const std::function<void(const IndexedLines&)>& callback);
  static void PauseGame(bool pause);
  static bool HasExitGame();
  static void ExitGame();
  static void Destroy();
  /// Forgets the platform object, so that the next call finds it anew in the running host.
  static void Forget();

 private:
  static HostRef Platform();

  static inline HostRef platform_;
  static inline bool looked_ = false;
  /// The host installation that `platform_` came from.
  static inline uint64_t installation_ = 0;
};

}  // namespace muster
