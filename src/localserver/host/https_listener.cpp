#include "localserver/host/https_listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>
#include <stdexcept>

namespace zv::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kWorkers = 3;
// A stalled client holds a worker, and delays stopping, for this long.
constexpr std::chrono::seconds kStallTimeout{2};
constexpr int kNotFound = 404;

}  // namespace

HttpsListener::HttpsListener(const Identity& identity, int port)
    : m_Http(std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get())) {
  // A connection kept alive would hold its worker, which would poll it.
  m_Http->set_keep_alive_max_count(1);
  m_Http->set_keep_alive_timeout(kStallTimeout.count());
  m_Http->set_read_timeout(kStallTimeout);
  m_Http->set_write_timeout(kStallTimeout);
  m_Http->set_tcp_nodelay(true);

  // The default, SO_REUSEPORT, would let a second server share the port unnoticed.
  socket_t listening = INVALID_SOCKET;
  m_Http->set_socket_options([&listening](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  m_Port = port == 0 ? m_Http->bind_to_any_port(kLoopback) : (m_Http->bind_to_port(kLoopback, port) ? port : -1);
  m_Http->set_socket_options(nullptr);
  if (m_Port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  // The library's backlog is five, and an arena asks for dozens of avatars at once.
  listen(listening, SOMAXCONN);
}

HttpsListener::~HttpsListener() {
  if (!m_Thread.joinable()) return;
  m_Http->stop();
  m_Thread.join();
}

void HttpsListener::Start(Route fetch) {
  m_Http->set_pre_routing_handler(
      [fetch = std::move(fetch)](const httplib::Request& request, httplib::Response& response) {
        const bool reads = request.method == "GET" || request.method == "HEAD";
        if (const std::optional<File> file = reads ? fetch(request.path) : std::nullopt) {
          response.set_content(file->body, file->contentType);
        } else {
          response.status = kNotFound;
        }
        return httplib::Server::HandlerResponse::Handled;
      });

  // A stop that came before the accept loop would be lost, so wait for the loop to ask for its workers.
  auto started = std::make_shared<std::promise<void>>();
  m_Http->new_task_queue = [started] {
    started->set_value();
    return new httplib::ThreadPool(kWorkers);
  };
  const std::future<void> running = started->get_future();
  m_Thread = std::thread([this] { m_Http->listen_after_bind(); });
  running.wait();
}

}  // namespace zv::server
