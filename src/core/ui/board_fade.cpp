#include "core/ui/board_fade.h"

#include "core/audio/audio_manager.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"

namespace zv {
namespace {

constexpr float kFaintest = 1.0F / 255;

}  // namespace

Tween FadeBoard(const Node& board, bool open, bool playSound) {
  if (playSound) PlayClick();
  // At alpha 0 a board takes no touch, and one that is opening must not let any through to what it covers.
  if (open && board) board.SetAlpha(std::max(board.Alpha(), kFaintest));
  return TweenAlpha(board, open ? 1 : 0, kFadeSeconds);
}

void BoardButtonController::OnCreate() {
  if (const auto button = Owner().Get<Button>()) button->SetOnClick([this] { CloseButtonOnClick(); });
}

void SetEnableBoard::CloseBoardOnClick() const {
  ChangeBoardState(false, true);
  for (const Node& node : listObjClose) node.SetActive(false);
}

void CloseButtonOpacity::OnCreate() {
  if (const auto button = Owner().Get<Button>()) button->SetOnClick([this] { CloseBoard(); });
}

void CloseButtonOpacity::CloseBoard() const {
  const Node board = Owner().Parent();
  if (board.Get<Sprite>() || board.Get<Panel>()) FadeBoard(board, false);
}

}  // namespace zv
