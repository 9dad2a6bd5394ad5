/*
 * Runs a TLS byte stream on a network thread and tells the game's thread about it through a record
 * guarded by a mutex. Run resolves the name, connects and shakes hands, then reads and writes in
 * chains of callbacks until End stops the loop. The game's Send and Close only post work to that
 * loop, so the socket and the write buffers need no lock. What happened gathers in m_News, which
 * Poll takes whole.
 */
#include "platform/net/tls_client.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/net/connect_failure.h"

namespace zv {
namespace {

using asio::ip::tcp;

constexpr size_t kReadBytes = 16 << 10;
// How much may pile up while the game takes no events.
constexpr size_t kMaxUnreadBytes = 32 << 20;

asio::ssl::context MakeContext(const std::filesystem::path& caFile) {
  asio::ssl::context context(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  context.set_verify_mode(asio::ssl::verify_peer);
  if (caFile.empty()) {
    // The folder of roots is read as needed; the bundle of them would be parsed whole for each connection.
    SSL_CTX_set_default_verify_dir(context.native_handle());
  } else {
    // Throws if the file cannot be loaded, which ends Run through its catch.
    context.load_verify_file(caFile.string());
  }
  return context;
}

// `host` is a name or an IP address.
bool ExpectPeer(SSL* ssl, const std::string& host) {
  if (host.empty()) return false;  // to OpenSSL an empty name means any name
  // An address is matched against the addresses in the certificate. It gets no server name
  // extension, which carries host names only.
  if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1) return true;
  return SSL_set1_host(ssl, host.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
}

// The socket and all work on it. Run is the network thread; the other public functions are called from the game's.
class Connection {
 public:
  void Run(const std::filesystem::path& caFile, const std::string& host, int port) {
    try {
      const auto endpoints = tcp::resolver(m_Io).resolve(host, std::to_string(port), tcp::resolver::numeric_service);
      // False if Abandon came during the lookup: the transport is gone, so nothing is left to
      // connect for.
      if (!FinishResolving()) return;
      // The stream outlives this local, as its SSL object holds its own reference to the SSL_CTX.
      asio::ssl::context context = MakeContext(caFile);
      m_Stream.emplace(m_Io, context);
      if (!ExpectPeer(m_Stream->native_handle(), host)) return End("bad host name");
      asio::async_connect(m_Stream->lowest_layer(), endpoints, [this](std::error_code error, const tcp::endpoint&) {
        error ? End(DescribeConnectFailure(error, X509_V_OK, error.message())) : Handshake();
      });
      // Returns once End or Abandon stops the loop. What a callback throws also comes out here,
      // into the catches below.
      m_Io.run();
    } catch (const std::system_error& error) {
      End(DescribeConnectFailure(error.code(), X509_V_OK, error.what()));
    } catch (const std::exception& error) {
      End(error.what());
    }
  }

  void Send(std::string bytes) {
    asio::post(m_Io, [this, bytes = std::move(bytes)] {
      m_Queued += bytes;
      Write();
    });
  }

  void Close() {
    asio::post(m_Io, [this] {
      m_Closing = true;
      Write();
    });
  }

  Transport::News TakeNews() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_News, {});
  }

  // True if Run will now return at once. A name lookup cannot be interrupted and may take many seconds.
  bool Abandon() {
    // A stopped io_context stays stopped, so a Run that has yet to reach m_Io.run() returns from
    // it at once.
    m_Io.stop();
    const std::scoped_lock lock(m_Mutex);
    m_Abandoned = true;
    return !m_Resolving;
  }

 private:
  // Shares the mutex with Abandon, so one of them is first: either Abandon sees the lookup still
  // going and this answers false, or Abandon sees it finished and the thread can be joined.
  bool FinishResolving() {
    const std::scoped_lock lock(m_Mutex);
    m_Resolving = false;
    return !m_Abandoned;
  }

