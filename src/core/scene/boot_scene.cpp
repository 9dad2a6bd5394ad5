/*
 * Loads the data pack behind a progress text and hands over to the main scene. OnStart forms the
 * address and starts Load, which polls the request once a frame, checks the finished pack, stores
 * it in Config and replaces the boot node. Without a pack that names the main scene, Load ends
 * before the handover.
 */
#include "core/scene/boot_scene.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/config/config.h"
#include "core/scene/templates.h"
#include "core/ui/pieces.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kPackVersion = 1;
// From here on the rest is unpacking, which reports no progress.
constexpr float kDownloaded = 0.9F;
constexpr std::string_view kMainScene = "SceneMain";

bool NamesMainScene(const AssetPack& pack) {
  const std::string entry = pack.Read(fmt::format("Assets/ResourcesMain/{}.json", kMainScene)).value_or("");
  // With exceptions turned off, text that does not parse gives a discarded value. It is not an
  // object, so a broken entry is refused without a throw.
  const auto scene = nlohmann::json::parse(entry, nullptr, false);
  return scene.is_object() && scene.contains("template") && scene["template"] == kMainScene;
}

}  // namespace

void LoadAssetBundles::OnStart() {
  data_url = Config.deployment.downloadHost + "/download/AssetBundles/Android/fish_data";
  txtLoading->SetText("ProcessLoadAsset from " + data_url);
  Owner().Start(Load());
}

Sequence LoadAssetBundles::Load() {
  Config.myLoadedAssetbundle = nullptr;
  const std::shared_ptr<PackRequest> request = Platform::Current().packs->LoadOrDownload(data_url, kPackVersion);
  while (!request->Poll()) {
    if (request->Progress() < kDownloaded) {
      // The cast cuts off the fraction: 0.457 shows as 45%. From 0.9 on, the last text stays.
      txtLoading->SetText(fmt::format("Đang tải dữ liệu...{}%", static_cast<int>(request->Progress() * 100)));
    }
    co_await NextFrame();
  }
  if (!request->Pack() || !NamesMainScene(*request->Pack())) co_return;

  Config.myLoadedAssetbundle = request->Pack();
  Config.Log("_____________Loading AssetBundle Successfully", false);
  // The new node is a sibling of this one, so the main scene does not hang on the node destroyed
  // next.
  Owner().Parent().AddChild("main").Add<AddSceneMain>();
  Owner().Destroy();
}

void AddSceneMain::OnStart() { Instantiate(kMainScene, Owner()); }

void BuildBootScene(const Node& root) {
  ui::Screen(root, ui::kBackgroundDepth);
  ui::Image(root, "logo", {0, 60}, "ui/logo");
  root.Add<LoadAssetBundles>(ui::Text(root, "txtLoading", {0, -200}, "", ui::kBody.Fit(1200)));
}

}  // namespace zv
