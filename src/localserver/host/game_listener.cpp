/*
 * Runs the server, the TLS connections and the timers on one thread with one io_context, so what
 * they share needs no lock. Bytes from a client pass through its Bridge into a MemoryLink; a Step
 * then advances the server by the time that has passed and has each bridge send what the server
 * wrote. Construction takes the port, Start hands over the server and begins the thread, and Fetch
 * posts its question to that thread and waits, so it must come after Start.
 */
#include "localserver/host/game_listener.h"

#include <fmt/core.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <future>
#include <thread>

#include "localserver/server.h"

namespace zv::server {
namespace {

using asio::ip::tcp;
using RealClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr size_t kReadBytes = 16 << 10;
// A client that falls this far behind is dropped.
constexpr size_t kMaxUnsentBytes = 16 << 20;
// Accepting fails when descriptors run out, and trying again at once would spin.
constexpr std::chrono::milliseconds kAcceptRetry{100};

// Carries the bytes of one TLS connection to and from the link by which the server knows it.
class Bridge : public std::enable_shared_from_this<Bridge> {
 public:
  // `onActivity` is called whenever the link or the socket has something new to attend to.
  Bridge(tcp::socket socket, asio::ssl::context& tls, std::shared_ptr<MemoryLink> link,
         std::function<void()> onActivity)
      : m_Stream(std::move(socket), tls), m_Link(std::move(link)), m_OnActivity(std::move(onActivity)) {}

  void Start() {
    std::error_code ignored;
    m_Stream.lowest_layer().set_option(tcp::no_delay(true), ignored);
    // Each pending operation holds a shared_ptr to the bridge, which keeps its buffers alive even
    // after the listener has let go of it.
    m_Stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](std::error_code error) {
      error ? self->Drop() : self->Read();
    });
  }

  // Sends what the server has written, and hangs up once a closed link has nothing more to send.
  void Flush() {
    m_Queued += m_Link->ReceiveAtClient();
    if (m_Queued.size() > kMaxUnsentBytes) return HangUp();
    // A non-empty m_Writing means a write is in flight. A TLS stream takes one write at a time,
    // and the buffer must stay put until it ends, so later output gathers in m_Queued.
    if (!m_Writing.empty() || !IsOpen()) return;
    if (m_Queued.empty()) {
      if (m_Link->IsClosed()) HangUp();
      return;
    }
    m_Writing.swap(m_Queued);
    asio::async_write(m_Stream, asio::buffer(m_Writing), [self = shared_from_this()](std::error_code error, size_t) {
      // Cleared first, or the Flush below would take the finished write for one still in flight.
      self->m_Writing.clear();
      error ? self->Drop() : self->Flush();
    });
  }

  bool IsOpen() const { return m_Stream.lowest_layer().is_open(); }

 private:
  void Read() {
    m_Stream.async_read_some(asio::buffer(m_Reading), [self = shared_from_this()](std::error_code error, size_t count) {
      if (error) return self->Drop();
      self->m_Link->SendToServer({self->m_Reading.data(), count});
      self->m_OnActivity();
      self->Read();
    });
  }

  // The pending read then fails, and that drops the link.
  void HangUp() {
    std::error_code ignored;
    m_Stream.lowest_layer().close(ignored);
  }

  // A failed handshake, read or write ends here, so one connection can come through twice. The
  // step that follows lets the server see the closed link.
  void Drop() {
    HangUp();
    m_Link->Close();
    m_OnActivity();
  }

  asio::ssl::stream<tcp::socket> m_Stream;
  std::shared_ptr<MemoryLink> m_Link;
  std::function<void()> m_OnActivity;
  std::array<char, kReadBytes> m_Reading{};
  std::string m_Writing;
  std::string m_Queued;
};

}  // namespace

