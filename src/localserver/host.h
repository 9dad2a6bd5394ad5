// Runs a Server in the background, on the real clock and on loopback sockets, for as long as the Host lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zv::server {

class GameListener;
class HttpsListener;

struct HostOptions {
  std::filesystem::path dataDir;  // the database, the key and the certificate; made if it is missing
  std::filesystem::path assetsDir;
  int port = 0;  // 0: any free port
  int httpsPort = 0;
};

class Host {
 public:
  static constexpr const char* kAddress = "127.0.0.1";

  // Clients can connect as soon as this returns. Throws, with a line for the user, if a port is taken, the folder
  // cannot be written or locked, or the database in it is not the server's own and whole.
  explicit Host(const HostOptions& options);
  ~Host();

  int Port() const;
  int HttpsPort() const;
  // "https://127.0.0.1:<HTTPS port>"
  std::string BaseUrl() const;
  // The certificate that clients of this server must trust.
  const std::filesystem::path& CertificateFile() const { return m_CertificateFile; }

 private:
  std::filesystem::path m_CertificateFile;
  std::unique_ptr<GameListener> m_Game;
  std::unique_ptr<HttpsListener> m_Https;  // stops first, because its requests are answered by m_Game's thread
};

}  // namespace zv::server
