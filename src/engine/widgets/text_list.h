// A scrolling list of paragraphs that follows the newest one, as a chat does.
#pragma once

#include <string_view>

#include "engine/draw/picture.h"
#include "engine/text/text_style.h"
#include "engine/widgets/scroll_view.h"

namespace zv {

// It adds a child and a scroll view to its node.
class TextList : public Component {
 public:
  // What a paragraph is written on.
  struct Bubble {
    Picture picture;
    Color ground;
    Color text;
    bool onRight = false;
  };

  TextList(Vec2 size, const TextStyle& style) : m_Size(size), m_Style(style) {}

  // The oldest paragraphs go when there are many.
  void Add(std::string_view paragraph, const Bubble& bubble);
  void Clear();
  int Count() const { return m_View->Content().ChildCount(); }

 private:
  void OnCreate() override;

  Vec2 m_Size;
  TextStyle m_Style;
  Handle<ScrollView> m_View;
};

}  // namespace zv
