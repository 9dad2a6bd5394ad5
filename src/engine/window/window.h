// The real window: it feeds the stage its input and its time, and shows what the stage draws.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/renderer.h"

struct SDL_Window;
union SDL_Event;

namespace zv {

class InputField;

class Window {
 public:
  // Throws std::runtime_error, with one clear line, when there is no display.
  Window(const std::string& title, glm::ivec2 size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Steps the stage sixty times a second, through `step`, until the window is closed.
  void Run(const std::function<void(double seconds)>& step);

  // Hands the waiting events to the stage. False once the window has been closed.
  bool PumpEvents();
  Renderer& GetRenderer() { return *m_Renderer; }
  SDL_Renderer* Sdl() const { return m_Sdl; }

 private:
  void Dispatch(const SDL_Event& event);
  void PressKey(int keycode, unsigned modifiers);
  Vec2 ToUnits(int x, int y) const;
  void FollowFocus();

  SDL_Window* m_Window = nullptr;
  SDL_Renderer* m_Sdl = nullptr;
  std::unique_ptr<Renderer> m_Renderer;
  Handle<InputField> m_Typing;
  bool m_Closed = false;
  bool m_Opening = true;  // until the first frame
};

}  // namespace zv
