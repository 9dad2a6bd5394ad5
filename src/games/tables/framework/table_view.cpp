/*
 * Builds the node tree of a table's panel and records the parts that change in a TableView.
 * BuildGamePlayPanel puts that view in a component on the root, passes it through the builders by
 * reference, and ViewOf later hands it out, so the panel has to be built before it is asked for.
 * Buttons, timers, the chat box and banners are created hidden, and the game code shows them when
 * they are needed. The order in which nodes are added fixes their child index, and inactive
 * placeholders hold positions among them.
 */
#include "games/tables/framework/table_view.h"

#include "core/ui/pieces.h"
#include "engine/widgets/screen_fit.h"
#include "games/tables/framework/seat_view.h"
#include "games/tables/framework/table_boards.h"

namespace zv {
namespace {

constexpr Vec2 kTopLeftCorner{-1, 1};
constexpr Vec2 kTopRightCorner{1, 1};
// Centred 120 to either side of the middle, two buttons of this width leave a gap of 40 between
// them.
constexpr Vec2 kActionSize{200, 66};
constexpr Vec2 kLeftAction{-120, -102};
constexpr Vec2 kRightAction{120, -102};
// Between the skip button and the left seat's stack of cards, whose count it must not hide.
constexpr Vec2 kCannotBeatSize{176, 42};
// Used both as the space between the hint and the skip button and as the margin inside the hint.
constexpr float kCannotBeatGap = 8;
// Shared by the countdown and the phase timer, which therefore cover each other if both are shown.
constexpr Vec2 kClockAt{0, 60};
constexpr Vec2 kClockSize{96, 96};
constexpr Vec2 kChatButtonAt{588, 312};
constexpr Vec2 kChatButtonSize{62, 62};
constexpr Vec2 kChatSize{420, 430};

// Ties the view's lifetime to the root node, so references to it hold while the panel exists.
struct ViewHolder : Component {
  TableView view;
};

// The button is inactive until the game turns it on, as ShowTurnButtons does with skip and play.
Handle<Button> AddHiddenButton(const Node& parent, std::string_view name, Vec2 at, std::string_view text,
                               ui::Tone tone) {
  Handle<Button> button = ui::PillButton(parent, name, at, kActionSize, text, tone);
  button.Owner().SetActive(false);
  return button;
}

// The layer has a panel of its own, so its depth is set apart from that of its parent.
Node AddControlsLayer(const Node& parent, std::string_view name, Vec2 at = {0, 0}) {
  Node layer = parent.AddChild(name, at);
  layer.Add<Panel>(kTableControlsDepth);
  return layer;
}

void BuildHeader(const Node& area, TableView& view) {
  constexpr float kWidth = 190;
  view.back = ui::BackButton(area, {});
  view.tableName = ui::Text(area, "table_name", {-544, 298}, "", ui::kSmall.Pivoted(kLeft).Fit(kWidth));
  view.gameName = ui::Text(area, "game_name", {-544, 325}, "", ui::kStrong.Pivoted(kLeft).Fit(kWidth));
  // All three are tied to the same corner, so that they stay together when the screen's shape
  // changes.
  for (const Node& node : {view.back.Owner(), view.tableName.Owner(), view.gameName.Owner()}) {
    node.Add<ScreenEdge>(kTopLeftCorner);
  }
}

void BuildActions(const Node& actions, TableView& view) {
  view.skip = AddHiddenButton(actions, "skip", kLeftAction, "Bỏ Lượt", ui::Tone::kRed);
  view.play = AddHiddenButton(actions, "play", kRightAction, "Đánh", ui::Tone::kGold);
  // Half of both widths plus the gap is 188 + 8 = 196, which puts the hint's middle at -316. It
  // ends at -228, 8 short of the skip button's left edge at -220.
  const Vec2 cannotBeatAt = kLeftAction - Vec2{(kActionSize.x + kCannotBeatSize.x) / 2 + kCannotBeatGap, 0};
  view.cannotBeat = ui::Image(actions, "cannot_beat", cannotBeatAt, "ui/capsule", kCannotBeatSize).Owner();
  ui::Caption(view.cannotBeat.SetActive(false), "Không có bài chặn",
              ui::kAmount.Sized(20).Fit(kCannotBeatSize.x - 2 * kCannotBeatGap));
  // These two stand exactly where skip and play do, so the pairs must not be shown at the same
  // time.
  view.declineSam = AddHiddenButton(actions, "decline_sam", kLeftAction, "Bỏ Sâm", ui::Tone::kRed);
  view.declareSam = AddHiddenButton(actions, "declare_sam", kRightAction, "Báo Sâm", ui::Tone::kGold);
}

void BuildCountdown(const Node& area, TableView& view) {
  view.countdown = AddControlsLayer(area, "countdown", kClockAt).SetActive(false);
  const Node face = ui::Image(view.countdown, "face", {0, 0}, "ui/round_slate", kClockSize).Owner();
  view.countdownNumber = ui::Text(face, "number", {0, 0}, "", ui::kDisplay.Sized(48));
  ui::Text(view.countdown, "caption", {0, -70}, "Ván mới sắp bắt đầu", ui::kStrong);
}

void BuildPhaseTimer(const Node& area, TableView& view) {
  view.phaseTimer = AddControlsLayer(area, "phase_timer", kClockAt).SetActive(false);
  ui::Decal(view.phaseTimer, "ui/disc", kClockSize)->SetColor(ui::kInk.WithAlpha(0.8F));
  // The ring is kept in the view because its fill is what shows the time; the disc and the icon
  // around it do not change.
  view.phaseFill = ui::Image(view.phaseTimer, "fill", {0, 0}, "ui/timer_ring", kClockSize);
  view.phaseFill->SetFillMode(FillMode::kAnticlockwise).SetColor(ui::kGold);
  ui::Image(view.phaseTimer, "icon", {0, 2}, "icon/clock", kClockSize * 0.55F);
  view.phaseCaption = ui::Text(view.phaseTimer, "caption", {0, -70}, "", ui::kBanner.Sized(26));
}

void BuildPlayArea(const Node& area, TableView& view) {
  // The felt is added first, as the background for everything else in the play area.
  view.felt = ui::Image(area, "felt", {0, 0}, "table/felt_green");
  BuildHeader(area, view);
  view.start = AddHiddenButton(area, "start", {0, -80}, "Bắt Đầu", ui::Tone::kGold);
  // The start button lies directly in the area, outside the control layers, so it needs its own
  // panel to reach their depth.
  view.start.Owner().Add<Panel>(kTableControlsDepth);
  view.cardLayer = area.AddChild("cards");
  view.cardLayer.Add<Panel>(kCardLayerDepth);
  BuildActions(AddControlsLayer(area, "actions"), view);
  ReservePosition(area);
  BuildCountdown(area, view);
  ReservePosition(area);
  BuildPhaseTimer(area, view);
}

void BuildChat(const Node& chat, TableView& view) {
  chat.Add<Panel>(kChatDepth);
  chat.Add<ScreenEdge>(kTopRightCorner);
  const Node button = ui::Image(chat, "open_chat", kChatButtonAt, "ui/round_slate", kChatButtonSize).Owner();
  ui::Decal(button, "icon/chat", {36, 36});
  view.openChat = ui::Tappable(button, kChatButtonSize);
  // The badge is a child of the chat button and moves with it. It is hidden until there is
  // something to count.
  view.unreadBadge = ui::Image(button, "unread", {24, 22}, "ui/round_red", {32, 32}).Owner().SetActive(false);
  view.unreadCount = ui::Text(view.unreadBadge, "count", {0, 0}, "", ui::kStrong.Sized(18).Fit(26));

  // The box's close button takes the place of the button that opened it.
  const Vec2 corner = kChatSize / 2.0F - 12.0F;
  // The box is centred at (588 - 198, 312 - 203) = (390, 109). Its close button, placed at
  // `corner` inside it, then falls on (588, 312), where the open button is.
  const Node box = view.chatBox =
      ui::Board(chat, "chat_box", kChatButtonAt - corner, kChatSize, "TRÒ CHUYỆN").SetActive(false);
  const Handle<TextList> lines = AddChatList(box, {0, 24}, kChatSize - Vec2{40, 126});
  view.mChatInputExtension = AddChatInput(box, {0, 46 - kChatSize.y / 2}, kChatSize.x - 40, lines);
  // The input needs the list's handle and so is built after it, but it has to be the box's first
  // child.
  view.mChatInputExtension.Owner().SetSiblingIndex(0);
  ReservePosition(box);
  ReservePosition(box);
  view.closeChat = ui::RoundButton(box, "close_chat", corner, "ui/close", {}, ui::Tone::kRed, kChatButtonSize.x);
}

void BuildBanners(const Node& banners) {
  // The six of Tiến Lên, which Sâm shares where it can, and then Sâm's own.
  for (const std::string name :
       {"sanhrong", "5doithong", "tuquy", "3doithong", "6doi", "cungmau", "5doi", "3sam", "donghoa"}) {
    // The name serves both as the node's name and as the end of the picture's path, so a new
    // banner needs a picture to match. ResetMatch hides whichever is showing.
    ui::Image(banners, name, {0, 88}, "table/banner_" + name).Owner().SetActive(false);
  }
}

}  // namespace

void BuildGamePlayPanel(const Node& root) {
  ui::Screen(root, ui::kScreenDepth, "ui/lacquer");
  // A reference, not a copy: what the builders store goes straight into the component that ViewOf
  // reads.
  TableView& view = root.Add<ViewHolder>()->view;
  view.root = root;
  BuildPlayArea(root.AddChild("play_area"), view);
  BuildChat(root.AddChild("chat"), view);
  // The groups start as inactive, empty nodes. AddSeatAnchors fills and activates the one it is
  // given.
  view.anchorGroups = root.AddChild("anchors");
  for (const auto* name : {"shedding_seats", "bacay_seats", "poker_seats", "xocdia_seats"}) {
    ReservePosition(view.anchorGroups, name);
  }
  ReservePosition(root, "seat_template");
  // The play area, chat, anchors and seat template come before it, which makes this child 4.
  BuildTableBoards(root.AddChild("boards"), view);
  BuildBanners(view.banners = AddControlsLayer(root, "banners"));
  view.gameParts = root.AddChild("games");
  for (const auto* name : {"bacay", "poker", "xocdia"}) ReservePosition(view.gameParts, name);
}

// `panel` must be the root given to BuildGamePlayPanel, since the holder sits on that node and not
// on its children.
const TableView& ViewOf(const Node& panel) { return panel.Get<ViewHolder>()->view; }

void AddSeatAnchors(const Node& group, std::span<const Vec2> positions) {
  group.SetActive(true);
  for (size_t seat = 0; seat < positions.size(); ++seat) {
    // An anchor is named after its index in `positions`, so the order of that list decides which
    // is which.
    const Node anchor = group.AddChild(std::to_string(seat), positions[seat]);
    const Vec2 size = ui::Decal(anchor, "table/free_seat", {}, kSeatAvatarAt / 2.0F)->Size();
    // The touch area takes the size and the offset of the free-seat picture, so a tap counts where
    // the picture is seen.
    ui::Tappable(anchor, size)->SetOffset(kSeatAvatarAt / 2.0F);
  }
}

// An inactive, empty child is never drawn but still counts among its siblings, so those added
// after it keep their index.
void ReservePosition(const Node& parent, std::string_view name) { parent.AddChild(name).SetActive(false); }

}  // namespace zv
