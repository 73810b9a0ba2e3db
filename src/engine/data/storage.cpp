#include "engine/data/storage.h"

#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/data/inside_folder.h"
#include "engine/scene/world.h"

namespace muster::storage {

std::filesystem::path FileOf(std::string_view name) {
  return InsideFolder(World::Current().options().dataFolder, name, "the data file");
}

bool Exists(std::string_view name) {
  std::error_code error;
  return std::filesystem::is_regular_file(FileOf(name), error);
}

std::optional<std::string> Read(std::string_view name) {
  if (!Exists(name)) return std::nullopt;
  return ReadFile(FileOf(name));
}

bool Write(std::string_view name, std::string_view bytes) {
  try {
    ReplaceFile(FileOf(name), bytes, World::Current().options().syncWrites);
    return true;
  } catch (const Error& error) {
    LogError("{}", error.what());
    return false;
  }
}

void Remove(std::string_view name) {
  std::error_code error;
  std::filesystem::remove(FileOf(name), error);
  if (error) LogError("cannot remove {}: {}", FileOf(name).string(), error.message());
}

bool SetAside(std::string_view name) {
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
