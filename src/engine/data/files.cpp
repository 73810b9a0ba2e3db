#include "engine/data/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace muster {
namespace {

std::string Reason() { return std::strerror(errno); }

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;  // the rename stands; only its durability is less certain
  ::fsync(descriptor);
  ::close(descriptor);
}

void WriteAll(int descriptor, std::string_view bytes, const std::filesystem::path& file) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw Error("cannot write {}: {}", file.string(), Reason());
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  if (stream.bad()) return std::nullopt;
  return std::move(bytes).str();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, bool sync) {
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) throw Error("cannot make the folder of {}: {}", file.string(), error.message());

  // The temporary name is unique to the process, so that two writers never share one.
  std::filesystem::path temporary = file;
  temporary += fmt::format(".{}.tmp", ::getpid());
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) throw Error("cannot write {}: {}", file.string(), Reason());
  try {
    WriteAll(descriptor, bytes, file);
    if (sync && ::fsync(descriptor) != 0)
      throw Error("cannot sync {}: {}", file.string(), Reason());
  } catch (...) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(descriptor) != 0) {
    ::unlink(temporary.c_str());
    throw Error("cannot write {}: {}", file.string(), Reason());
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const std::string reason = Reason();
    ::unlink(temporary.c_str());
    throw Error("cannot replace {}: {}", file.string(), reason);
  }
  if (sync) SyncFolder(folder);
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / "lock";
  descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) throw Error("cannot lock {}: {}", folder.string(), Reason());
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    takenByAnother_ = errno == EWOULDBLOCK;
    if (!takenByAnother_) {
      const std::string reason = Reason();
      ::close(descriptor_);
      descriptor_ = -1;
      throw Error("cannot lock {}: {}", folder.string(), reason);
    }
  }
}

FolderLock::~FolderLock() {
  // Closing the descriptor releases the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace muster
