// Questions that hold the screen until they are answered: the confirm popup and the lost-connection dialog.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "core/scene/create_instance.h"
#include "engine/widgets/label.h"

namespace zv {

class PopupConfirmController : public Component {
 public:
  PopupConfirmController(Handle<Label> content, Handle<Label> title)
      : txtContent(std::move(content)), txtTitle(std::move(title)) {}

  // An empty text leaves the template's.
  void SetContent(std::function<void()> callBack, std::string_view content, std::string_view title);
  void OkBtOnClick();
  void CancelBtOnClick();

 private:
  Handle<Label> txtContent;
  Handle<Label> txtTitle;
  std::function<void()> okCallback;
};

inline constexpr std::string_view kLeaveRoomQuestion = "Bạn có chắc chắn muốn rời khỏi phòng chơi?";

// Opens a confirm popup; its buttons are named "ok" and "cancel".
void Confirm(std::string_view question, std::function<void()> onOk);

class DisconnectDialogController : public CreateInstance<DisconnectDialogController> {
 public:
  void Init();
  static void gotoLogin();
  void Destroy() const { m_GameObject.Destroy(); }
};

void BuildConfirmPopup(const Node& root);
void BuildDisconnectDialog(const Node& root);

}  // namespace zv
