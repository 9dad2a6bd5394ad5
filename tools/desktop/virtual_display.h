// An X display with no screen and no GPU. While it lasts, it is the display of this process and of its children.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "tools/desktop/process.h"

namespace zv {

// It has the design size, so that a window of that size covers it and a pixel is a unit.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  // 0xRRGGBB, from the top left. It is black where no window has drawn.
  uint32_t PixelAt(int x, int y) const;

 private:
  struct Connection;

  std::optional<Process> m_Server;
  std::unique_ptr<Connection> m_Connection;
};

}  // namespace zv
