// The real program, in a real window, with a real mouse and keyboard, over real TLS.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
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
  void Click(const std::string& target) {
    m_Rehearsal.WaitFor(target);
    m_Rehearsal.Wait(1);
    const Sight sight;
    const Vec2 point = sight.TapPoint(sight.Find(target)).value();
    const Image expected = m_Rehearsal.Capture();
    Await(target, [&] { return Resembles(expected, sight.Bounds(sight.Find(target))); });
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

  Driver m_Rehearsal = Driver::Local("login");

 private:
  static glm::ivec2 ToPixel(Vec2 units) { return units * Vec2{1, -1} + kDesignSize / 2.0F; }

  static void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ASSERT_EQ(Process(arguments).Wait(), 0);
  }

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
  // Away from the desktop's keyring, and without the leak check, which the graphics driver does not pass.
  Process m_Game{{"env", "DBUS_SESSION_BUS_ADDRESS=disabled:", "ASAN_OPTIONS=detect_leaks=0", OurProgram("zevaro"),
                  "--data-dir", m_Folder.Path()}};
  glm::ivec2 m_Pointer{0, 0};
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
