#include "engine/widgets/text_list.h"

namespace zv {
namespace {

constexpr int kMaxParagraphs = 50;
constexpr float kMargin = 6;
constexpr float kGap = 3;

}  // namespace

void TextList::OnCreate() {
  m_View = Owner().Add<ScrollView>(m_Size, Owner().AddChild("lines", {kMargin - m_Size.x / 2, m_Size.y / 2 - kMargin}));
}

void TextList::Add(std::string_view paragraph) {
  const Node& lines = m_View->Content();
  lines.AddChild("line").Add<Label>(paragraph, m_Style.Pivoted(kTopLeft).Wrap(m_Size.x - 2 * kMargin));
  if (lines.ChildCount() > kMaxParagraphs) lines.Child(0).Destroy();
  float top = 0;
  for (const Node& line : lines.Children()) {
    line.SetY(top);
    top -= line.Get<Label>()->PrintedSize().y + kGap;
  }
  m_View->ScrollToEnd();
}

void TextList::Clear() {
  m_View->Content().DestroyChildren();
  m_View->ScrollToStart();
}

}  // namespace zv
