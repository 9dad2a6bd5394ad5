/*
 * Runs the framed client over an in-memory link in place of a network connection. Open fetches the
 * link from a function, and Poll reports it as opened once, then passes on its bytes and its
 * closing.
 */
#include "platform/net/memory_client.h"

#include <utility>

#include "platform/net/framed_client.h"

namespace zv {
namespace {

class MemoryTransport final : public Transport {
 public:
  explicit MemoryTransport(std::function<std::shared_ptr<MemoryLink>()> dial) : m_Dial(std::move(dial)) {}
  ~MemoryTransport() override { Close(); }

  void Open(const std::string& /*host*/, int /*port*/) override { m_Link = m_Dial(); }
  // Needs no test for a link: FramedClient sends only once connected, which takes a Poll that
  // found one.
  void Send(std::string_view bytes) override { m_Link->SendToServer(bytes); }

  void Close() override {
    if (m_Link) m_Link->Close();
  }

  News Poll() override {
    // A null link from m_Dial counts as a refused connection.
    if (!m_Link) return {.closeReason = "refused"};
    // The exchange yields false the first time only, so `opened` is true in just one poll. Bytes
    // are fetched before the closing is checked, so both can arrive in the same news.
    News news{.opened = !std::exchange(m_Announced, true), .bytes = m_Link->ReceiveAtClient()};
    if (m_Link->IsClosed()) news.closeReason = "closed by the server";
    return news;
  }

  // This link cannot die unnoticed, so its clock stands still: no time-out and no ping ever falls due.
  double Now() const override { return 0; }

 private:
  std::function<std::shared_ptr<MemoryLink>()> m_Dial;
  std::shared_ptr<MemoryLink> m_Link;
  bool m_Announced = false;
};

}  // namespace

std::unique_ptr<GameClient> MakeMemoryClient(std::function<std::shared_ptr<MemoryLink>()> dial) {
  return MakeFramedClient(std::make_unique<MemoryTransport>(std::move(dial)));
}

}  // namespace zv
