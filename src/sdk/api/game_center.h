#pragma once

#include <string>

#include "sdk/api/channel_order.h"
#include "sdk/result.h"

namespace muster {

/// The account layer between the facade and the publisher client: login, and the cloud archive
/// with the rule by which its versions advance.
class GameCenter {
 public:
  static void ALogin(const UserGraph& userGraph, const ResultCallback& callback);
  static void LoadFromCloud(const std::string& filename, const ResultCallback& callback);
  /// Before the first archive reply of the run it loads instead and answers 2, so that a save
  /// cannot overwrite a newer archive that it has not seen. Bytes above 127 travel as "?": the
  /// bundle escapes its texts to ASCII.
  static void SaveToCloud(const std::string& filename, const std::string& data,
                          const ResultCallback& callback);
};

}  // namespace muster
