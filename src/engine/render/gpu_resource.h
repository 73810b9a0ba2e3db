#pragma once

#include <cstdint>
#include <memory>

namespace muster {

/// Base of whatever a renderer keeps a copy of on the graphics card. The copy is made when the
/// thing is first drawn, renewed after a change and dropped when the thing is gone, so that the
/// thing itself needs no graphics context.
class GpuResource {
 public:
  GpuResource() = default;
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;

  /// Lives as long as the resource, and counts its changes.
  const std::shared_ptr<uint64_t>& revision() const { return revision_; }

 protected:
  ~GpuResource() = default;
  void MarkChanged() { ++*revision_; }

 private:
  std::shared_ptr<uint64_t> revision_ = std::make_shared<uint64_t>(1);
};

}  // namespace muster
