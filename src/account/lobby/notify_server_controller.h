// The ticker above every screen: it runs the server's notices from right to left, one at a time.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"

namespace zv {

class NotifyServerController : public Component {
 public:
  NotifyServerController(Handle<Panel> clip, Handle<Label> label)
      : m_Clip(std::move(clip)), m_Label(std::move(label)) {}

  // Empty until the ticker's panel has been created.
  static Handle<NotifyServerController> Instance() { return s_Instance; }

  // `step` is how many times the notice crosses; it does so at least once.
  void addNotify(std::string message, int step) { mListNotify.push_back({std::move(message), step}); }
  void ShowNotifyServer(std::string_view message, int step);

 private:
  struct Notice {
    std::string message;
    int step = 1;
  };

  void OnCreate() override { s_Instance = Handle(this); }
  void OnFrame(float delta) override;
  void RunPass();
  void OnPassFinished();

  static inline Handle<NotifyServerController> s_Instance;

  Handle<Panel> m_Clip;
  Handle<Label> m_Label;
  std::deque<Notice> mListNotify;
  bool notifyEnable = false;
  int mCountStep = 0;
};

void BuildNotifyServerPanel(const Node& root);

}  // namespace zv
