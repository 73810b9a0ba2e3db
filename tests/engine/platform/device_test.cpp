/*
 * Sets LC_ALL to one locale after another and checks the language derived from it: encoding and
 * modifier are dropped, and of the regions listed only those of pt_BR and zh_TW are kept.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace muster {
namespace {

TEST(DeviceInfo, TakesTheLanguageFromTheLocale) {
  const char* saved = std::getenv("LC_ALL");
  // Copied, as setenv may invalidate what getenv returned; `saved` is later only tested for null.
  const std::string kept = saved ? saved : "";
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt_BR"},
      {"zh_TW.UTF-8", "zh_TW"},
      {"en_US.UTF-8", "en"},
      {"de_DE@euro", "de"},
      {"C", "en"},
      {"ja", "ja"},
  };
  for (const auto& [locale, language] : cases) {
    ::setenv("LC_ALL", locale, 1);
    EXPECT_EQ(DeviceInfo::OfThisMachine().language, language) << locale;
  }
  saved ? ::setenv("LC_ALL", kept.c_str(), 1) : ::unsetenv("LC_ALL");
  const DeviceInfo device = DeviceInfo::OfThisMachine();
  EXPECT_GE(device.processorCount, 1);
  EXPECT_GT(device.memoryMegabytes, 0);
}

}  // namespace
}  // namespace muster
