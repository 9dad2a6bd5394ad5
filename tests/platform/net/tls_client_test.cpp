/*
 * Tests the TLS client over real sockets, against the local game server where it should work and
 * against Peer where the other side must misbehave. The fixture's identity and the servers share
 * one data folder, so the client trusts the certificate they present. Client events are taken
 * through EventReader, and the link times are long unless a test is about them.
 */
#include "platform/net/tls_client.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "localserver/host.h"
#include "localserver/host/identity.h"
#include "localserver/login.h"
#include "platform/http/curl_client.h"
#include "tests/platform/net/event_reader.h"
#include "wire/framing.h"

namespace zv {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using Type = NetEvent::Type;

// A listening socket that, left alone, never says a word.
class Peer {
 public:
  // The port is left at zero, so the system picks a free one, which getsockname then writes back
  // into the same address.
  explicit Peer(const char* ip = "127.0.0.1") : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Writing to a connection that the client has already closed would otherwise kill the whole
    // test process.
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr(ip)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Each call returns 0 on success, so the chain stops at the first that fails.
    if (bind(m_Socket, generic, size) || listen(m_Socket, 1) || getsockname(m_Socket, generic, &size)) {
      throw std::runtime_error("cannot listen");
    }
    m_Port = ntohs(address.sin_port);
  }

  // Shutting down the listening socket wakes a thread that still waits in accept, and the
  // descriptor is closed only after the join. An accepted connection is not touched by this: a
  // silent one ends when its client does, so the client must be gone before the peer is destroyed.
  ~Peer() {
    shutdown(m_Socket, SHUT_RDWR);
    if (m_Thread.joinable()) m_Thread.join();
    close(m_Socket);
  }

  int Port() const { return m_Port; }

  // Takes one TLS connection and sends `bytes`; then hangs up, or stays silent until the client does.
  void Serve(const server::Identity& identity, std::string bytes, bool hangUp) {
    // The thread holds its own copies of the identity and the bytes, and does not depend on the
    // caller's.
    m_Thread = std::thread([this, identity, bytes = std::move(bytes), hangUp] {
      const int connection = accept(m_Socket, nullptr, nullptr);
      const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
      const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), SSL_free);
      SSL_use_certificate(ssl.get(), identity.certificate.get());
      SSL_use_PrivateKey(ssl.get(), identity.key.get());
      SSL_set_fd(ssl.get(), connection);
      // A client that rejects the certificate breaks off the handshake; then nothing is sent and
      // the connection is just closed.
      if (SSL_accept(ssl.get()) == 1) {
        SSL_write(ssl.get(), bytes.data(), static_cast<int>(bytes.size()));
        // Reads and discards what the client sends, pings included, until the client hangs up.
        for (char ignored = 0; !hangUp && SSL_read(ssl.get(), &ignored, 1) > 0;) continue;
      }
      close(connection);
    });
  }

 private:
  int m_Socket;
  int m_Port = 0;
  std::thread m_Thread;
};

class TlsClient : public testing::Test {
 protected:
  // With a minute for everything, no ping or timeout interferes unless a test passes shorter
  // times.
  EventReader Client(LinkTimes times = {.connectSeconds = 60, .pingEverySeconds = 60, .silenceSeconds = 60}) {
    return EventReader(MakeTlsClient(m_Identity.certificateFile, times));
  }

  // Connects, logs in without a name and joins the lobby. Returns the user name that the server
  // reported.
  static std::string Enter(EventReader& client, const std::string& host, int port) {
    EXPECT_TRUE(client.Connect(host, port));
    client->Login(server::kZone, "", "", ParamObject().PutInt("type", 2).PutString("imei", "phone"));
    std::string user = client.Next(Type::kLogin).user;
    client->JoinRoom("The Lobby", "", false);
    EXPECT_EQ(client.Next(Type::kJoinRoom).room.name, "The Lobby");
    return user;
  }

