/*
 * Starts an Xvfb server, learns its display number through a pipe, points the environment at it
 * and then connects. That order matters, for XOpenDisplay(nullptr) reads DISPLAY.
 */
#include "tools/desktop/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace zv {

struct VirtualDisplay::Connection {
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

// The server picks a free number, and writes it to the pipe when it is ready.
VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  m_Server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                            "1280x720x24", "-nolisten", "tcp", "-noreset"});
  // The server has its own copy of this end. With ours closed, the read below ends if the server
  // dies without writing, instead of waiting forever.
  close(ends[1]);
  std::string name = ":";
  // "99" and a newline give ":99".
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);

  setenv("DISPLAY", name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  m_Connection = std::make_unique<Connection>();
  if (!m_Connection->display) throw std::runtime_error("Xvfb did not start");
}

// Members go in reverse order, so the connection closes before its server is ended.
VirtualDisplay::~VirtualDisplay() = default;

uint32_t VirtualDisplay::PixelAt(int x, int y) const {
  Display* display = m_Connection->display.get();
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  const auto pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

}  // namespace zv
