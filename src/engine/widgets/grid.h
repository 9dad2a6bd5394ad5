// Keeps the children of its node in rows and columns, in their order.
#pragma once

#include <algorithm>

#include "engine/scene/node.h"

namespace zv {

struct GridLayout {
  Vec2 cell{0, 0};  // from one child to the next: rightwards and downwards
  int columns = 1;  // 0: all in one row
  // Otherwise the first child sits on the node. When centred, every row is centred on it.
  bool centred = false;
  bool skipInactive = false;
};

class Grid : public Component {
 public:
  explicit Grid(const GridLayout& layout) : m_Layout(layout) {}

  // It does this by itself at the end of each frame.
  void Reposition() const {
    const auto takesCell = [&](int i) { return !m_Layout.skipInactive || Owner().Child(i).Active(); };
    int count = 0;
    for (int i = 0; i < Owner().ChildCount(); ++i) count += takesCell(i) ? 1 : 0;
    const int columns = m_Layout.columns > 0 ? m_Layout.columns : count;
    for (int i = 0, cell = 0; i < Owner().ChildCount(); ++i) {
      if (!takesCell(i)) continue;
      const int row = cell / columns;
      const int inRow = std::min(columns, count - row * columns);
      const float shift = m_Layout.centred ? static_cast<float>(inRow - 1) / 2 : 0;
      Owner().Child(i).SetPosition(Vec2(static_cast<float>(cell % columns) - shift, -row) * m_Layout.cell);
      ++cell;
    }
  }

 private:
  void OnLateFrame() override { Reposition(); }

  GridLayout m_Layout;
};

}  // namespace zv
