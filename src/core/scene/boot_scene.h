// The boot scene: it fetches the data pack, and then gives way to the main scene that the pack names.
#pragma once

#include <string>
#include <utility>

#include "engine/widgets/label.h"

namespace zv {

class LoadAssetBundles : public Component {
 public:
  explicit LoadAssetBundles(Handle<Label> label) : txtLoading(std::move(label)) {}

  std::string data_url;
  Handle<Label> txtLoading;

 private:
  void OnStart() override;
  Sequence Load();
};

// Creates the pack's main scene as its child. The pack holds data only: it names a template of this client.
class AddSceneMain : public Component {
  void OnStart() override;
};

void BuildBootScene(const Node& root);

}  // namespace zv
