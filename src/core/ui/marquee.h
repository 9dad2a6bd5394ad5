// Labels that slide to and fro when their text is wider than their clipping panel.
#pragma once

#include <string_view>

#include "engine/text/text_style.h"
#include "engine/widgets/label.h"

namespace zv {

// The node carries the clipping panel, and its child 0 the label.
class Marquee : public Component {
 public:
  Handle<Label> GetLabel() const { return Owner().Child(0).Get<Label>(); }

 protected:
  // Stops the label, and says by how many whole units it is too wide.
  int Stop() const;
  void Slide(int overflow, float delay) const;
};

// For text that starts at the left edge. It runs once by itself.
class LabalLeftRunInScroll : public Marquee {
 public:
  void RunLabel();

 private:
  void OnCreate() override;

  float m_HomeX = 0;
};

// For text that is centred while it fits.
class LabalRunCenterScroll : public Marquee {
 public:
  void RunLabel();
};

class NickNameRunScroll : public LabalRunCenterScroll {
 public:
  void SetNickName(std::string_view nickName);
};

// Adds a clipping strip whose child 0 is an empty label, placed by the style's pivot.
Node AddMarqueeStrip(const Node& parent, std::string_view name, Vec2 at, float width, const TextStyle& style);

template <class Kind>
Handle<Kind> AddMarquee(const Node& parent, std::string_view name, Vec2 at, float width, const TextStyle& style) {
  return AddMarqueeStrip(parent, name, at, width, style).Add<Kind>();
}

}  // namespace zv
