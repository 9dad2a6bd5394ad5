// Cuts a stream of bytes into messages: each frame is a 4-byte big-endian length and that many bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wire/message.h"

namespace zv::wire {

inline constexpr size_t kHeaderBytes = 4;
inline constexpr size_t kMaxMessageBytes = 1 << 20;

std::string EncodeFrame(const Message& message);

class FrameDecoder {
 public:
  // The bytes may end anywhere, also in the middle of a frame.
  void Feed(std::string_view bytes);
  // The next whole message, if there is one.
  std::optional<Message> Next();
  // Next met a bad frame. Nothing after it can be trusted, so the connection must be closed.
  bool Failed() const { return m_Failed; }

 private:
  std::string m_Buffer;
  size_t m_Consumed = 0;
  bool m_Failed = false;
};

}  // namespace zv::wire
