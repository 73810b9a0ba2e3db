/*
 * Exercises whole-file replacement, the folder lock and the small XML reader against real files in
 * a temporary folder. A missing file reads as an empty optional, while failed replacements and
 * malformed XML throw. The fixture removes its folder before and after each test, so nothing
 * carries over.
 */
#include "engine/data/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/data/xml.h"

namespace muster {
namespace {

using testing::HasSubstr;

class FilesTest : public testing::Test {
 protected:
  FilesTest()
      : folder_(std::filesystem::temp_directory_path() / fmt::format("files_test_{}", getpid())) {
    std::filesystem::remove_all(folder_);
  }
  ~FilesTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(FilesTest, ReplaceMakesFoldersAndLeavesOnlyTheWholeFile) {
  const auto file = folder_ / "deep" / "save.json";
  EXPECT_EQ(ReadFile(file), std::nullopt);
  ReplaceFile(file, "first");
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  ReplaceFile(file, std::string("second\0with a zero", 18));
  EXPECT_EQ(ReadFile(file), std::string("second\0with a zero", 18));
  ReplaceFile(file, "", false);
  // An empty file is a value, unlike the missing file above.
  EXPECT_EQ(ReadFile(file), "");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(file.parent_path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);  // no temporary file is left behind
}

TEST_F(FilesTest, FailedReplaceNamesTheFileAndKeepsTheOld) {
  // A plain file stands where a parent folder is needed, so the folder cannot be made.
  const auto blocker = folder_ / "blocker";
  ReplaceFile(blocker, "a file, not a folder");
  EXPECT_THAT([&] { ReplaceFile(blocker / "save.json", "x"); },
              testing::ThrowsMessage<Error>(HasSubstr("save.json")));
  // A folder already has the target's name; the replacement must fail and leave it in place.
  std::filesystem::create_directories(folder_ / "taken");
  EXPECT_THAT([&] { ReplaceFile(folder_ / "taken", "x"); },
              testing::ThrowsMessage<Error>(HasSubstr("taken")));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "taken"));
}

TEST_F(FilesTest, FolderLockIsExclusiveUntilReleased) {
  // Held by pointer so that the lock can be given up in mid-test.
  auto first = std::make_unique<FolderLock>(folder_ / "data");
  EXPECT_FALSE(first->taken_by_another());
  // The lock is refused even within one process. This temporary ends with the statement, and its
  // end must not free the lock that first holds.
  EXPECT_TRUE(FolderLock(folder_ / "data").taken_by_another());
  first.reset();
  EXPECT_FALSE(FolderLock(folder_ / "data").taken_by_another());
}

TEST(Xml, ReadsAttributesAndChildren) {
  const XmlElement root = XmlElement::Parse(R"(<?xml version="1.0"?>
    <texts lang="en"><!-- a comment -->
      <text key="title" value="Last &amp; First"/>
      <text key="empty"/>
    </texts>)");
  EXPECT_EQ(root.name, "texts");
  EXPECT_EQ(root.Attribute("lang"), "en");
  // A missing attribute reads as empty text, just like one present but empty.
  EXPECT_EQ(root.Attribute("missing"), "");
  // The comment and the white space between elements do not count as children.
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].Attribute("value"), "Last & First");
  // Writing must escape the ampersand again, or the second parse would fail or change the value.
  EXPECT_EQ(XmlElement::Parse(root.Dump()).children[0].Attribute("value"), "Last & First");
  EXPECT_THROW(XmlElement::Parse("<texts><text></texts>"), Error);
  EXPECT_THROW(XmlElement::Parse(""), Error);
}

}  // namespace
}  // namespace muster
