/*
 * Builds a board with a column of tabs beside a page area, and switches pages by game id.
 * AddRuleBoard makes a hidden node for each entry of RulePages and records it with its tab.
 * ShowPage, called by a tab or by ShowRule, activates the matching node, whose LazyPage lays out
 * the sections through AddSection.
 */
#include "account/lobby/rule_game_controller.h"

#include <fmt/core.h>

#include "account/lobby/rule_pages.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr Vec2 kBoardSize{1080, 600};
constexpr Vec2 kTabSize{220, 64};
constexpr float kTabStep = 86;
constexpr Vec2 kPageAt{124, -12};
constexpr Vec2 kPageSize{772, 504};
constexpr float kMargin = 26;
constexpr Vec2 kCardSize{50, 70};

// Lays the section out downwards from `top`, and returns where the next one starts.
float AddSection(const Node& content, const RuleSection& section, float top) {
  constexpr float kLeftEdge = kMargin - kPageSize.x / 2;
  const auto addText = [&](std::string_view text, const TextStyle& style) {
    // The top-left pivot makes `top` the upper edge of the text, so subtracting the printed height
    // gives its lower edge.
    const TextStyle wrapped = style.Pivoted(kTopLeft).Wrap(kPageSize.x - 2 * kMargin);
    top -= ui::Text(content, "text", {kLeftEdge, top}, text, wrapped)->PrintedSize().y + 6;
  };
  addText(section.heading, ui::kHeading.Sized(24).Colored(ui::kGold));
  addText(section.text, ui::kBody.Sized(20).Weighted(Weight::kRegular));
  if (section.cards.empty()) return top - 14;

  // x is the centre of a card: the first is at -335 and the next at -282. A gap draws nothing and
  // moves x on by 22.
  for (float x = kLeftEdge + kCardSize.x / 2; const int card : section.cards) {
    if (card != kCardGap)
      ui::Image(content, "card", {x, top - kCardSize.y / 2}, fmt::format("cards/{}", card), kCardSize);
    x += card == kCardGap ? 22 : kCardSize.x + 3;
  }
  return top - kCardSize.y - 20;
}

// Laying text out is slow, so a page is written when it is first shown.
class LazyPage : public Component {
 public:
  explicit LazyPage(const RulePage& page) : m_Page(page) {}

 private:
  void OnEnable() override {
    // The page is enabled at each showing; a child means that it has been written already.
    if (Owner().ChildCount() > 0) return;
    const Node content = Owner().AddChild("content");
    float top = kPageSize.y / 2 - kMargin;
    for (const RuleSection& section : m_Page.sections) top = AddSection(content, section, top);
    Owner().Add<ScrollView>(kPageSize - Vec2{0, 8}, content)->SetPadding(kMargin - 4);
  }

  // A reference is enough, because RulePages keeps its pages in a static vector.
  const RulePage& m_Page;
};

}  // namespace

void RuleGameController::ShowRule() const { ShowPage(Config.__GAME_ID__); }

void RuleGameController::ShowPage(int gameId) const {
  for (const Page& page : pages) {
    page.node.SetActive(page.gameId == gameId);
    ui::SetTone(page.tab, page.gameId == gameId ? ui::Tone::kJade : ui::Tone::kSlate);
  }
  // An id without a page leaves every tab slate and every page hidden, so the placeholder fills
  // the area.
  noPage.SetActive(std::ranges::count(pages, gameId, &Page::gameId) == 0);
}

Handle<RuleGameController> AddRuleBoard(const Node& lobby) {
  const Node board = ui::ModalBoard(lobby, "rules_board", kBoardSize, "LUẬT CHƠI");
  ui::CloseButton(board);
  ui::Decal(board, "ui/well", kPageSize, kPageAt);
  Handle<RuleGameController> rules = board.Add<RuleGameController>();
  rules->noPage = board.AddChild("no_page", kPageAt);
  ui::Decal(rules->noPage, "ui/drum", {380, 380})->SetColor(ui::kGold.WithAlpha(0.1F));
  ui::Decal(rules->noPage, "icon/book", {110, 110}, {0, 40});
  ui::Caption(rules->noPage, "Chọn một trò chơi để xem luật", ui::kBody.Sized(26), {0, -56});

  // Six tabs run from y = 203 down to -227, centred on the page area; another page needs a new
  // starting offset to stay centred.
  for (float y = kPageAt.y + 2.5F * kTabStep; const RulePage& page : RulePages()) {
    const auto show = [rules, gameId = page.gameId] {
      PlayClick();
      rules->ShowPage(gameId);
    };
    const Node tab =
        ui::PillButton(board, fmt::format("tab_{}", page.name), {-398, y}, kTabSize, page.title, ui::Tone::kSlate, show)
            .Owner();
    // The node is made inactive before LazyPage is added, so that building the board lays out no
    // rule text.
    const Node node = board.AddChild(page.name, kPageAt).SetActive(false);
    node.Add<LazyPage>(page);
    rules->pages.push_back({page.gameId, tab, node});
    y -= kTabStep;
  }
  return rules;
}

}  // namespace zv
