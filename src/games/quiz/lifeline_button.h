// A lifeline's button: its price face, its used face, and the cover that lies over it while gold is short.
#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/label.h"
#include "games/quiz/question.h"

namespace zv {

class LifelineButton {
 public:
  LifelineButton() = default;
  // Adds it, hidden and named `id`.
  LifelineButton(const Node& parent, std::string_view id, Vec2 at, std::string_view caption = {});

  const Node& Root() const { return m_Root; }
  void Bind(const std::function<void()>& onUse, std::function<void()> onCover) const;

  void Show(const Lifeline& lifeline) const;
  void ShowUsed() const { Show({}); }
  void Hide() const { m_Root.SetActive(false); }

 private:
  Node m_Root;
  Node m_PriceFace;
  Node m_UsedFace;
  Node m_Cover;
  Handle<Label> m_Price;
};

}  // namespace zv
