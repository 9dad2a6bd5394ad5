// Plays the real client, with its real templates and hit testing, with no display and on a virtual clock.
//
// A target is a path of names and child indexes from a panel ("GamePlayPanel/0/6/1"), else the name of the topmost
// visible node so named, else a visible label's text. A step that cannot be done throws DriverError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class Renderer;
class VirtualDevice;
struct Platform;
namespace server {
class Server;
}

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SentCommand {
  std::string cmd;
  std::string room;  // empty: the zone
  ParamObject params;
};

struct DriverOptions {
  // The script is the server: connecting, logging in, joining rooms and the mini-games' openers succeed by
  // themselves, and nothing else is answered.
  bool scripted = false;
  uint64_t seed = 1;
  glm::ivec2 size = kDesignSize;
  bool boot = false;
  // Empty: a fresh folder that goes with the driver. Give the same one twice to play a restart.
  std::filesystem::path dataDir;
  // A last word on the platform, before the client starts on it.
  std::function<void(Platform&)> adjustPlatform;
};

// There is one at a time.
class Driver {
 public:
  explicit Driver(const DriverOptions& options = {});
  Driver(Driver&&) noexcept;
  ~Driver();

  // A client that has that screen open, and has forgotten what it sent and played on the way there.
  static Driver Scripted(std::string_view screen, DriverOptions options = {});
  static Driver Local(std::string_view screen, const DriverOptions& options = {});

  // Steps.
  void Open(std::string_view screen);
  // Frames run until the reply has been offered to the screens once.
  void Reply(std::string_view name, ParamObject params);
  // The same, with the parameters as JSON.
  void Reply(std::string_view name, std::string_view json = "{}");
  void Frame(double seconds = 1.0 / 60);
  void Wait(double seconds, int fps = 60);
  // Throws if the condition has not come true after that long.
  void WaitUntil(const std::function<bool()>& condition, double mostSeconds = 60);
  void WaitFor(std::string_view target, double mostSeconds = 60);
  // A real press and release on an uncovered point of the target, then one frame.
  void Tap(std::string_view target);
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // Into the focused field.
  void Type(std::string_view text, bool submit = false);
  // Taps a field and replaces its text.
  void Fill(std::string_view field, std::string_view text);
  void Drop();
  Image Capture();
  void Shot(const std::filesystem::path& file);

  // What is there now.
  Node Find(std::string_view target) const;  // hidden nodes too; empty when there is none
  bool Sees(std::string_view target) const;
  bool CanTap(std::string_view target) const;
  std::string Text(std::string_view target) const;
  std::string SpriteName(std::string_view target) const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> Queue() const;
  bool Mask() const;
  int State() const;

  // What has happened since the last time of asking.
  std::vector<SentCommand> Sent();
  std::vector<std::string> SentNames();
  std::vector<std::string> Joined();
  std::vector<std::string> Sounds();
  std::vector<std::string> Rejected();

  bool IsScripted() const;
  server::Server& LocalServer() const;  // not when scripted
  VirtualDevice& GetDevice() const;
  Renderer& GetRenderer();

 private:
  struct Parts;

  std::unique_ptr<Parts> m_Parts;
};

}  // namespace zv
