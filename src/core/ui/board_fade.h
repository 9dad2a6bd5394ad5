// Boards open and close by fading. A closed board stays active at alpha 0, and fades never cancel each other.
#pragma once

#include <utility>
#include <vector>

#include "engine/motion/tween.h"

namespace zv {

inline constexpr float kFadeSeconds = 0.2F;

Tween FadeBoard(const Node& board, bool open, bool playSound = false);

// Sits on a board's close button, which it binds; the board is the button's parent.
class BoardButtonController : public Component {
 public:
  void EnableBoard(bool enable, bool playSound) const { FadeBoard(Owner().Parent(), enable, playSound); }
  void EnableBoardCurrent(bool enable, bool playSound) const { FadeBoard(Owner(), enable, playSound); }
  void CloseButtonOnClick() const { EnableBoard(false, true); }
  void CloseCurrentBoard() const { EnableBoardCurrent(false, true); }

 private:
  void OnCreate() override;
};

// Fades a given board; closing it by its button also hides some other nodes.
class SetEnableBoard : public Component {
 public:
  explicit SetEnableBoard(Node faded, std::vector<Node> hiddenOnClose = {})
      : board(std::move(faded)), listObjClose(std::move(hiddenOnClose)) {}

  void ChangeBoardState(bool enable, bool playSound) const { FadeBoard(board, enable, playSound); }
  void CloseBoardOnClick() const;

  Node board;
  std::vector<Node> listObjClose;
};

// Fades its own node or another, always with a click.
class ButtonOpenClose : public Component {
 public:
  static void OpenBoard(const Node& go) { FadeBoard(go, true, true); }
  static void CloseBoard(const Node& go) { FadeBoard(go, false, true); }
  void OpenThisBoard() const { OpenBoard(Owner()); }
  void CloseThisBoard() const { CloseBoard(Owner()); }
};

// Sits on a close button, which it binds; it silently fades the button's parent, if that is a sprite or a panel.
class CloseButtonOpacity : public Component {
 public:
  void CloseBoard() const;

 private:
  void OnCreate() override;
};

}  // namespace zv
