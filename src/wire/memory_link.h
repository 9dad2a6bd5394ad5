// A connection without a socket: two streams of bytes between a client and a server that share one thread.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zv {

class MemoryLink {
 public:
  void SendToServer(std::string_view bytes) {
    if (!m_Closed) m_ToServer += bytes;
  }
  void SendToClient(std::string_view bytes) {
    if (!m_Closed) m_ToClient += bytes;
  }

  // Everything sent since the last call. What was sent before Close still arrives.
  std::string ReceiveAtServer() { return std::exchange(m_ToServer, {}); }
  std::string ReceiveAtClient() { return std::exchange(m_ToClient, {}); }

  // Either end may close the link, and closes it for both.
  void Close() { m_Closed = true; }
  bool IsClosed() const { return m_Closed; }

 private:
  std::string m_ToServer;
  std::string m_ToClient;
  bool m_Closed = false;
};

}  // namespace zv
