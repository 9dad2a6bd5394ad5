// zevaro-server: the local server on its own, so that several clients on one machine can meet.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "localserver/host.h"
#include "localserver/server_options.h"

namespace {

namespace fs = std::filesystem;
using zv::server::Host;

constexpr int kMaxPort = 65535;
// Also the exit code for any other exception that reaches main, such as a failure while the host
// starts.
constexpr int kBadUsage = 2;

// An empty XDG_DATA_HOME counts as unset, as the XDG convention asks. Without HOME the path starts
// at the working directory.
fs::path DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return fs::path(dataHome) / "zevaro/server";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zevaro/server";
}

// Found from the running binary, not the working directory: /opt/z/bin/server gives /opt/z/assets.
fs::path AssetsDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"; }

void Serve(const zv::server::HostOptions& options) {
  // Blocked before any thread exists, so that the signals wait for sigwait and the games get to settle.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stopSignals, signal);
  // Threads inherit this mask from the one that starts them. A signal that comes while the host is
  // starting stays pending and ends sigwait at once.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const Host host(options);
  fmt::print(
      "Game:        {0}:{1}\n"
      "Downloads:   {2}\n"
      "Certificate: {3}\n\n"
      "Join with: zevaro --server {0}:{1}\n"
      "Ctrl+C stops the server.\n",
      Host::kAddress, host.Port(), host.BaseUrl(), fs::absolute(host.CertificateFile()).string());
  // Output to a pipe is buffered, and the wait below would hold the lines back.
  std::fflush(stdout);

  int received = 0;
  // Returning from here destroys the host, which is what stops the server.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  const zv::server::ServerOptions defaults;
  zv::server::HostOptions options{DefaultDataDir(), AssetsDir(), defaults.port, defaults.httpsPort};

  CLI::App app("Zevaro's local game server. It listens on the loopback address only and deals in play money.");
  // Applies only to options added after it, so it has to come first.
  app.option_defaults()->always_capture_default();
  app.add_option("--port", options.port, "The game's port; 0 takes a free one")->check(CLI::Range(0, kMaxPort));
  app.add_option("--https-port", options.httpsPort, "The downloads' port; 0 takes a free one")
      ->check(CLI::Range(0, kMaxPort));
  app.add_option("--data-dir", options.dataDir, "Where accounts, the key and the certificate are kept");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Help arrives as an exception and exits with success; real parse errors go on to the handler
    // of main.
    return app.exit(help);
  }
  Serve(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "zevaro-server: {}\n", error.what());
  return kBadUsage;
}
