// The template "GamePlayPanel", which all six tables share, and the names of its child positions.
#pragma once

#include <span>
#include <string_view>

#include "core/ui/board_fade.h"
#include "core/ui/chat.h"
#include "core/ui/theme.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"

namespace zv {

// Panel depths at a table, from back to front. The felt, a game's own subtree and the seats lie in the screen's.
inline constexpr int kCardLayerDepth = ui::kScreenDepth + 2;
// An emotion plays over the cards, and under what a seat has to say: its status, result and changes of money.
inline constexpr int kSeatEmotionDepth = ui::kScreenDepth + 3;
inline constexpr int kSeatOverlayDepth = ui::kScreenDepth + 4;
inline constexpr int kTableControlsDepth = ui::kScreenDepth + 6;
inline constexpr int kChatDepth = ui::kScreenDepth + 20;

// Which children of the panel a game fills: its anchors are 2/n, and a betting game's subtree is 6/(n - 1).
enum class TableKind { kShedding = 0, kBaCay = 1, kPoker = 2, kXocDia = 3 };

struct StatisticsBoardView {
  Node board;           // 4/2
  Node avatar;          // 4/2/0/0
  Handle<Label> nick;   // 4/2/1
  Handle<Label> money;  // 4/2/2
  Handle<Label> id;     // 4/2/3
  Node rows;            // 4/2/4/0
  Handle<Label> noRows;
  Node rowPlaces;  // 4/2/4/1
};

// The handles are good for as long as `root` is. Seat widgets join `root` after child 6.
struct TableView {
  // Empty and inactive until a game fills them.
  Node AnchorGroup(TableKind kind) const { return anchorGroups.Child(static_cast<int>(kind)); }
  Node GamePart(TableKind kind) const { return gameParts.Child(static_cast<int>(kind) - 1); }

  Node root;
  Handle<Sprite> felt;                             // 0/0, 1124 × 540 units about the origin
  Handle<Button> back;                             // 0/1
  Handle<Label> tableName;                         // 0/2
  Handle<Label> gameName;                          // 0/3
  Handle<Button> start;                            // 0/4
  Node cardLayer;                                  // 0/5
  Handle<Button> skip, play;                       // 0/6/0, 0/6/1
  Node cannotBeat;                                 // 0/6/2
  Handle<Button> declineSam, declareSam;           // 0/6/3, 0/6/4
  Node countdown;                                  // 0/8
  Handle<Label> countdownNumber;                   // 0/8/0/0
  Node phaseTimer;                                 // 0/10
  Handle<Sprite> phaseFill;                        // 0/10/0
  Handle<Label> phaseCaption;                      // 0/10/2
  Handle<Button> openChat;                         // 1/0
  Node unreadBadge;                                // 1/0/0
  Handle<Label> unreadCount;                       // 1/0/0/0
  Node chatBox;                                    // 1/1
  Handle<ChatInputExtension> mChatInputExtension;  // 1/1/0
  Handle<Button> closeChat;                        // 1/1/4
  Node anchorGroups;                               // 2
  Handle<BoardButtonController> resultBoard;       // 4/0/0
  Node resultRows;                                 // 4/0/1/0
  StatisticsBoardView statistics;                  // 4/2
  Node inviteBoard;                                // 4/4
  Node inviteRows;                                 // 4/4/0/0
  Node banners;                                    // 5
  Node gameParts;                                  // 6
};

void BuildGamePlayPanel(const Node& root);
const TableView& ViewOf(const Node& panel);

// Activates `group` and adds a tappable free seat at each position, named "0", "1" and so on.
void AddSeatAnchors(const Node& group, std::span<const Vec2> positions);
// Adds an empty, inactive child, so that the next one lands on its agreed position. It also stands where a row or
// seat template would, since those are functions here.
void ReservePosition(const Node& parent, std::string_view name = "reserved");

}  // namespace zv
