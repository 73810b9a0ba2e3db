#include "engine/scene/ref.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/base/log.h"

namespace muster {
namespace {

/// The cells that Refs read. A cell outlives its entity, and every world, so that a Ref held
/// anywhere reads false once its target is gone; a freed cell is handed to a new entity, whose
/// id differs.
class CellPool {
 public:
  uint64_t* Take() {
    std::lock_guard lock(mutex_);
    if (free_.empty()) return &cells_.emplace_back(0);
    uint64_t* cell = free_.back();
    free_.pop_back();
    return cell;
  }
  void Give(uint64_t* cell) {
    std::lock_guard lock(mutex_);
    free_.push_back(cell);
  }

 private:
  std::mutex mutex_;
  std::deque<uint64_t> cells_;
  std::vector<uint64_t*> free_;
};

CellPool& Cells() {
  static CellPool* pool = new CellPool;  // never freed: Refs in statics may read it at exit
  return *pool;
}

std::atomic<uint64_t> nextId{1};

/// "Ref<T>::operator*() const [T = muster::Hero]" gives "Hero".
std::string TargetName(std::string_view context) {
  const size_t start = context.find("T = ");
  if (start == std::string_view::npos) return "object";
  std::string_view name = context.substr(start + 4);
  name = name.substr(0, name.find_first_of("];"));
  if (const size_t colons = name.rfind("::"); colons != std::string_view::npos) {
    name = name.substr(colons + 2);
  }
  return std::string(name);
}

}  // namespace

Entity::Entity() : id_(nextId++), cell_(Cells().Take()) { *cell_ = id_; }

Entity::~Entity() {
  *cell_ = 0;
  Cells().Give(cell_);
}

void AnyRef::ThrowAbsent(const char* context) const {
  if (id_ == 0) throw Error("use of an empty Ref to {}", TargetName(context));
  throw Error("use of a destroyed {} (entity {})", TargetName(context), id_);
}

}  // namespace muster
