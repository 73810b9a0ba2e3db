#pragma once

#include <filesystem>
#include <string>

#include "engine/data/settings.h"

namespace muster {

/// The installed app's identity; the saves live in a folder of this name.
extern const Setting kPackageId;
extern const Setting kFullScreen;

/// The settings file of this user, which need not exist.
std::filesystem::path SettingsFile();
/// The text of a new settings file: every setting, explained and commented out at its default.
std::string DocumentedSettings();
/// Every setting with its default and meaning, for `--help`.
std::string SettingsHelp();
/// Reads the settings file, if there is one, then applies `key=value` assignments over it.
/// Throws an Error that names the file, the line or the assignment at fault.
Settings ReadSettings(const std::filesystem::path& file, const std::vector<std::string>& overrides);

/// Where this user's saves go by default: the XDG data folder, one folder per package id.
std::filesystem::path DefaultDataFolder(const std::string& packageId);
/// Where the log goes when no data folder is given on the command line.
std::filesystem::path DefaultLogFolder(const std::string& packageId);
/// The baked resources that came with the program.
std::filesystem::path ResourceFolder();

}  // namespace muster