  void Handshake() {
    m_Stream->lowest_layer().set_option(tcp::no_delay(true));
    m_Stream->async_handshake(asio::ssl::stream_base::client, [this](std::error_code error) {
      if (error) {
        return End(DescribeConnectFailure(error, SSL_get_verify_result(m_Stream->native_handle()), error.message()));
      }
      // The read's callback cannot run before this one returns, so `opened` is set before the
      // first bytes are delivered.
      Read();
      const std::scoped_lock lock(m_Mutex);
      m_News.opened = true;
    });
  }

  void Read() {
    m_Stream->async_read_some(asio::buffer(m_Reading), [this](std::error_code error, size_t count) {
      // The peer's orderly close also arrives as an error, so it ends up here too.
      if (error) return End(error.message());
      Deliver({m_Reading.data(), count}) ? Read() : End("too much unread data");
    });
  }

  bool Deliver(std::string_view bytes) {
    const std::scoped_lock lock(m_Mutex);
    m_News.bytes += bytes;
    // 2048 full reads of 16 KiB just fit; one byte more ends the connection.
    return m_News.bytes.size() <= kMaxUnreadBytes;
  }

  // Keeps one write in flight, since writes on a stream must not overlap and m_Writing must not
  // change until the callback. Meanwhile Send adds to m_Queued, which goes out whole as the next
  // write. Closing waits until both are empty.
  void Write() {
    if (!m_Writing.empty()) return;
    if (m_Queued.empty()) {
      if (m_Closing) End("closed");
      return;
    }
    m_Writing.swap(m_Queued);
    asio::async_write(*m_Stream, asio::buffer(m_Writing), [this](std::error_code error, size_t) {
      m_Writing.clear();
      error ? End(error.message()) : Write();
    });
  }

  void End(std::string reason) {
    m_Io.stop();
    std::error_code ignored;
    if (m_Stream) m_Stream->lowest_layer().close(ignored);
    const std::scoped_lock lock(m_Mutex);
    // A lookup that throws skips FinishResolving, so the flag is cleared here as well.
    m_Resolving = false;
    m_News.closeReason = std::move(reason);
  }

  // Declared before m_Stream, because the socket must be destroyed before the io_context it
  // belongs to.
  asio::io_context m_Io{1};
  std::optional<asio::ssl::stream<tcp::socket>> m_Stream;
  std::array<char, kReadBytes> m_Reading{};
  std::string m_Writing;
  std::string m_Queued;
  bool m_Closing = false;

  std::mutex m_Mutex;  // guards the fields below
  Transport::News m_News;
  bool m_Resolving = true;
  bool m_Abandoned = false;
};

class TlsTransport final : public Transport {
 public:
  explicit TlsTransport(std::filesystem::path caFile) : m_CaFile(std::move(caFile)) {}

  ~TlsTransport() override {
    // A std::thread destroyed while joinable would terminate the process. A detached one keeps the
    // Connection alive through its own shared_ptr.
    if (m_Thread.joinable()) m_Connection->Abandon() ? m_Thread.join() : m_Thread.detach();
  }

  void Open(const std::string& host, int port) override {
    m_Connection = std::make_shared<Connection>();
    // The thread gets copies of the arguments, so the references that Run takes stay valid even
    // once it is detached.
    m_Thread = std::thread(&Connection::Run, m_Connection, m_CaFile, host, port);
  }

  // Send and Poll need Open to have come first; Close alone may come without it.
  void Send(std::string_view bytes) override { m_Connection->Send(std::string(bytes)); }

  void Close() override {
    if (m_Connection) m_Connection->Close();
  }

  News Poll() override { return m_Connection->TakeNews(); }

  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

 private:
  std::filesystem::path m_CaFile;
  std::shared_ptr<Connection> m_Connection;  // shared with the thread, which may outlive this
  std::thread m_Thread;
};

}  // namespace

std::unique_ptr<GameClient> MakeTlsClient(const std::filesystem::path& caFile, LinkTimes times) {
  return MakeFramedClient(std::make_unique<TlsTransport>(caFile), times);
}

}  // namespace zv
