// The device services of a Linux desktop.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/device.h"

namespace zv {

struct DeviceOptions {
  std::filesystem::path dataDir;  // keeps the unique id, which is random and says nothing about the machine
  std::string packageId;
  bool serverIsLocal = false;  // then the device is online without any network
};

std::unique_ptr<Device> MakeDesktopDevice(DeviceOptions options);

// "zevaro" in the user's XDG data folder.
std::filesystem::path DefaultDataDir();

}  // namespace zv
