// The real program, in a real window, with a real mouse and keyboard, over real TLS.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <glm/vec3.hpp>
#include <optional>
#include <thread>

#include "engine/scene/stage.h"
#include "localserver/quiz/quiz_records.h"
#include "localserver/server.h"
#include "tools/desktop/virtual_display.h"
#include "tools/drive/data_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

using namespace std::chrono_literals;

// A board fades in or out in 0.2 s.
constexpr auto kLongerThanAFade = 500ms;

void Await(const std::string& what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
    std::this_thread::sleep_for(50ms);
  }
}

// Each step is rehearsed on a driven client, which says where the target is and what the screen must look like. The
// real window is clicked once it looks the same.
class RealWindow : public testing::Test {
 protected:
  // Away from the desktop's keyring.
  void SetUp() override { Launch({"DBUS_SESSION_BUS_ADDRESS=disabled:"}); }

  // Without the leak check, which the graphics driver does not pass.
  void Launch(std::vector<std::string> environment) {
    environment.insert(environment.begin(), {"env", "ASAN_OPTIONS=detect_leaks=0"});
    environment.insert(environment.end(), {OurProgram("zevaro"), "--data-dir", m_Folder.Path()});
    m_Game.emplace(environment);
  }

  // A program that the game needs beside it. It is ended after the game.
  void StartService(const std::vector<std::string>& command) { m_Services.emplace_back(command); }

  const std::filesystem::path& Folder() const { return m_Folder.Path(); }

  void Click(const std::string& target) {
    m_Rehearsal.WaitFor(target);
    m_Rehearsal.Wait(1);
    const Sight sight;
    const Vec2 point = sight.TapPoint(sight.Find(target)).value();
    const Image expected = m_Rehearsal.Capture();
    // A board that is fading out already looks gone, yet still takes the click: the window must have looked so for
    // longer than a fade lasts. A loaded machine draws the last steps of one late.
    std::optional<std::chrono::steady_clock::time_point> alike;
    Await(target, [&] {
      if (!Resembles(expected, sight.Bounds(sight.Find(target)))) {
        alike.reset();
        return false;
      }
      if (!alike) alike = std::chrono::steady_clock::now();
      return std::chrono::steady_clock::now() - *alike >= kLongerThanAFade;
    });
    m_Pointer = ToPixel(point);
    ClickAgain();
    m_Rehearsal.Tap(target);
  }

  void ClickAgain() const {
    Xdotool({"mousemove", std::to_string(m_Pointer.x), std::to_string(m_Pointer.y), "click", "1"});
  }

  void Fill(const std::string& field, const std::string& text) {
    Click(field);
    Xdotool({"sleep", "0.3", "type", text});
    m_Rehearsal.Type(text);
  }

  int AnswersOnServer() const {
    server::Server reader({.dataDir = m_Folder.Path() / "server"});
    return server::QuizRecords(reader.Db()).Get(reader.Accounts().FindByName("hocon99").value().id).soloAnswers;
  }

  static void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ASSERT_EQ(Process(arguments).Wait(), 0);
  }

  Driver m_Rehearsal = Driver::Local("login");

 private:
  static glm::ivec2 ToPixel(Vec2 units) { return units * Vec2{1, -1} + kDesignSize / 2.0F; }

  // Most of it, since the two clients are asked different questions.
  bool Resembles(const Image& expected, const Rect& area) const {
    constexpr int kAcross = 8;
    constexpr int kTolerance = 10;
    int alike = 0;
    for (int i = 0; i < kAcross * kAcross; ++i) {
      const glm::ivec2 at = ToPixel(area.min + area.Size() * (Vec2(i % kAcross, i / kAcross) + 0.5F) / float{kAcross});
      const Pixel want = expected.At(at.x, at.y);
      const glm::ivec3 seen =
          glm::ivec3(static_cast<int>(m_Display.PixelAt(at.x, at.y))) >> glm::ivec3(16, 8, 0) & 0xFF;
      const glm::ivec3 off = glm::abs(seen - glm::ivec3(want.r, want.g, want.b));
      alike += std::max({off.x, off.y, off.z}) <= kTolerance ? 1 : 0;
    }
    return alike > kAcross * kAcross * 3 / 4;
  }

  DataFolder m_Folder;
  VirtualDisplay m_Display;
  std::deque<Process> m_Services;
  std::optional<Process> m_Game;
  glm::ivec2 m_Pointer{0, 0};
};

// A session bus that starts no service, so that nothing of the desktop's is reached.
constexpr char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
)";

// Setting the engine fails until the daemon is up, and reports a failure of its own even when it succeeds.
constexpr char kChooseUnikey[] = R"sh(
for try in $(seq 100); do
  [ "$(ibus engine 2>/dev/null)" = Unikey ] && exit 0
  ibus engine Unikey >/dev/null 2>&1
  sleep 0.1
