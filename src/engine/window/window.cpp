/*
 * Opens the window through SDL and runs the loop that joins it to the current stage. Each turn
 * empties the event queue into the stage's input, tells the stage its pixel size, follows the
 * focused field, then steps and draws. Positions from SDL pass through ToUnits on their way in,
 * and FollowFocus uses the same conversion backwards to tell SDL where text is typed. Window owns
 * the SDL window and renderer, and shuts SDL down when it goes.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/first_picture.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/input_field.h"

namespace zv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kSmallestWindow{480, 270};
// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestStep = 0.25;

// A constructor that throws never reaches the destructor, so SDL is shut down here. The message is
// a finished string by then, so SDL_Quit cannot disturb the error text in it.
[[noreturn]] void Fail(const std::string& what) {
  NoteFirstPicture();
  SDL_Quit();
  throw std::runtime_error(what);
}

// Each display system that SDL tries in vain complains on standard error.
bool StartVideoQuietly() {
  const int real = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Descriptor 2 points at the sink only while SDL starts; `real` keeps the old target so that it
  // can be put back, and both spare descriptors are closed afterwards.
  dup2(sink, STDERR_FILENO);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  dup2(real, STDERR_FILENO);
  close(sink);
  close(real);
  return started;
}

// Left to itself, SDL falls back on drivers that show nothing.
bool HasDisplay() {
  if (!StartVideoQuietly()) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named through the hint is accepted even if it shows nothing, so a run without a
  // screen can be asked for.
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Key ToKey(int keycode, bool control) {
  struct Binding {
    int keycode;
    Key key;
    bool needsControl = false;
  };
  constexpr Binding kBindings[] = {
      {SDLK_LEFT, Key::kLeft},
      {SDLK_RIGHT, Key::kRight},
      {SDLK_HOME, Key::kHome},
      {SDLK_END, Key::kEnd},
      {SDLK_DELETE, Key::kDelete},
      {SDLK_RETURN, Key::kEnter},
      {SDLK_BACKSPACE, Key::kBackspace},
      {SDLK_KP_ENTER, Key::kEnter},
      {SDLK_TAB, Key::kTab},
      {SDLK_ESCAPE, Key::kEscape},
      {SDLK_c, Key::kCopy, true},
      {SDLK_x, Key::kCut, true},
      {SDLK_a, Key::kSelectAll, true},
      {SDLK_v, Key::kPaste, true},
  };
  for (const Binding& binding : kBindings) {
    // C without control falls through to kOther; the letter itself arrives as SDL_TEXTINPUT. Keys
    // that need no control match with it too.
    if (binding.keycode == keycode && (control || !binding.needsControl)) return binding.key;
  }
  return Key::kOther;
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
  ExpectFirstPicture();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (!HasDisplay()) Fail("there is no display to open a window on");
  m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  if (!m_Window) {
    // When no OpenGL window can be had, a plain one leaves SDL free to pick another renderer.
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (m_Window) m_Sdl = SDL_CreateRenderer(m_Window, -1, 0);
  if (!m_Sdl) Fail(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(m_Window, kSmallestWindow.x, kSmallestWindow.y);
  SDL_StopTextInput();
  m_Renderer = std::make_unique<Renderer>(m_Sdl);
}

Window::~Window() {
  NoteFirstPicture();
  // The Renderer was built on m_Sdl, so it must go before the SDL renderer, and that before its
  // window.
  m_Renderer.reset();
  SDL_DestroyRenderer(m_Sdl);
  SDL_DestroyWindow(m_Window);
  SDL_Quit();
}

void Window::Run(const std::function<void(double)>& step) {
  constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
  Clock::time_point due = Clock::now();
  // Set one frame back, so that the first step gets about a sixtieth of a second and not nearly
  // zero.
  Clock::time_point last = due - kFrame;
  while (PumpEvents()) {
    const Clock::time_point now = Clock::now();
    step(std::min(std::chrono::duration<double>(now - std::exchange(last, now)).count(), kLongestStep));
    if (!(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED)) m_Renderer->DrawIfChanged();
    if (std::exchange(m_Opening, false)) NoteFirstPicture();
    // A frame that took 10 ms sleeps for the rest of its 16.7. One that took 40 moves the deadline
    // to now, so late frames are not made up in a burst.
    due = std::max(due + kFrame, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

bool Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
  Stage::Current().GetInput().FinishEvents();
  glm::ivec2 pixels{0, 0};
  SDL_GetRendererOutputSize(m_Sdl, &pixels.x, &pixels.y);
  // The size must be set before FollowFocus, whose ToUnits reads it from the stage.
  Stage::Current().SetPixelSize(pixels);
  FollowFocus();
  return !m_Closed;
}

// SDL turns the first finger on a touch screen into these mouse events.
void Window::Dispatch(const SDL_Event& event) {
  Input& input = Stage::Current().GetInput();
  switch (event.type) {
    case SDL_QUIT:
      m_Closed = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // After a device reset the textures are lost, so the cache is emptied before the redraw
      // below.
      m_Renderer->Textures().Clear();
      [[fallthrough]];
    case SDL_WINDOWEVENT:
      m_Renderer->Invalidate();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToUnits(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToUnits(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.Move(ToUnits(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(input.Finger(), event.wheel.preciseY);
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    case SDL_TEXTEDITING:
      input.Compose(event.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      input.Compose(event.editExt.text);
      // SDL hands over ownership of the extended text, unlike that of the two events above.
      SDL_free(event.editExt.text);
      break;
    case SDL_KEYDOWN:
      PressKey(event.key.keysym.sym, event.key.keysym.mod);
      break;
    default:
      break;
  }
}

void Window::PressKey(int keycode, unsigned modifiers) {
  const Key key = ToKey(keycode, (modifiers & KMOD_CTRL) != 0);
  Input& input = Stage::Current().GetInput();
  if (key == Key::kPaste) {
    // input.clipboard carries text both ways: filled from the system before a paste, and sent to
    // the system if another key leaves something in it. Clearing it afterwards keeps old text from
    // being sent again by the next key.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    input.clipboard = text.get();
  }
  input.PressKey(key, (modifiers & KMOD_SHIFT) != 0);
  if (key != Key::kPaste && !input.clipboard.empty()) SDL_SetClipboardText(input.clipboard.c_str());
  input.clipboard.clear();
}

Vec2 Window::ToUnits(int x, int y) const {
  const Stage& stage = Stage::Current();
  glm::ivec2 points{1, 1};
  SDL_GetWindowSize(m_Window, &points.x, &points.y);
  // SDL reports window points, the stage wants pixels. With 1600 pixels across 800 points, x = 100
  // becomes pixel 200.
  return stage.PixelToUnits(Vec2(x, y) * Vec2(stage.PixelSize()) / Vec2(points));
}

// The input method, or a phone's keyboard, is on only while a field has the focus, and is told where that is.
void Window::FollowFocus() {
  const Handle<InputField> field = Stage::Current().GetInput().Focused();
  // While the same field, or none, keeps the focus there is nothing to do. A move from one field
  // to another stops text input and starts it again with the new rectangle.
  if (std::exchange(m_Typing, field) == field) return;
  SDL_StopTextInput();
  if (!field) return;
  const Rect units = field.Owner().WorldTransform().Apply(field->Bounds());
  const Vec2 origin = ToUnits(0, 0);
  const Vec2 unitsPerPoint = ToUnits(1, 1) - origin;
  // Units grow upwards and points downwards, so the top left corner takes max.y, and the size
  // needs the absolute scale. At half a unit per point, a field 120 units wide is 240 points.
  const glm::ivec2 corner = (Vec2{units.min.x, units.max.y} - origin) / unitsPerPoint;
  const glm::ivec2 size = units.Size() / glm::abs(unitsPerPoint);
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

}  // namespace zv
