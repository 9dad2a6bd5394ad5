// What the game client needs of a connection: a stream of bytes each way, and a clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// No call blocks. A transport is opened once.
class Transport {
 public:
  // What has happened since the last Poll, in this order.
  struct News {
    bool opened = false;
    std::string bytes;
    std::optional<std::string> closeReason;
  };

  virtual ~Transport() = default;

  virtual void Open(const std::string& host, int port) = 0;
  virtual void Send(std::string_view bytes) = 0;
  // What was sent before still goes out, as long as the transport lives.
  virtual void Close() = 0;
  virtual News Poll() = 0;

  // The clock by which time-outs and pings run, in seconds.
  virtual double Now() const = 0;
};

}  // namespace zv
