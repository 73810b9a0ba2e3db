#include "engine/data/storage.h"

#include <map>

#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/data/inside_folder.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"

namespace muster::storage {
namespace {

/// Files whose last write failed, as on a full disk, with what they should hold. Each later write
/// tries them again, and so does the end of the world, so that once there is room no file is left
/// behind the others; until then a read answers what the game last wrote.
class UnwrittenFiles : public Service<UnwrittenFiles> {
 public:
  ~UnwrittenFiles() override { TryAgain(); }

  const std::string* Find(std::string_view name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? nullptr : &found->second.bytes;
  }
  void Keep(std::string_view name, std::filesystem::path file, std::string_view bytes, bool sync) {
    files_.insert_or_assign(std::string(name),
                            Unwritten{std::move(file), std::string(bytes), sync});
  }
  void Forget(std::string_view name) {
    if (const auto found = files_.find(name); found != files_.end()) files_.erase(found);
  }
  void TryAgain() {
    for (auto entry = files_.begin(); entry != files_.end();) {
      try {
        ReplaceFile(entry->second.file, entry->second.bytes, entry->second.sync);
        LogInfo("{} is written at last", entry->second.file.string());
        entry = files_.erase(entry);
      } catch (const Error&) {
        ++entry;
      }
    }
  }

 private:
  struct Unwritten {
    std::filesystem::path file;
    std::string bytes;
    bool sync = true;
  };
  std::map<std::string, Unwritten, std::less<>> files_;
};

}  // namespace

std::filesystem::path FileOf(std::string_view name) {
  return InsideFolder(World::Current().options().dataFolder, name, "the data file");
}

bool Exists(std::string_view name) {
  if (UnwrittenFiles::Instance().Find(name)) return true;
  std::error_code error;
  return std::filesystem::is_regular_file(FileOf(name), error);
}

std::optional<std::string> Read(std::string_view name) {
  if (const std::string* unwritten = UnwrittenFiles::Instance().Find(name)) return *unwritten;
  if (!Exists(name)) return std::nullopt;
  return ReadFile(FileOf(name));
}

bool Write(std::string_view name, std::string_view bytes) {
  UnwrittenFiles& unwritten = UnwrittenFiles::Instance();
  const bool failedBefore = unwritten.Find(name) != nullptr;
  unwritten.Forget(name);
  unwritten.TryAgain();
  const bool sync = World::Current().options().syncWrites;
  std::filesystem::path file;
  try {
    file = FileOf(name);
    ReplaceFile(file, bytes, sync);
    return true;
  } catch (const Error& error) {
    if (file.empty()) {
      // A name that leaves the folder is refused for good.
      LogError("{}", error.what());
    } else {
      // Anything else, a full disk above all, may find room later. It is said once a file,
      // however often it fails again before then.
      unwritten.Keep(name, file, bytes, sync);
      if (!failedBefore) {
        LogError("{}; the game keeps it and writes it again at its next save", error.what());
      }
    }
    return false;
  }
}

void Remove(std::string_view name) {
  UnwrittenFiles::Instance().Forget(name);
  std::error_code error;
  std::filesystem::remove(FileOf(name), error);
  if (error) LogError("cannot remove {}: {}", FileOf(name).string(), error.message());
}

bool SetAside(std::string_view name) {
  UnwrittenFiles::Instance().Forget(name);
  const std::filesystem::path file = FileOf(name);
  std::error_code error;
  for (int number = 1;; ++number) {
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(number);
    if (std::filesystem::exists(aside, error)) continue;
    std::filesystem::rename(file, aside, error);
    if (error) {
      LogError("cannot set {} aside: {}", file.string(), error.message());
      return false;
    }
    LogWarning("{} could not be understood and is now {}", file.string(), aside.string());
    return true;
  }
}

}  // namespace muster::storage
