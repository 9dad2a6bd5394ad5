/*
 * Checks which links and mails a device accepts, that the desktop one hands a link to its opener
 * program unaltered, and where its identifier and data folder come from. The desktop tests work in
 * scratch folders and with scratch variables, which put the environment back when each scope ends.
 */
#include <gmock/gmock.h>

#include "platform/device/desktop_device.h"
#include "platform/device/virtual_device.h"
#include "platform/files/atomic_file.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

TEST(Device, OpensOnlyWebAddressesAndEncodedMail) {
  VirtualDevice device;
  // Refused here are other schemes, an option-like word, addresses with no host, a leading space,
  // a line break, and a mail address that did not come through OpenMail.
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "http:///etc",
                          " https://a.vn", "https://a.vn/\nb", "mailto:a@b.vn"}) {
    EXPECT_FALSE(device.OpenUrl(url)) << url;
  }
  EXPECT_FALSE(device.OpenMail("", "", ""));
  EXPECT_TRUE(device.OpenUrl("HTTP://a.vn/?x=1"));
  // The "?" and "=" in the address become %3F and %3D, so they cannot begin a header of their own;
  // likewise "&" in the body becomes %26.
  EXPECT_TRUE(device.OpenMail("a@b.vn?attach=x", "Hỗ trợ", "1&2\n"));
  EXPECT_THAT(device.opened,
              testing::ElementsAre("HTTP://a.vn/?x=1",
                                   "mailto:a@b.vn%3Fattach%3Dx?subject=H%E1%BB%97%20tr%E1%BB%A3&body=1%262%0A"));
}

TEST(DesktopDevice, LinkReachesTheOpenerAsOneUntouchedArgument) {
  const scratch::Folder folder;
  // Writes each argument followed by a bar, so a link split in two would show two bars.
  WriteFileAtomically(folder / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.log\"\n");
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  const scratch::Variable path("PATH", folder.Path().c_str());

  EXPECT_TRUE(MakeDesktopDevice({})->OpenUrl("https://a.vn/$(id);'x'&y"));
  // The opener may still be running when OpenUrl returns, hence the wait.
  EXPECT_TRUE(scratch::Eventually([&] { return ReadFile(folder / "xdg-open.log") == "https://a.vn/$(id);'x'&y|"; }));
}

TEST(DesktopDevice, UniqueIdBelongsToTheDataFolder) {
  const scratch::Folder folder;
  // Each call makes a new device, so an equal id must come from the folder.
  const auto idIn = [&](const char* name) { return MakeDesktopDevice({.dataDir = folder / name})->UniqueId(); };
  const std::string id = idIn("one");
  EXPECT_EQ(idIn("one"), id);
  EXPECT_NE(idIn("two"), id);

  WriteFileAtomically(folder / "one/device-id", "");
  EXPECT_THAT(idIn("one"), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(DesktopDevice, DataFolderFollowsXdg) {
  const scratch::Variable home("HOME", "/home/lan");
  for (const auto& [dataHome, expected] : {std::pair<const char*, const char*>{"/data", "/data/zevaro"},
                                           {"relative", "/home/lan/.local/share/zevaro"},
                                           {nullptr, "/home/lan/.local/share/zevaro"}}) {
    const scratch::Variable variable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(DefaultDataDir(), expected);
  }
}

}  // namespace
}  // namespace zv
