#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace muster::bake {

/// Calls `work(i)` for every i below `count`, on up to `threads` threads, this one included.
template <class Work>
void ParallelFor(size_t count, int threads, const Work& work) {
  std::atomic<size_t> next = 0;
  const auto run = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> pool;
  const size_t helpers = std::min(static_cast<size_t>(std::max(threads, 1)), count);
  for (size_t i = 1; i < helpers; ++i) pool.emplace_back(run);
  run();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace muster::bake