  // Why the connection was not made; empty if it was. A failure is also told on standard error, once, however often
  // the game polls afterwards.
  static std::string Failure(EventReader client, const std::string& host, int port) {
    testing::internal::CaptureStderr();
    client->Connect({.host = host, .port = port});
    const NetEvent event = client.Next(Type::kConnection);
    // Further polls must not repeat the message on standard error.
    for (int frame = 0; frame < 3; ++frame) client.IsQuiet();
    const std::string told = testing::internal::GetCapturedStderr();
    // A reason is present exactly when the connection failed.
    EXPECT_EQ(event.success, event.reason.empty());
    EXPECT_EQ(told, event.success
                        ? ""
                        : fmt::format("Cannot connect to the game server at {}:{}: {}\n", host, port, event.reason));
    return event.reason;
  }

  scratch::Folder m_Folder;
  // Declared after the folder, since the identity is stored in it.
  server::Identity m_Identity = server::LoadOrCreateIdentity(m_Folder.Path());
};

TEST_F(TlsClient, PlaysOnTheLocalServerUntilItVanishes) {
  auto host = std::make_unique<server::Host>(server::HostOptions{.dataDir = m_Folder.Path()});
  const int port = host->Port();
  EventReader client = Client();
  const std::string user = Enter(client, "localhost", port);

  // A TLS record carries at most 16,384 bytes, so this text needs at least 55 of them and the
  // client has to put the frame together again. The short message behind it must still come
  // second.
  const std::string longText(900'000, 'a');
  for (const std::string& text : {longText, "xin chào"s}) client->SendPublicMessage(text, {}, {"The Lobby"});
  EXPECT_TRUE(client.Next(Type::kPublicMessage).message == longText);
  EXPECT_EQ(client.Next(Type::kPublicMessage).sender, user);

  // The open connection must report its loss; afterwards nobody listens on the port, so a new dial
  // is refused.
  host.reset();
  client.Next(Type::kConnectionLost);
  EXPECT_EQ(Failure(Client(), "127.0.0.1", port), "the server refused the connection");
}

TEST_F(TlsClient, IsDroppedByTheLocalServerForASecondLoginOrAnOversizedFrame) {
  const server::Host host({.dataDir = m_Folder.Path()});
  EventReader first = Client();
  EventReader second = Client();
  Enter(first, "127.0.0.1", host.Port());
  // Both clients log in with the same parameters, and the server then drops the first.
  Enter(second, "127.0.0.1", host.Port());
  first.Next(Type::kConnectionLost);

  // The text alone uses up the limit, so the frame with its other fields exceeds it.
  second->SendPublicMessage(std::string(wire::kMaxMessageBytes, 'a'), {}, {"The Lobby"});
  second.Next(Type::kConnectionLost);
}

TEST_F(TlsClient, RefusesAnUntrustedCertificateOrAnotherName) {
  const server::Host host({.dataDir = m_Folder.Path()});
  // A second identity, in a folder of its own, gives a valid certificate that this server does not
  // present.
  const auto otherCertificate = server::LoadOrCreateIdentity(m_Folder / "other").certificateFile;
  const std::string kUntrusted = "the server's certificate is not trusted (self-signed certificate)";
  EXPECT_EQ(Failure(EventReader(MakeTlsClient(otherCertificate)), "localhost", host.Port()), kUntrusted);
  EXPECT_EQ(Failure(EventReader(MakeTlsClient({})), "localhost", host.Port()), kUntrusted);
  // The wording for a missing file is left open; only the presence of a reason is checked.
  EXPECT_NE(Failure(EventReader(MakeTlsClient(m_Folder / "missing.pem")), "localhost", host.Port()), "");

  // "127.1" reaches the same server under a name that its certificate does not hold.
  EXPECT_EQ(Failure(Client(), "127.1", host.Port()),
            "the server's certificate is for another name (hostname mismatch)");
  EXPECT_NE(Failure(Client(), "", host.Port()), "");
  // This address is also loopback, but the certificate does not list it. It is compared as an IP
  // address and not as a host name, hence the different reason.
  Peer elsewhere("127.0.0.2");
  elsewhere.Serve(m_Identity, "", false);
  EXPECT_EQ(Failure(Client(), "127.0.0.2", elsewhere.Port()),
            "the server's certificate is for another name (IP address mismatch)");
}

TEST_F(TlsClient, GivesUpOnAServerThatNeverShakesHands) {
  // The system completes the TCP connection without any accept, so the client is left waiting in
  // the handshake until its 0.1 seconds are over.
  const Peer mute;
  EXPECT_EQ(Failure(Client({.connectSeconds = 0.1}), "127.0.0.1", mute.Port()), "timed out");
}

TEST_F(TlsClient, PingsAreAnsweredByALiveServerAndExposeADeadOne) {
  const server::Host host({.dataDir = m_Folder.Path()});
  EventReader live = Client({.connectSeconds = 60, .pingEverySeconds = 0.01, .silenceSeconds = 60});
  ASSERT_TRUE(live.Connect("localhost", host.Port()));
  live.Next(Type::kPingPong);
  live.Next(Type::kPingPong);

  Peer silent;
  // Finishes the handshake and then never answers: about five pings go out in the 0.05 seconds of
  // silence allowed.
  silent.Serve(m_Identity, "", false);
  EventReader dead = Client({.connectSeconds = 60, .pingEverySeconds = 0.01, .silenceSeconds = 0.05});
  ASSERT_TRUE(dead.Connect("127.0.0.1", silent.Port()));
  EXPECT_EQ(dead.Next(Type::kConnectionLost).reason, "no answer");
}

TEST_F(TlsClient, BadFrameEndsTheConnectionAfterTheGoodOnes) {
  const std::string good = wire::EncodeFrame(wire::Extension{"user_info"});
  // The suffix on the literals keeps their zero bytes, which would otherwise end the string. The
  // first four bytes of a frame are its length: 0x00100001 is 1,048,577, and the next case
  // announces 2 bytes that form no message. The last case puts a good frame behind the bad one,
  // which must not be delivered.
  const struct {
    const char* name;
    std::string bytes;
    bool hangUp;
  } cases[] = {
      {"cut off", good.substr(0, good.size() - 1), true},
      {"too large", "\x00\x10\x00\x01"s, false},
      {"no message", "\0\0\0\2\xff\xff"s, false},
      {"a client's message", wire::EncodeFrame(wire::Ping{}) + good, false},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.name);
    Peer peer;
    peer.Serve(m_Identity, good + bad.bytes, bad.hangUp);
    EventReader client = Client();
    ASSERT_TRUE(client.Connect("127.0.0.1", peer.Port()));
    EXPECT_EQ(client.Next(Type::kExtensionResponse).cmd, "user_info");
    // Only the peer that hangs up in the middle of a frame gives another reason than "bad frame".
    EXPECT_EQ(client.Next(Type::kConnectionLost).reason == "bad frame", !bad.hangUp);
    EXPECT_TRUE(client.IsQuiet());
  }
}

TEST_F(TlsClient, LocalServersDownloadsShareItsCertificate) {
  const server::Host host({.dataDir = m_Folder.Path()});
  // The downloads come over https with the certificate that the game connection uses, so trusting
  // that one file is enough for both.
  const auto http = MakeCurlClient(host.CertificateFile());
  const auto version = http->Get({host.BaseUrl() + "/download/mivon_android_v1.xml"});
  // A path that is not among the downloads must give 404 and not a file.
  const auto key = http->Get({host.BaseUrl() + "/key.pem"});
  ASSERT_TRUE(scratch::Eventually([&] { return version->Done() && key->Done(); }));
  EXPECT_THAT(version->Body(), HasSubstr(" port_server=\"" + std::to_string(host.Port()) + "\""));
  EXPECT_THAT(key->Error(), HasSubstr("404"));
}

}  // namespace
}  // namespace zv
