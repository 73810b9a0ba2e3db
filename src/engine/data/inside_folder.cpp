#include "engine/data/inside_folder.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace muster {

std::filesystem::path InsideFolder(const std::filesystem::path& folder, std::string_view relative,
                                   std::string_view what) {
  bool fine =
      !relative.empty() && relative.front() != '/' && relative.find('\0') == std::string_view::npos;
  for (const std::string& step : Split(relative, '/')) {
    if (step == ".." || step.empty()) fine = false;
  }
  if (!fine) throw Error("{} \"{}\" is not a path inside its folder", what, relative);
  return folder / std::filesystem::path(std::u8string(relative.begin(), relative.end()));
}

}  // namespace muster
