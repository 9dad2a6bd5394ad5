// A device for driven runs: its state is whatever the driver sets, and links are only recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/linking_device.h"

namespace zv {

class VirtualDevice : public LinkingDevice {
 public:
  std::string UniqueId() override { return uniqueId; }
  std::string PackageId() const override { return packageId; }
  bool IsOnline() const override { return online; }
  int64_t UnixMillis() const override { return unixMillis; }
  void KeepScreenAwake() override { screenAwake = true; }

  std::string uniqueId = "virtual-device";
  std::string packageId = "vn.zevaro.game";
  bool online = true;
  int64_t unixMillis = 1'767'268'800'000;  // noon UTC on 1 January 2026
  bool screenAwake = false;
  std::vector<std::string> opened;

 private:
  bool Open(const std::string& link) override {
    opened.push_back(link);
    return true;
  }
};

}  // namespace zv
