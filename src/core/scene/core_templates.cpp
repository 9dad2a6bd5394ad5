/*
 * Registers the builders of the core scenes, dialogs and effects under the names by which
 * Instantiate and CreatePanel ask for them. RegisterCoreTemplates must run before the first such
 * request, and renaming an entry means changing its callers too.
 */
#include "core/effects/coin_effect.h"
#include "core/effects/money_effect.h"
#include "core/scene/boot_scene.h"
#include "core/scene/scene_main.h"
#include "core/ui/dialogs.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"

namespace zv {
namespace {

void BuildMainScene(const Node& root) {
  root.AddChild("UIRoot").AddChild("UIPanel");
  root.Add<SceneMain>();
}

}  // namespace

void RegisterCoreTemplates() {
  Templates& templates = Templates::Instance();
  templates.Add("BootScene", BuildBootScene);
  // AddSceneMain asks for this name, and the boot scene accepts only a pack that gives the same
  // one.
  templates.Add("SceneMain", BuildMainScene);
  templates.Add("Background", BuildLoadingScreen);
  templates.Add("Progress_bar", BuildProgressBar);
  templates.Add("LoadingMask", BuildLoadingMask);
  templates.Add("DialogToast", BuildToast);
  templates.Add("PopupConfirmPanel", BuildConfirmPopup);
  templates.Add("DisconnectDialog", BuildDisconnectDialog);
  templates.Add("CoinEffect", BuildCoinEffect);
  templates.Add("MoneyEffect", BuildMoneyEffect);
  templates.Add("MoneyEffectLose", BuildMoneyEffectLose);
}

}  // namespace zv
