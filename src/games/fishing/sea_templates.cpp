// The pooled objects of the sea: fish, bullets and nets, each a single sprite.

#include <fmt/core.h>

#include "core/effects/fish_object_pool.h"
#include "core/scene/templates.h"
#include "core/ui/pieces.h"
#include "games/fishing/bullet.h"
#include "games/fishing/fishing_templates.h"
#include "games/fishing/luoi_fish.h"

namespace zv {
namespace {

// A fish's depth is its type, so the large swim over the small.
constexpr int kBulletDepth = kFishTypes;
constexpr int kNetDepth = kBulletDepth + 1;

constexpr int kStrokeFrames = 8;
constexpr float kSmallStrokeRate = 16;
constexpr float kBossStrokeRate = 8;
// The share of its picture that a fish's body fills.
constexpr Vec2 kBody{0.86F, 0.66F};
constexpr float kLargestBubble = 260;

void BuildFish(const Node& root, FishType type) {
  std::vector<Picture> frames;
  for (int i = 0; i < kStrokeFrames; ++i) frames.emplace_back(fmt::format("fishing/fish/{}_{}", type, i));
  const Vec2 size = frames.front().Size();
  root.Add<Sprite>(frames.front())->SetDepth(type);
  const float rate = std::lerp(kSmallStrokeRate, kBossStrokeRate, static_cast<float>(type) / kFishTypes);
  root.Add<FrameAnimation>(std::move(frames), rate);
  root.Add<TriggerCollider>(std::string(kFishTag), size * kBody);

  const Node lockPoint = root.AddChild("locktarget", {size.x / 8, 0});
  const Vec2 bubbleSize(std::min(std::max(size.x, size.y) * 1.1F, kLargestBubble));
  const Node bubble = ui::Image(root, "bubble", {0, 0}, "fishing/bubble", bubbleSize).Owner().SetActive(false);
  root.Add<FishNode>(lockPoint, bubble);
}

void BuildBullet(const Node& root, BulletType type) {
  // The picture's trail lies behind the point that hits.
  root.Add<Sprite>(fmt::format("fishing/bullet/{}", type))->SetPivot({0.5F, 0.75F}).SetDepth(kBulletDepth);
  root.Add<Bullet>();
}

void BuildNet(const Node& root) {
  const Handle<Sprite> sprite = root.Add<Sprite>();
  sprite->SetDepth(kNetDepth);
  root.Add<LuoiFish>(sprite);
}

}  // namespace

void RegisterSeaTemplates() {
  Templates& templates = Templates::Instance();
  for (FishType type = 0; type < kFishTypes; ++type) {
    templates.Add(fmt::format("Fish{}", type + 1), [type](const Node& root) { BuildFish(root, type); });
  }
  for (BulletType type = 0; type < kBulletTypes; ++type) {
    templates.Add(fmt::format("bullet_{}", type + 1), [type](const Node& root) { BuildBullet(root, type); });
  }
  templates.Add("luoi", BuildNet);
}

}  // namespace zv
