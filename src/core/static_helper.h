#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/service.h"
#include "sdk/api/notices.h"

namespace muster {

/// The cache of the crowd's animation data, and the readers of the server's two notice lists.
class StaticHelper : public Service<StaticHelper> {
 public:
  /// The first bytes given for a name stay.
  static void DicMonsterAddAssetBytesNotContains(const std::string& keyName,
                                                 const std::string& bytes);
  /// Null when the name is absent.
  static const std::string* GetDicMonsterAssetBytesByPrefabName(std::string_view keyName);

  static void DebugInfoGreen(std::string_view logInfo);

  /// Absent for a reply that failed, lists nothing or is malformed.
  static std::optional<AnoncementRps> UnSerialAnoncement(int code, const std::string& msg);
  static std::optional<KestrowActivitiesRes> UnSerialKestrowActivities(int code,
                                                                       const std::string& msg);

  std::map<std::string, std::string, std::less<>> DicMonsterAssetData;
};

}  // namespace muster
