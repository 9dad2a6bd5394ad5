/*
 * Starts the game with prepared web answers, saved data or a resource server, and checks what
 * start-up leaves in Config, in the preferences and on screen. The helpers build the version file
 * and serve it through a client that answers at once, so the results can be read as soon as the
 * Driver exists. Each new Driver starts from default settings unless it is given a data folder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "platform/http/instant_client.h"
#include "platform/platform.h"
#include "tools/drive/data_folder.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

Driver StartWith(const std::string& versionFile, const std::string& country = R"({"country": "VN"})") {
  return Driver::Scripted("login", {.adjustPlatform = [&](Platform& platform) {
                            // The inner lambda copies both texts, because the client lives on in
                            // the returned Driver after the parameters are gone.
                            platform.http = MakeInstantClient(
                                [=](const std::string& url) { return url.ends_with(".xml") ? versionFile : country; });
                          }});
}

std::string VersionFile(std::string_view urlIp, std::string_view port) {
  return fmt::format(
      R"(<Config url_ip="{}" link_fanpage="f" link_share_ios="i" link_share_android="a" host_server="moved"
                                port_server="{}" http_port_server="2" https_port_server="3" pass_update="1"/>)",
      urlIp, port);
}

// Fields are taken in order, so a bad port leaves the new host in place, keeps port 9933 and
// leaves the config marked as not loaded. 65536 is one more than the largest port. A file that is
// not well formed, or has another root element, changes no address yet still counts as loaded.
TEST(StartUp, VersionFileIsReadUpToItsFirstFault) {
  const std::tuple<std::string, std::string_view, int, bool> cases[] = {
      {VersionFile("", "7000"), "moved", 7000, true},
      {VersionFile("", "x"), "moved", 9933, false},
      {VersionFile("", "65536"), "moved", 9933, false},
      {VersionFile("", "7000") + "<open>", "localhost", 9933, true},
      {"<Other/>", "localhost", 9933, true},
  };
  for (const auto& [file, host, port, done] : cases) {
    SCOPED_TRACE(file);
    const Driver game = StartWith(file);
    EXPECT_EQ(Config.__HOST_SERVER__, host);
    EXPECT_EQ(Config.__PORT_SERVER__, port);
    EXPECT_EQ(Config.__LOAD_CONFIG_DONE__, done);
  }
}

// The client would answer a plain http address too, so the empty result there shows that the
// lookup was not accepted. The word "no" in place of an address skips the lookup and counts as
// Vietnam, without storing a country.
TEST(StartUp, CountryIsLookedUpOverHttpsOnly) {
  const std::tuple<std::string_view, std::string, bool, std::string_view> cases[] = {
      {"https://ip.example", R"({"country": "VN"})", true, "vn"},
      {"https://ip.example", R"({"country": "US"})", false, "us"},
      {"https://ip.example", "<html>", false, ""},
      {"http://ip.example", R"({"country": "VN"})", false, ""},
      {"no", "", true, ""},
  };
  for (const auto& [url, reply, inVietnam, stored] : cases) {
    const Driver game = StartWith(VersionFile(url, "1"), reply);
    EXPECT_EQ(Config.__IS_IP_VN__, inVietnam) << url << reply;
    EXPECT_EQ(Prefs().GetString("countryCode"), stored);
  }
}

TEST(StartUp, SettingsAndDeviceIdSurviveARestart) {
  const DataFolder folder;
  std::string deviceId;
  {
    const Driver game = Driver::Scripted("login", {.dataDir = folder.Path()});
    EXPECT_EQ(Config.__MUSIC__ + Config.__SOUND__ + Config.__VIBRATION__, 3);
    deviceId = Config.__MAC_ADDRESS__;
    Prefs().SetInt("music", 0);
  }
  const Driver game = Driver::Scripted("login", {.dataDir = folder.Path()});
  EXPECT_EQ(Config.__MUSIC__, 0);
  EXPECT_EQ(Config.__MAC_ADDRESS__, deviceId);
  EXPECT_THAT(deviceId, testing::StartsWith("Android_"));
}

// Sounds gives what was played since the last call, so the two checks place the change of music
// between 11 and 11.2 s.
TEST(StartUp, JingleGreetsAndTheLobbyMusicFollows) {
  Driver game({.scripted = true});
  game.Wait(11);
  EXPECT_THAT(game.Sounds(), testing::ElementsAre("mivo_bg_loading"));
  game.Wait(0.2);
  EXPECT_THAT(game.Sounds(), testing::ElementsAre("mivo_bg_lobby"));
}

// The three runs share a folder and their order matters: without a server or a copy the boot scene
// stays, the second run fetches the pack, and the third manages without a server.
TEST(StartUp, BootSceneNeedsThePackOnceAndThenUsesItsCopy) {
  const DataFolder folder;
  const auto reachesLogin = [&](bool withServer) {
    Driver game({.scripted = !withServer, .boot = true, .dataDir = folder.Path()});
    game.Wait(1);
    // Exactly one of the two scenes may be on screen.
    EXPECT_NE(game.Sees("Login"), game.Sees("BootScene"));
    return game.Sees("Login");
  };
  EXPECT_FALSE(reachesLogin(false));
  EXPECT_TRUE(reachesLogin(true));
  EXPECT_TRUE(reachesLogin(false));
}

}  // namespace
}  // namespace zv
