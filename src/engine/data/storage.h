#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace muster {

/// Whole files in the app's private data folder, by name.
namespace storage {

std::filesystem::path FileOf(std::string_view name);
bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// All or nothing: a failure is logged, leaves the old file whole and answers false. The bytes are
/// kept: every later write tries them again, and so does the world's end; reads answer them
/// meanwhile.
bool Write(std::string_view name, std::string_view bytes);
void Remove(std::string_view name);
/// Renames a file that cannot be understood to an unused "<name>.unreadable-N".
bool SetAside(std::string_view name);

}  // namespace storage

/// Small device flags by key, saved at every change.
namespace preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

}  // namespace preferences
}  // namespace muster
