#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace muster::playtest {

/// The files of a folder, served over https on loopback while a scenario plays, under a
/// certificate authority made for the run. Each file goes out in small pieces a moment apart,
/// so that a download spans frames as one over a phone's network does.
class HttpsFiles {
 public:
  explicit HttpsFiles(std::filesystem::path folder);
  ~HttpsFiles();

  /// The address of a file of the folder.
  std::string Url(std::string_view file) const;
  /// The PEM file of the authority, to trust.
  std::string authority() const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace muster::playtest
