// The rules for links, which hold on every device.
#pragma once

#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace zv {

class LinkingDevice : public Device {
 public:
  bool OpenUrl(std::string_view url) final;
  bool OpenMail(std::string_view address, std::string_view subject, std::string_view body) final;

 private:
  // Hands over a link that has passed the rules.
  virtual bool Open(const std::string& link) = 0;
};

}  // namespace zv