class GameListener::Loop {
 public:
  Loop(const Identity& identity, int port) {
    SSL_CTX* tls = m_Tls.native_handle();
    SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);
    if (SSL_CTX_use_certificate(tls, identity.certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(tls, identity.key.get()) != 1) {
      throw std::runtime_error("cannot use the server's certificate");
    }
    try {
      m_Acceptor = tcp::acceptor(m_Io, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
    } catch (const std::system_error& error) {
      throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
    }
    m_Port = m_Acceptor.local_endpoint().port();
  }

  ~Loop() {
    // The handlers use this object, so the thread must be gone before any member is destroyed.
    m_Io.stop();
    if (m_Thread.joinable()) m_Thread.join();
  }

  int Port() const { return m_Port; }

  void Start(std::unique_ptr<Server> server) {
    m_Server = std::move(server);
    m_SteppedAt = RealClock::now();
    m_Thread = std::thread([this] {
      Accept();
      Step();
      m_Io.run();
    });
  }

  std::optional<File> Fetch(std::string_view path) {
    // `path` is only viewed, which works because the caller waits here until the task has run. An
    // exception from the server reaches the caller through the future. On the listener's own
    // thread this would wait for itself forever.
    std::packaged_task<std::optional<File>()> fetch([this, path] { return m_Server->Fetch(path); });
    std::future<std::optional<File>> file = fetch.get_future();
    asio::post(m_Io, [fetch = std::move(fetch)]() mutable { fetch(); });
    return file.get();
  }

 private:
  void Accept() {
    m_Acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      if (error) {
        m_AcceptTimer.expires_after(kAcceptRetry);
        m_AcceptTimer.async_wait([this](std::error_code) { Accept(); });
        return;
      }
      m_Bridges.push_back(std::make_shared<Bridge>(std::move(socket), m_Tls, m_Server->Dial(), [this] { Step(); }));
      m_Bridges.back()->Start();
      Accept();
    });
  }

  // Brings the server up to date, then sleeps until its next timer or the next bytes.
  void Step() {
    const RealClock::time_point now = RealClock::now();
    // Steps at 10.00 s and 10.25 s advance the server by 0.25 s, with no time lost between them.
    m_Server->Advance(Seconds(now - std::exchange(m_SteppedAt, now)).count());
    // Flush can close a socket but does not step the server itself: the failed read arrives later
    // from the io_context, so m_Bridges does not change during this loop.
    for (const auto& bridge : m_Bridges) bridge->Flush();
    std::erase_if(m_Bridges, [](const auto& bridge) { return !bridge->IsOpen(); });

    if (const std::optional<double> wait = m_Server->Time().SecondsToNextTimer()) {
      // A new expiry cancels the earlier wait, whose handler then does nothing. Rounded up,
      // because waking a fraction of a tick early would find the server's timer not yet due.
      m_StepTimer.expires_at(now + std::chrono::ceil<RealClock::duration>(Seconds(*wait)));
      m_StepTimer.async_wait([this](std::error_code cancelled) {
        if (!cancelled) Step();
      });
    }
  }

  asio::ssl::context m_Tls{asio::ssl::context::tls_server};
  asio::io_context m_Io{1};
  tcp::acceptor m_Acceptor{m_Io};
  asio::steady_timer m_AcceptTimer{m_Io};
  asio::steady_timer m_StepTimer{m_Io};
  int m_Port = 0;
  std::unique_ptr<Server> m_Server;
  std::vector<std::shared_ptr<Bridge>> m_Bridges;
  RealClock::time_point m_SteppedAt;
  std::thread m_Thread;
};

GameListener::GameListener(const Identity& identity, int port) : m_Loop(std::make_unique<Loop>(identity, port)) {}
GameListener::~GameListener() = default;

int GameListener::Port() const { return m_Loop->Port(); }
void GameListener::Start(std::unique_ptr<Server> server) { m_Loop->Start(std::move(server)); }
std::optional<File> GameListener::Fetch(std::string_view path) { return m_Loop->Fetch(path); }

}  // namespace zv::server
