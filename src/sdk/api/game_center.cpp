/*
 * Passes login and archive calls to KestrowLoginManager; a load is a commit of empty data at
 * version 0.
 */
#include "sdk/api/game_center.h"

#include "sdk/api/kestrow_login_manager.h"

namespace muster {

void GameCenter::ALogin(const UserGraph& userGraph, const ResultCallback& callback) {
  KestrowLoginManager::Login(userGraph, callback);
}

void GameCenter::LoadFromCloud(const std::string&, const ResultCallback& callback) {
  KestrowLoginManager::CommitArchive("", 0, callback);
}

void GameCenter::SaveToCloud(const std::string& filename, const std::string& data,
                             const ResultCallback& callback) {
  if (KestrowLoginManager::GameServerArchiveversion() ==
      KestrowLoginManager::kUnknownArchiveVersion) {
    // The answer is a failure even if this load succeeds, because the data was not saved; the
    // caller has to save again.
    return LoadFromCloud(filename, [callback](int, const std::string&) {
      Answer(callback, kResultFailed, std::string("保存失败,请重试"));
    });
  }
  std::string ascii = data;
  for (char& c : ascii) {
    // The cast matters where char is signed. A three-byte UTF-8 character becomes three question
    // marks.
    if (static_cast<unsigned char>(c) > 127) c = '?';
  }
  KestrowLoginManager::CommitArchive(ascii, KestrowLoginManager::GameServerArchiveversion() + 1,
                                     callback);
}

}  // namespace muster
