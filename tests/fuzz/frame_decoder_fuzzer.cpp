// Feeds the frame decoder arbitrary bytes. It must not crash, must not care where the stream is cut, and whatever it
// accepts must survive being encoded and decoded again.

#include <cstdint>
#include <cstdlib>

#include "wire/framing.h"

namespace {

using namespace zv::wire;

// The accepted messages, encoded again. Bytes are compared rather than values because a NaN equals nothing.
std::string Reencode(std::string_view stream, size_t piece) {
  FrameDecoder decoder;
  std::string accepted;
  for (size_t at = 0; at < stream.size(); at += piece) {
    decoder.Feed(stream.substr(at, piece));
    while (const std::optional<Message> message = decoder.Next()) accepted += EncodeFrame(*message);
  }
  return accepted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kSmallPiece = 3;
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  const std::string accepted = Reencode(stream, size);
  if (Reencode(stream, kSmallPiece) != accepted || Reencode(accepted, accepted.size()) != accepted) std::abort();
  return 0;
}
