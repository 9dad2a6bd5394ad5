// What the client asks of the device it runs on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

class Device {
 public:
  virtual ~Device() = default;

  virtual std::string UniqueId() = 0;
  virtual std::string PackageId() const = 0;
  virtual bool IsOnline() const = 0;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual int64_t UnixMillis() const = 0;
  virtual void KeepScreenAwake() = 0;

  // Shows a web page. Anything but an http or https address is refused.
  virtual bool OpenUrl(std::string_view url) = 0;
  // Starts a mail through a percent-encoded mailto link.
  virtual bool OpenMail(std::string_view address, std::string_view subject, std::string_view body) = 0;
};

}  // namespace zv
