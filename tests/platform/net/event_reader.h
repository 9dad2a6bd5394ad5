// Waits for a game client's events one at a time.
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/net/game_client.h"
#include "tests/platform/scratch.h"

namespace zv {

// Queues the batches that the client hands over, so that a test can take events singly and in
// order. A missing or unexpected event throws, which fails the test at once.
class EventReader {
 public:
  explicit EventReader(std::unique_ptr<GameClient> client) : m_Client(std::move(client)) {}

  GameClient* operator->() { return m_Client.get(); }

  NetEvent Next() {
    // The check itself fetches new events. Throwing here keeps front() from being called on an
    // empty queue.
    if (!scratch::Eventually([this] { return !IsQuiet(); })) throw std::runtime_error("no event came");
    NetEvent event = std::move(m_Events.front());
    m_Events.pop_front();
    return event;
  }

  NetEvent Next(NetEvent::Type expected) {
    NetEvent event = Next();
    if (event.type != expected) {
      throw std::runtime_error("unexpected event " + std::to_string(static_cast<int>(event.type)) + " " + event.reason);
    }
    return event;
  }

  // Polls the client as a side effect. True means that nothing has arrived so far, not that
  // nothing will.
  bool IsQuiet() {
    for (NetEvent& event : m_Client->TakeEvents()) m_Events.push_back(std::move(event));
    return m_Events.empty();
  }

  bool Connect(const std::string& host = "localhost", int port = 0) {
    m_Client->Connect({.host = host, .port = port});
    // After a refused connection the second event is not waited for.
    return Next(NetEvent::Type::kConnection).success && Next(NetEvent::Type::kCryptoInit).success;
  }

 private:
  std::unique_ptr<GameClient> m_Client;
  std::deque<NetEvent> m_Events;
};

}  // namespace zv
