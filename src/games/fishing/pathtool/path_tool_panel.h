// The path tool's screen: the canvas, and a board with one tab for the file and one for the trials.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ui/pieces.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "games/fishing/pathtool/path_creator.h"
#include "games/fishing/pathtool/test_instance_fish.h"

namespace zv {

// It builds itself on its node. The core's and the sea's templates must be registered.
class PathToolPanel : public Component {
 public:
  explicit PathToolPanel(SaveLoad files) : m_Files(std::move(files)) {}

  DrawPathManager& Tool() const { return *m_Tool; }

 private:
  static constexpr int kTabs = 2;

  void OnCreate() override;
  void OnFrame(float delta) override;

  void BuildCanvas();
  void BuildFileTab(const Node& page);
  void BuildTrialTab(const Node& page);
  void ShowTab(int tab) const;

  // Takes the fields, does the work, and shows the fields again with `done`, or with what went wrong.
  ui::Action Operation(std::string done, std::function<void()> work) const;
  void ReadFields() const;
  void ShowFields() const;
  void Say(std::string_view text, Color color) const;

  void Preview() const;
  void Swim() const;
  void ToggleMarkers() const;
  void RestartSwimmer() const;

  SaveLoad m_Files;
  Handle<DrawPathManager> m_Tool;
  Handle<PathCreator> m_Swimmer;
  Handle<TestInstanceFish> m_Spawner;

  Node m_TabButtons[kTabs];
  Node m_Pages[kTabs];
  Node m_TypeButtons[2];  // by PathType
  Handle<InputField> m_Id, m_Note, m_Delay, m_Speed, m_SwimSpeed;
  Handle<Label> m_Status, m_SavedIds, m_SwimTime, m_FishCount;
};

}  // namespace zv
