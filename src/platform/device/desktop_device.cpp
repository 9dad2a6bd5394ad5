/*
 * Answers the client's questions about the device from the Linux system: its network interfaces,
 * its clock, and SDL for the screen saver and for opening links. The unique id is random, made
 * when no good one is on file, then held in memory and kept in the data folder. Links reach Open
 * only through the checks of the base class.
 */
#include "platform/device/desktop_device.h"

#include <SDL_misc.h>
#include <SDL_video.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "platform/device/linking_device.h"
#include "platform/files/atomic_file.h"

namespace zv {
namespace {

constexpr size_t kIdDigits = 32;

// Each draw adds eight digits, so four draws make exactly 32. Without the zero padding a small
// number would add fewer, and the loop could overshoot the length that IsId demands.
std::string RandomId() {
  std::random_device entropy;
  std::string id;
  while (id.size() < kIdDigits) id += fmt::format("{:08x}", entropy());
  return id;
}

// The match is exact: an id followed by a line break has 33 characters and is refused, and
// UniqueId then replaces it.
bool IsId(std::string_view text) {
  return text.size() == kIdDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool LeadsOutside(const ifaddrs& interface) {
  // Three flags are masked but only two may be set, so a loopback interface fails by its own bit.
  const bool running = (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  // An interface may be listed with no address, or with one that is not an IP address; neither
  // counts as a network.
  const sockaddr* address = interface.ifa_addr;
  return running && address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // when in doubt, let the connection find out
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) found = LeadsOutside(*each);
  freeifaddrs(interfaces);
  return found;
}

std::filesystem::path HomeDir() {
  // An empty HOME counts as unset. The user database comes next, and the current folder last.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

class DesktopDevice final : public LinkingDevice {
 public:
  explicit DesktopDevice(DeviceOptions options) : m_options(std::move(options)) {}

  std::string UniqueId() override {
    const std::filesystem::path file = m_options.dataDir / "device-id";
    if (m_id.empty()) m_id = ReadFile(file).value_or("");
    // A file that could not be read leaves an empty text, so a first run and a damaged file both
    // end here. If the new id cannot be written it still holds for as long as this object lives.
    if (!IsId(m_id)) {
      m_id = RandomId();
      // This happens before the very first picture, which must not wait for the disk.
      if (!WriteFileAtomically(file, m_id, DiskFlush::kLater)) fmt::print(stderr, "Cannot write {}\n", file.string());
    }
    return m_id;
  }

  std::string PackageId() const override { return m_options.packageId; }
  bool IsOnline() const override { return m_options.serverIsLocal || HasNetwork(); }

  int64_t UnixMillis() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }

  void KeepScreenAwake() override { SDL_DisableScreenSaver(); }

 private:
  bool Open(const std::string& link) override { return SDL_OpenURL(link.c_str()) == 0; }

  DeviceOptions m_options;
  std::string m_id;
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice(DeviceOptions options) {
  return std::make_unique<DesktopDevice>(std::move(options));
}

std::filesystem::path DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const bool usable = dataHome && *dataHome == '/';  // XDG says to ignore a relative path
  // With XDG_DATA_HOME at "/data" this gives "/data/zevaro"; with "data", or nothing, and HOME at
  // "/home/player" it gives "/home/player/.local/share/zevaro".
  return (usable ? std::filesystem::path(dataHome) : HomeDir() / ".local/share") / "zevaro";
}

}  // namespace zv
