// Downloading from inside a timed sequence.
#pragma once

#include <memory>

#include "engine/motion/sequence.h"
#include "platform/http/http_client.h"
#include "platform/platform.h"

namespace zv {

// The version file and the country reply are a few hundred bytes.
inline constexpr size_t kMaxTextBytes = size_t{64} << 10;

inline std::shared_ptr<Download> StartDownload(const HttpRequest& request) {
  return Platform::Current().http->Get(request);
}

inline Wait Finished(const std::shared_ptr<Download>& download) {
  return Until([download] { return download->Done(); });
}

}  // namespace zv
