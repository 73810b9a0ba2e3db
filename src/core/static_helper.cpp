/*
 * Keeps animation bytes by name in the service's one instance, and turns server replies into
 * notice lists. Both list readers go through ReadNotices, which answers every failure with an
 * empty list; they turn that into an absent result, so a result that is present has at least one
 * notice.
 */
#include "core/static_helper.h"

#include "engine/base/text.h"
#include "sdk/result.h"

namespace muster {
namespace {

/// The notices of a reply, with what each reward line gives filled in; empty for a bad reply,
/// and for one whose reward line does not say what it gives.
template <class Notice>
std::vector<Notice> ReadNotices(int code, const std::string& reply, std::string_view marker) {
  // The marker is a plain text search made before parsing. A well-formed but empty list lacks it
  // and ends here without an error in the log.
  if (code != kResultOk || !Contains(reply, marker)) return {};
  try {
    auto notices = FromJson<std::vector<Notice>>(Json::Parse(reply));
    for (Notice& notice : notices) {
      // iteminfo is itself JSON held in a string, hence the second parse. One malformed item
      // throws and discards the whole list, not just its notice.
      for (GameItem& item : notice.gameitems)
        item.itemIdAndType = FromJson<ItemIdAndType>(Json::Parse(item.iteminfo));
    }
    return notices;
  } catch (const Error& error) {
    LogError("The server's list with \"{}\" is malformed: {}", marker, error.what());
    return {};
  }
}

}  // namespace

void StaticHelper::DicMonsterAddAssetBytesNotContains(const std::string& keyName,
                                                      const std::string& bytes) {
  Instance().DicMonsterAssetData.try_emplace(keyName, bytes);
}

const std::string* StaticHelper::GetDicMonsterAssetBytesByPrefabName(std::string_view keyName) {
  const auto& cache = Instance().DicMonsterAssetData;
  const auto entry = cache.find(keyName);
  // The pointer leads into the map. Adding other names does not move it, because std::map nodes
  // stay in place.
  return entry == cache.end() ? nullptr : &entry->second;
}

void StaticHelper::DebugInfoGreen(std::string_view logInfo) {
  LogInfo("<color=green>{}</color>", logInfo);
}

std::optional<AnoncementRps> StaticHelper::UnSerialAnoncement(int code, const std::string& msg) {
  AnoncementRps reply{ReadNotices<Anoncement>(code, msg, "anoncementid")};
  if (reply.listAnoncement.empty()) return std::nullopt;
  // Reading element 0 relies on the empty test above.
  DebugInfoGreen("反序列化AnoncementRps完成 anoncementRps.listAnoncement[0].anoncementid:" +
                 reply.listAnoncement[0].anoncementid);
  return reply;
}

std::optional<KestrowActivitiesRes> StaticHelper::UnSerialKestrowActivities(
    int code, const std::string& msg) {
  KestrowActivitiesRes reply{ReadNotices<KestrowActivity>(code, msg, "activityid")};
  if (reply.listKestrowActivity.empty()) return std::nullopt;
  DebugInfoGreen(
      "反序列化KestrowActivitiesRes完成 activitiesRes.listKestrowActivity[0].activityid:" +
      reply.listKestrowActivity[0].activityid);
  return reply;
}

}  // namespace muster
