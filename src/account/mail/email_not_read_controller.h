// The badge on the mail button, which counts the unread messages.
#pragma once

#include <utility>

#include "engine/widgets/label.h"

namespace zv {

class EmailNotReadController : public Component {
 public:
  explicit EmailNotReadController(Handle<Label> label) : numberNotRead(std::move(label)) {}

 private:
  void OnLateFrame() override;

  Handle<Label> numberNotRead;
};

void AddMailBadge(const Node& button, Vec2 at);

}  // namespace zv
