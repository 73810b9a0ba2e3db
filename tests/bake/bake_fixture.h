#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bake/run/bake_run.h"

namespace muster::bake {

/// A content folder and a resources folder of its own, for whole runs of the bake.
class BakeFixture : public testing::Test {
 protected:
  BakeFixture();
  ~BakeFixture() override;

  /// Writes a file under the content folder.
  void Put(const std::string& file, const std::string& text);
  void Remove(const std::string& file);
  BakeReport Bake();
  /// A baked file's bytes; fails the test when it is missing.
  std::string Read(const std::string& resource) const;
  bool Exists(const std::string& resource) const;

  std::filesystem::path root_;
  std::filesystem::path content_;
  std::filesystem::path resources_;
};

}  // namespace muster::bake
