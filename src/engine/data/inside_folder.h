#pragma once

#include <filesystem>
#include <string_view>

namespace muster {

/// `folder/relative`, where `relative` is a UTF-8 path that stays inside the folder: an empty,
/// absolute or climbing path throws an Error that names `what`.
std::filesystem::path InsideFolder(const std::filesystem::path& folder, std::string_view relative,
                                   std::string_view what);

}  // namespace muster
