/*
 * Runs the curl client against real servers on loopback, and the instant client against a function
 * that stands in for the network. Each Site registers its routes, takes a free port and serves
 * from its own thread, while the test polls the returned downloads until they are done. The cases
 * cover redirects, limits, certificates and who may end a transfer.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>

#include "platform/http/curl_client.h"
#include "platform/http/instant_client.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

using scratch::Eventually;
using testing::HasSubstr;

// A real server on loopback: https with a certificate of its own, or plain http.
class Site {
 public:
  // The certificate is made first, because the https server loads it when constructed. Routes are
  // in place before the thread starts to listen.
  explicit Site(std::string scheme) {
    if (scheme == "https") {
      const std::string command =
          "cd '" + m_folder.Path().string() +
          "' && openssl req -x509 -newkey ed25519 -nodes -keyout key.pem -out cert.pem -subj /CN=site"
          " -addext subjectAltName=IP:127.0.0.1 2>/dev/null";
      EXPECT_EQ(std::system(command.c_str()), 0);
      m_server = std::make_unique<httplib::SSLServer>(Certificate().c_str(), (m_folder / "key.pem").c_str());
    }
    // The text has 8 characters but 9 bytes in UTF-8, since "à" takes two; a limit of 9 therefore
    // lets it pass and 8 does not.
    m_server->Get("/hello", [](const auto&, auto& reply) { reply.set_content("xin chào", "text/plain"); });
    m_server->Get("/go", [](const auto& request, auto& reply) { reply.set_redirect(request.get_param_value("to")); });
    m_server->Get("/loop", [](const auto&, auto& reply) { reply.set_redirect("/loop"); });
    m_server->Get("/half", [](const auto&, auto& reply) {
      // Promises two bytes and sends one, which holds progress at 1/2 until the client goes away.
      reply.set_content_provider(2, "text/plain", [](size_t sent, size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return sent == 0 ? sink.write("x", 1) : sink.is_writable();
      });
    });
    m_server->Get("/endless", [this](const auto&, auto& reply) {
      const auto drip = [this](size_t, httplib::DataSink& sink) {
        dripping = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return sink.write("x", 1);
      };
      // The last callback runs when the response is over, so the flag tells a test whether the
      // server is still sending.
      reply.set_chunked_content_provider("text/plain", drip, [this](bool) { dripping = false; });
    });
    // Binding comes before the thread starts, so the port in m_base is already known to the test.
    m_base = scheme + "://127.0.0.1:" + std::to_string(m_server->bind_to_any_port("127.0.0.1"));
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    EXPECT_TRUE(Eventually([&] { return m_server->is_running(); }));
  }
  // Stopping makes listen_after_bind return. The thread is declared last and so is joined first,
  // while the server and its folder still exist.
  ~Site() { m_server->stop(); }

  std::string operator/(const std::string& path) const { return m_base + '/' + path; }
  std::filesystem::path Certificate() const { return m_folder / "cert.pem"; }

  std::atomic<bool> dripping = false;

 private:
  const scratch::Folder m_folder;
  std::unique_ptr<httplib::Server> m_server = std::make_unique<httplib::Server>();
  std::string m_base;
  std::jthread m_thread;
};

// Returns the download even if the wait ran out; the failed expectation then names its address.
std::shared_ptr<Download> Fetch(HttpClient& client, const HttpRequest& request) {
  auto download = client.Get(request);
  EXPECT_TRUE(Eventually([&] { return download->Done(); })) << request.url;
  return download;
}

TEST(CurlClient, FollowsRedirectsAndKeepsLoopbackFromTheProxy) {
  // Nothing useful answers on port 1 and the exception names another host, so the https fetch
  // succeeds only if loopback bypasses the proxy.
  const scratch::Variable proxy("https_proxy", "http://127.0.0.1:1"), exceptions("no_proxy", "a.vn");
  const Site plain("http"), secure("https");
  const auto client = MakeCurlClient(secure.Certificate());
  const auto download = Fetch(*client, {.url = plain / "go?to=" + secure / "hello", .maxBytes = 9});
  EXPECT_EQ(download->Error(), "");
  EXPECT_EQ(download->Body(), "xin chào");
  EXPECT_EQ(download->FinalUrl(), secure / "hello");
}

TEST(CurlClient, FailsWithAReasonAndNoBody) {
  const Site plain("http"), secure("https"), stranger("https");
  const auto client = MakeCurlClient(secure.Certificate());
  // The name reaches the same machine, but the certificate holds only the address 127.0.0.1.
  std::string wrongName = secure / "hello";
  wrongName.replace(wrongName.find("127.0.0.1"), 9, "localhost");
  // The reasons are fragments of the error text. Both redirect cases start from an allowed
  // address, so the rule has to hold for the target as well.
  const std::pair<HttpRequest, const char*> cases[]{
      {{.url = "file:///etc/passwd"}, "not an http"},
      {{.url = plain / "hello", .httpsOnly = true}, "not an https"},
      {{.url = plain / "go?to=file:///etc/passwd"}, "protocol"},
      {{.url = secure / "go?to=" + plain / "hello", .httpsOnly = true}, "protocol"},
      {{.url = plain / "loop"}, "redirects"},
      {{.url = plain / "absent"}, "404"},
      {{.url = plain / "hello", .maxBytes = 8}, "too large"},
      {{.url = plain / "endless", .maxBytes = 8}, "too large"},
      {{.url = plain / "endless", .timeoutSeconds = 1}, "Timeout"},
      {{.url = stranger / "hello"}, "certificate"},
      {{.url = wrongName}, "certificate"},
      {{.url = "http://127.0.0.1:1/"}, "connect"},
  };
  for (const auto& [request, reason] : cases) {
    const auto download = Fetch(*client, request);
    EXPECT_THAT(download->Error(), HasSubstr(reason)) << request.url;
    EXPECT_EQ(download->Body(), "") << request.url;
  }
  // The same server fails for a client that was not given its certificate.
  EXPECT_THAT(Fetch(*MakeCurlClient({}), {.url = secure / "hello"})->Error(), HasSubstr("certificate"));
}

TEST(CurlClient, SlowDownloadHoldsUpNothingAndEndsWithItsOwnerOrTheClient) {
  const Site site("http");
  auto client = MakeCurlClient({});
  const auto half = client->Get({.url = site / "half", .timeoutSeconds = 600});
  auto dropped = client->Get({.url = site / "endless", .timeoutSeconds = 600});
  // Both transfers are under way before the third starts, which must finish without waiting for
  // them.
  EXPECT_TRUE(Eventually([&] { return half->Progress() == 0.5f && site.dripping; }));
  EXPECT_EQ(Fetch(*client, {.url = site / "hello"})->Body(), "xin chào");

  // This was the last handle on the download, so letting go of it must end the transfer at the
  // server too.
  dropped.reset();
  EXPECT_TRUE(Eventually([&] { return !site.dripping; }));
  EXPECT_FALSE(half->Done());
  // The remaining download outlives its client and must report an error instead of staying
  // unfinished.
  client.reset();
  EXPECT_THAT(half->Error(), HasSubstr("stopped"));
}

TEST(InstantClient, KeepsTheRealClientsRules) {
  const auto client = MakeInstantClient([](const std::string& url) {
    return url.ends_with("hello") ? std::optional<std::string>("chào") : std::nullopt;
  });
  EXPECT_EQ(client->Get({.url = "http://a.vn/hello"})->Body(), "chào");
  // The function would answer the first three, so their errors come from the client's own rules;
  // "chào" is 5 bytes against a limit of 4. The last has no answer at all.
  for (const HttpRequest& request : {HttpRequest{.url = "file:///hello"},
                                     {.url = "http://a.vn/hello", .httpsOnly = true},
                                     {.url = "http://a.vn/hello", .maxBytes = 4},
                                     {.url = "http://a.vn/absent"}}) {
    EXPECT_NE(client->Get(request)->Error(), "") << request.url;
  }
}

}  // namespace
}  // namespace zv