done
exit 1
)sh";

// A session bus of its own, with a Vietnamese input method on it in Telex mode, its default.
class RealWindowWithInputMethod : public RealWindow {
 protected:
  void SetUp() override {
    const std::filesystem::path bus = Folder() / "bus";
    std::ofstream(Folder() / "bus.conf") << fmt::format(kBusConfig, bus.string());
    StartService({"dbus-daemon", "--nofork", "--config-file=" + (Folder() / "bus.conf").string()});
    Await("the session bus", [&] { return std::filesystem::exists(bus); });

    // The input method finds its daemon through the address file that the daemon leaves in the home folder.
    const std::string home = (Folder() / "home").string();
    m_Session = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_CACHE_HOME=" + home + "/.cache",
                 "DBUS_SESSION_BUS_ADDRESS=unix:path=" + bus.string()};
    StartService(InSession({"ibus-daemon", "--panel=disable", "--emoji-extension=disable", "--config=disable"}));
    ASSERT_EQ(Process(InSession({"sh", "-c", kChooseUnikey})).Wait(), 0);

    std::vector<std::string> environment = m_Session;
    environment.insert(environment.end(), {"XMODIFIERS=@im=ibus", "SDL_IM_MODULE=ibus"});
    Launch(environment);
  }

  std::vector<std::string> InSession(std::vector<std::string> command) const {
    command.insert(command.begin(), m_Session.begin(), m_Session.end());
    command.insert(command.begin(), "env");
    return command;
  }

  // Reads the server's own records, which the game keeps in its data folder.
  bool HasAccount(std::string_view name, std::string_view password) const {
    server::Server reader({.dataDir = Folder() / "server"});
    const std::optional<server::Account> account = reader.Accounts().FindByName(name);
    return account && account->userName == name && reader.Accounts().CheckPassword(account->id, password);
  }

 private:
  std::vector<std::string> m_Session;
};

TEST_F(RealWindow, NewPlayerRegistersAndAnswersAQuizQuestion) {
  Click("open_register");
  Fill("new_user_name", "hocon99");
  Fill("new_password", "matkhau");
  Fill("new_password_again", "matkhau");
  Click("register");
  Fill("new_nick", "Ho Con");
  Click("change_nick");
  m_Rehearsal.WaitFor("WheelPanel");
  for (const char* target : {"close", "mivo_solo", "play", "ok"}) Click(target);
  EXPECT_EQ(AnswersOnServer(), 0);

  m_Rehearsal.Wait(12);
  Click("answer_A");
  Await("the server to record the answer", [this] {
    ClickAgain();
    return AnswersOnServer() > 0;
  });
}

// The input method holds each word until a key or a click ends it, and commits it after that key or click. Every field
// must get its own words, once, or the two passwords differ, and Enter must register at the first press.
TEST_F(RealWindowWithInputMethod, AWordStillComposingStaysInItsFieldOnTabClickAndEnter) {
  Click("open_register");
  Click("new_user_name");
  Xdotool({"sleep", "0.3", "type", "hocvien"});
  Xdotool({"key", "Tab", "sleep", "0.3", "type", "matkhau Vieejt"});
  Click("new_password_again");
  Xdotool({"sleep", "0.3", "type", "matkhau Vieejt"});
  Xdotool({"key", "Return"});
  Await("the account to be registered", [this] { return HasAccount("hocvien", "matkhau Việt"); });
}

// The input method commits a word of more than 31 bytes, which SDL hands over in pieces: all of them are the commit of
// the word kept where the click left.
TEST_F(RealWindowWithInputMethod, ALongWordKeptOnAClickGetsItsWholeCommit) {
  Click("open_register");
  Click("new_user_name");
  Xdotool({"sleep", "0.3", "type", "hocvien"});
  for (const char* field : {"new_password", "new_password_again"}) {
    Click(field);
    Xdotool({"sleep", "0.3", "type", "Vieejtnamvieejtnamvieejtnamvieejt"});
  }
  Xdotool({"key", "Return"});
  Await("the account to be registered", [this] { return HasAccount("hocvien", "Việtnamvieejtnamvieejtnamvieejt"); });
}

TEST(RealProgram, BadOptionAndMissingDisplayEndItWithTheirCodes) {
  const DataFolder folder;
  EXPECT_EQ(Process({OurProgram("zevaro"), "--size", "large"}).Wait(), 2);
  EXPECT_EQ(Process({"env", "-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none",
                     "ASAN_OPTIONS=detect_leaks=0", OurProgram("zevaro"), "--data-dir", folder.Path()})
                .Wait(),
            1);
}

}  // namespace
}  // namespace zv
