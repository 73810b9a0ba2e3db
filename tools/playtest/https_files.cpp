/*
 * Serves the files of one folder over https from a background thread. The constructor makes a
 * scratch folder, has the openssl command write an authority and a server certificate into it,
 * binds a port and then starts the thread, so the address is known once it returns. Each request
 * reads its file afresh and hands the bytes to a provider that sends them slowly. The destructor
 * stops the server, joins the thread and removes the scratch folder.
 */
#include "playtest/https_files.h"

#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/base/log.h"
#include "engine/data/files.h"
#include "playtest/failure.h"

namespace muster::playtest {
namespace {

constexpr size_t kPieceBytes = 4096;
constexpr auto kPieceGap = std::chrono::milliseconds(8);

/// Runs a shell command; false when it did not succeed.
bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

/// A throw-away authority and a certificate that it signed for this machine, made with the
/// openssl command in `folder`.
void MakeCertificates(const std::filesystem::path& folder) {
  const std::string dir = "'" + folder.string() + "'";
  const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
  // The chain stops at the first step that fails, and the order matters: the last command signs
  // server.csr with ca.pem and ca.key and reads the names from server.ext, so all four must exist
  // by then.
  const bool made =
      Shell("cd " + dir + " && openssl req -x509" + key +
            "-keyout ca.key -out ca.pem -days 1 -subj /CN=PlaytestAuthority >/dev/null 2>&1") &&
      Shell("cd " + dir + " && openssl req" + key +
            "-keyout server.key -out server.csr -subj /CN=localhost >/dev/null 2>&1") &&
      Shell("cd " + dir + " && printf 'subjectAltName=DNS:localhost,IP:127.0.0.1' > server.ext") &&
      Shell("cd " + dir +
            " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial "
            "-out server.pem -days 1 -extfile server.ext >/dev/null 2>&1");
  if (!made) throw Failure("no test certificate could be made with openssl");
}

}  // namespace

struct HttpsFiles::Server {
  std::filesystem::path folder;
  std::filesystem::path scratch;
  std::unique_ptr<httplib::SSLServer> https;
  std::thread thread;
  int port = 0;
};

HttpsFiles::HttpsFiles(std::filesystem::path folder) : server_(std::make_unique<Server>()) {
  if (!std::filesystem::is_directory(folder)) {
    throw Failure("there is no folder {} to serve", folder.string());
  }
  server_->folder = std::move(folder);
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-tls-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so pattern names the new folder
  // afterwards.
  if (!mkdtemp(pattern.data())) throw Failure("no folder for the certificates could be made");
  server_->scratch = pattern;
  MakeCertificates(server_->scratch);
  server_->https = std::make_unique<httplib::SSLServer>((server_->scratch / "server.pem").c_str(),
                                                        (server_->scratch / "server.key").c_str());
  server_->https->set_tcp_nodelay(true);
  const std::filesystem::path served = server_->folder;
  server_->https->Get(
      "/(.+)", [served](const httplib::Request& request, httplib::Response& response) {
        // Only a plain name of the folder: nothing above it is served.
        const std::string name = request.matches[1];
        const std::optional<std::string> bytes = name.find('/') == std::string::npos && name != ".."
                                                     ? ReadFile(served / name)
                                                     : std::nullopt;
        if (!bytes) {
          response.status = 404;
          return;
        }
        // The provider runs after this handler has returned, so its lambda shares ownership of the
        // bytes.
        auto body = std::make_shared<std::string>(*bytes);
        response.set_content_provider(body->size(), "application/octet-stream",
                                      [body](size_t offset, size_t, httplib::DataSink& sink) {
                                        // httplib calls this again with the offset reached until
                                        // the whole size is sent: 10000 bytes go as 4096, 4096 and
                                        // 1808, with a pause before each.
                                        std::this_thread::sleep_for(kPieceGap);
                                        sink.write(body->data() + offset,
                                                   std::min(kPieceBytes, body->size() - offset));
                                        return true;
                                      });
      });
  server_->port = server_->https->bind_to_any_port("127.0.0.1");
  if (server_->port <= 0) throw Failure("no port on loopback could be had");
  // The thread holds a bare pointer to the Server, so the destructor must join it before the
  // Server goes.
  server_->thread = std::thread([server = server_.get()] { server->https->listen_after_bind(); });
}

HttpsFiles::~HttpsFiles() {
  // Stopping makes listen_after_bind return; without it the join would not end.
  server_->https->stop();
  if (server_->thread.joinable()) server_->thread.join();
  std::error_code ignored;
  std::filesystem::remove_all(server_->scratch, ignored);
}

std::string HttpsFiles::Url(std::string_view file) const {
  return fmt::format("https://localhost:{}/{}", server_->port, file);
}

// The path is good only while this object lives, as the destructor deletes the folder.
std::string HttpsFiles::authority() const { return (server_->scratch / "ca.pem").string(); }

}  // namespace muster::playtest
