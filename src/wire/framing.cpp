/*
 * Puts a length header before a serialized message and, on the receiving side, collects bytes with
 * Feed until Next can cut out whole messages. Call Next until it returns nothing, then ask Failed
 * whether the stream is broken.
 */
#include "wire/framing.h"

#include <climits>
#include <utility>

#include "wire/codec.h"

namespace zv::wire {

std::string EncodeFrame(const Message& message) {
  const std::string body = Serialize(message);
  std::string frame;
  frame.reserve(kHeaderBytes + body.size());
  // A body of 258 bytes gets the header bytes 0, 0, 1, 2.
  for (size_t byte = kHeaderBytes; byte-- > 0;) frame += static_cast<char>(body.size() >> (byte * CHAR_BIT));
  frame += body;
  return frame;
}

void FrameDecoder::Feed(std::string_view bytes) {
  if (m_Failed) return;
  // Used bytes are dropped here and not in Next, so several messages cost one move.
  m_Buffer.erase(0, std::exchange(m_Consumed, 0));
  m_Buffer += bytes;
}

std::optional<Message> FrameDecoder::Next() {
  const std::string_view waiting = std::string_view(m_Buffer).substr(m_Consumed);
  if (m_Failed || waiting.size() < kHeaderBytes) return std::nullopt;

  size_t length = 0;
  for (const unsigned char byte : waiting.substr(0, kHeaderBytes)) length = (length << CHAR_BIT) | byte;
  // Judged from the header alone, so an oversized frame fails without waiting for its body.
  m_Failed = length > kMaxMessageBytes;
  if (m_Failed || waiting.size() < kHeaderBytes + length) return std::nullopt;

  m_Consumed += kHeaderBytes + length;
  std::optional<Message> message = Parse(waiting.substr(kHeaderBytes, length));
  m_Failed = !message;
  return message;
}

}  // namespace zv::wire
