// What must hold on every screen, whatever its game.

#include <gmock/gmock.h>

#include <set>

#include "app/opener.h"
#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "core/scene/scene_object_manager.h"
#include "core/scene/templates.h"
#include "engine/draw/renderer.h"
#include "engine/text/font.h"
#include "engine/widgets/label.h"
#include "localserver/server.h"
#include "tools/drive/monkey.h"

namespace zv {
namespace {

// Makes every hidden board and row show, so that drawing decodes its pictures too.
void RevealAndCheckGlyphs(const Node& node) {
  node.SetActive(true).SetAlpha(1);
  for (const auto& component : node.Components()) {
    const auto* label = dynamic_cast<const Label*>(component.get());
    if (!label) continue;
    for (const StyledLetter& styled : label->Layout().letters) {
      EXPECT_TRUE(styled.letter == U'\n' || HasGlyph(styled.letter)) << label->Text();
    }
  }
  for (const Node& child : node.Children()) RevealAndCheckGlyphs(child);
}

// A picture that was not baked throws when it is named.
TEST(Templates, EveryOneHasItsPicturesAndGlyphs) {
  Driver game = Driver::Scripted("login", {.size = {320, 180}});
  for (const Templates::Entry& entry : Templates::Instance().All()) {
    // There can be only one of each, and the running client's is looked at below.
    if (entry.name == "SceneMain" || entry.name == "NotifyServerPanel") continue;
    SCOPED_TRACE(entry.name);
    const Node panel = Instantiate(entry.name, PanelRoot());
    RevealAndCheckGlyphs(panel);
    game.Capture();
    panel.Destroy();
  }
  RevealAndCheckGlyphs(Stage::Current().Root());
}

class EveryScreen : public testing::TestWithParam<std::string> {};

void PlayAtRandom(Driver& game, Random& random, int actions) {
  const int state = game.State();
  for (int i = 0; i < actions && game.State() == state; ++i) {
    ActAtRandom(game, random);
    game.Wait(random.Float(0, 2), 20);
  }
}

TEST_P(EveryScreen, DroppedConnectionLeadsBackToALobbyWithTheServersBalance) {
  Random random(1);
  Driver game = Driver::Local("lobby");
  for (const int actions : {0, 3, 10, 25, 40}) {
    game.Open(GetParam());
    PlayAtRandom(game, random, actions);
    game.Drop();
    game.Wait(random.Float(0, 5), 20);
    game.Tap("reconnect");
    game.WaitFor("Login", 1);
    // A service's own screen does not depend on the connection.
    if (game.Sees("TrialSheet")) game.Tap("trial_cancel");
    game.Tap("quick_login");
    game.Wait(1);

    ASSERT_EQ(game.State(), static_cast<int>(GameState::__LOBBY__));
    EXPECT_FALSE(game.Mask());
    EXPECT_EQ(Config.__MONEY__, game.LocalServer().Accounts().FindByName(Config.__USER_NAME__)->money);
    EXPECT_THAT(game.Rejected(), testing::IsEmpty());
  }
}

int TexturesAfterAFrame(Renderer& renderer) {
  renderer.Invalidate();
  renderer.DrawIfChanged();
  return renderer.Textures().Count();
}

void ListPaths(const Node& node, const std::string& path, std::multiset<std::string>& paths) {
  paths.insert(path);
  for (const Node& child : node.Children()) ListPaths(child, path + "/" + child.Name(), paths);
}

std::multiset<std::string> NodesBeyond(const std::multiset<std::string>& known = {}) {
  std::multiset<std::string> all;
  std::multiset<std::string> beyond;
  ListPaths(Stage::Current().Root(), "", all);
  std::ranges::set_difference(all, known, std::inserter(beyond, beyond.end()));
  return beyond;
}

// The same lobby each time: a new one, under the ad banner and the menu, which stay once shown. Whatever was fading,
// flying or cached has run out.
void ReturnToTheLobby(Driver& game) {
  if (game.Sees("TrialSheet")) game.Tap("trial_cancel");
  for (const char* way : {"solo", "lobby", "minigames"}) game.Open(way);
  game.Wait(40, 10);
}

TEST(Endurance, TwoHoursRoundAllScreensLeaveNothingBehind) {
  constexpr double kTwoHours = 7200;
  // A picture that shows at two sizes has one texture or two, depending on which size came first.
  constexpr int kSpareTextures = 4;
  Random random(1);
  Driver game = Driver::Local("lobby", {.size = {320, 180}});
  ReturnToTheLobby(game);
  const Stage::Census level = Stage::Current().Count();
  const std::multiset<std::string> nodes = NodesBeyond();
  while (Stage::Current().Time() < kTwoHours) {
    for (const std::string& screen : ScreenNames()) {
      SCOPED_TRACE(screen);
      game.Open(screen);
      PlayAtRandom(game, random, 30);
      game.Capture();
      ReturnToTheLobby(game);

      const Stage::Census now = Stage::Current().Count();
      ASSERT_EQ(std::tie(now.nodes, now.tweens, now.sequences), std::tie(level.nodes, level.tweens, level.sequences))
          << testing::PrintToString(NodesBeyond(nodes));
      const int held = TexturesAfterAFrame(game.GetRenderer());
      game.GetRenderer().Textures().Clear();
      ASSERT_LE(held, TexturesAfterAFrame(game.GetRenderer()) + kSpareTextures);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(ScreenNames()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zv
