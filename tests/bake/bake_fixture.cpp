/*
 * Gives each test a randomly named folder and runs whole bakes in it. Put fills the content
 * folder, Bake reads it and writes to the resources folder, and Read and Exists look there. The
 * destructor deletes everything.
 */
#include "bake/bake_fixture.h"

#include <random>

#include "engine/data/files.h"

namespace muster::bake {
namespace fs = std::filesystem;

BakeFixture::BakeFixture() {
  root_ = fs::temp_directory_path() / fmt::format("bake-test-{}", std::random_device()());
  content_ = root_ / "content";
  resources_ = root_ / "resources";
  fs::create_directories(content_);
}

BakeFixture::~BakeFixture() { fs::remove_all(root_); }

void BakeFixture::Put(const std::string& file, const std::string& text) {
  ReplaceFile(content_ / fs::u8path(file), text, false);
}

void BakeFixture::Remove(const std::string& file) { fs::remove(content_ / fs::u8path(file)); }

BakeReport BakeFixture::Bake() { return RunBake({content_, resources_, 2, "test"}); }

std::string BakeFixture::Read(const std::string& resource) const {
  const std::optional<std::string> bytes = ReadFile(resources_ / fs::u8path(resource));
  // EXPECT rather than ASSERT, because ASSERT leaves with a bare return and this function has to
  // return a string.
  EXPECT_TRUE(bytes) << resource << " was not baked";
  return bytes.value_or("");
}

bool BakeFixture::Exists(const std::string& resource) const {
  return fs::exists(resources_ / fs::u8path(resource));
}

}  // namespace muster::bake
