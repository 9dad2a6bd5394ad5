/*
 * Assembles the lobby panel under one root node: boards, top list, game tiles and the two bars.
 * The boards come before the bars because each opening action needs its board, and Openers carries
 * these actions to the buttons. Widgets that change later are left as handles on LobbyBehavior,
 * whose methods the taps call. At the end BuildLobby fills in what Config already holds.
 */
#include "account/lobby/lobby_template.h"

#include "account/ads/lock_ads_controller.h"
#include "account/lobby/rule_game_controller.h"
#include "account/lobby/setting_controller.h"
#include "account/lobby/top_list.h"
#include "account/mail/email_controller.h"
#include "account/mail/email_not_read_controller.h"
#include "account/money/board_doi_card_controller.h"
#include "account/money/chuyen_khoan_controller.h"
#include "account/money/recharge_card_controller.h"
#include "account/money/user_statistic_controller.h"
#include "account/store/iap_board_controller.h"
#include "core/ui/pieces.h"
#include "engine/widgets/screen_fit.h"

namespace zv {
namespace {

constexpr float kTopBarY = 314;
constexpr float kBottomBarY = -318;
constexpr Vec2 kGamesAt{178, 0};
// Centred on x = 178, the games area runs from -260 to 616.
constexpr float kGamesWidth = 876;

// What the buttons that open a board do.
struct Openers {
  ui::Action nick, diamonds, broadcast, rules, mail, settings;
  ui::Action store, recharge, transfer, giftCards;
};

struct LargeTile {
  const char* name;
  const char* picture;
  const char* title;
  const char* motto;
};

// The names are those that ChooseGame compares with; a tile renamed only in this table would fall
// through to the toast.
constexpr LargeTile kLargeTiles[] = {
    {"mivo_solo", "lobby/tile_solo", "CHƠI ĐƠN", "Leo thang câu hỏi"},
    {"mivo_online", "lobby/tile_arena", "ĐẤU TRƯỜNG", "So tài trực tiếp"},
    {"batchu", "lobby/tile_puzzle", "ĐOÁN CHỮ", "Ghép hình, tìm từ"},
};

struct SmallTile {
  const char* name;
  const char* icon;
  const char* title;
};

// ChooseGame knows none of these names, so a tap on any of them shows its toast.
constexpr SmallTile kSmallTiles[] = {
    {"tile_tlmn", "game_icon/10", "Tiến Lên"},   {"tile_poker", "game_icon/4", "Poker"},
    {"tile_slot", "game_icon/16", "Slot"},       {"tile_taixiu", "game_icon/12", "Tài Xỉu"},
    {"tile_fishing", "game_icon/9", "Bắn Cá"},   {"tile_baucua", "game_icon/23", "Bầu Cua"},
    {"tile_xocdia", "game_icon/11", "Xóc Đĩa"},  {"tile_sam", "game_icon/7", "Sâm"},
    {"tile_bacay", "game_icon/3", "Ba Cây"},     {"tile_tldl", "game_icon/2", "Đếm Lá"},
    {"tile_eggslot", "lobby/egg", "Trứng Vàng"}, {"tile_minipoker", "game_icon/19", "Mini Poker"},
};

ui::Action Opens(const Node& board) {
  // Keeps a copy of the node, since `board` can be a temporary, as in Opens(AddNickBoard(root,
  // lobby)).
  return [board] { ButtonOpenClose::OpenBoard(board); };
}

// A dark band across any window, with a gold line on its inner side. `edge` is 1 at the top and -1 at the bottom.
Node AddBar(const Node& root, std::string_view name, float y, float edge) {
  // From the bar's centre to the edge of the design area is half the design height less |y|. Twice
  // that is the bar's height, so the bar ends exactly at the edge.
  const float height = kDesignSize.y - 2 * std::abs(y);
  Node bar = root.AddChild(name, {0, y});
  bar.Add<ColorRect>(Vec2{kEverywhere.x, height}, ui::kInk.WithAlpha(0.72F));
  bar.Add<ColorRect>(Vec2{kEverywhere.x, 1.5F}, ui::kGold.WithAlpha(0.35F))->SetOffset({0, -edge * height / 2});
  bar.Add<ScreenEdge>(Vec2{0, edge});
  return bar;
}

void AddTopBar(const Node& root, LobbyBehavior& lobby, const Openers& open) {
  const Node bar = AddBar(root, "top_bar", kTopBarY, 1);
  ui::BackButton(bar, [&lobby] { lobby.BackChoiceRoomOnClick(); }).Owner().SetY(0);
  lobby.avatarIcon = ui::Avatar(bar, "my_avatar", {-506, 0}, 72);
  ui::Tappable(lobby.avatarIcon.Parent(), {72, 72}, LobbyBehavior::ChangeAvatar);
  const Node profile = bar.AddChild("open_nick", {-360, 0});
  lobby.nickNameLb = ui::Text(profile, "my_nick", {-98, 14}, "",
                              ui::kStrong.Sized(24).Pivoted(kLeft).Fit(240).NoSmallerThan(17).Plain());
  lobby.userIdLb = ui::Text(profile, "my_id", {-98, -16}, "", ui::kSmall.Pivoted(kLeft).Fit(210));
  ui::Tappable(profile, {200, 68}, open.nick);

  lobby.moneyLabel = ui::Purse(bar, "gold", {-90, 0}, ui::Currency::kGold, open.store);
  lobby.diamonLabel = ui::Purse(bar, "diamonds", {150, 0}, ui::Currency::kDiamond, open.diamonds);
  // Both purses call this child "add"; the new names tell the two apart.
  lobby.moneyLabel.Owner().Parent().Find("add").SetName("open_store");
  lobby.diamonLabel.Owner().Parent().Find("add").SetName("open_diamonds");

  ui::RoundButton(bar, "fanpage", {434, 0}, "lobby/fanpage", LobbyBehavior::BtFanpageOnClick);
  AddMailBadge(ui::RoundButton(bar, "open_mail", {510, 0}, "icon/mail", open.mail).Owner(), {24, 22});
  ui::RoundButton(bar, "open_settings", {586, 0}, "icon/settings", open.settings);
}

void AddBottomBar(const Node& root, const Openers& open) {
  const Node bar = AddBar(root, "bottom_bar", kBottomBarY, -1);
  // The left side of the next entry. The first entry, 152 wide, is centred at -616 + 76 = -540 and
  // moves this on to -464.
  float left = -616;
  // Child 0 of an entry is its label. A dark pictogram sits on a light ground.
  const auto addEntry = [&](std::string_view name, const Picture& icon, std::string_view text, float width,
                            ui::Action onClick, bool dark = false) {
    Node entry = bar.AddChild(name, {left + width / 2, 0});
    // Measured from the entry's centre. At a width of 152 the icon sits at -50, and the label
    // starts at -22 and may take 92, ending 6 short of the entry's side.
    const Vec2 iconAt{26 - width / 2, 0};
    if (dark) ui::Decal(entry, "ui/disc", {48, 48}, iconAt)->SetColor(ui::kCream);
    ui::Decal(entry, icon, dark ? Vec2{32, 32} : Vec2{40, 40}, iconAt);
    ui::Text(entry, "label", {54 - width / 2, 0}, text, ui::kStrong.Sized(20).Pivoted(kLeft).Fit(width - 60));
    ui::Tappable(entry, {width, 72}, std::move(onClick));
    left += width;
    return entry;
  };
  // The six widths add up to 982, so the entries end at 366, just 10 short of the recharge
  // button's left side at 376. Widening one means taking the room from another.
  addEntry("open_broadcast", "lobby/broadcast", "Loa lớn", 152, open.broadcast);
  addEntry("open_transfer", "lobby/transfer", "Chuyển khoản", 210, open.transfer);
  addEntry("open_gift_cards", "lobby/gift_card", "Đổi thẻ", 150, open.giftCards);
  addEntry("open_rules", "icon/book", "Luật chơi", 168, open.rules);
  addEntry("share", "lobby/share", "Chia sẻ", 152, LobbyBehavior::BtShareOnClick);
  // LockAdsController looks for a Label on its own node, so it goes on child 0 and not on the
  // entry. It rewrites the text every frame; "+1500" is only the starting value.
  addEntry("ads", "lobby/video", "+1500", 150, LobbyBehavior::AdsOnClick, true).Child(0).Add<LockAdsController>();
  ui::GoldButton(bar, "open_recharge", {494, 0}, {236, 64}, "NẠP VÀNG", open.recharge);
}

void AddTiles(const Node& root, LobbyBehavior& lobby) {
  const Node games = lobby.listIconGame = root.AddChild("games", kGamesAt);
  const auto bind = [&lobby](const Handle<Sprite>& tile) {
    // The tapped node is passed on because ChooseGame tells the games apart by its name, so each
    // card must bear the name from its table.
    ui::Tappable(tile.Owner(), tile->Size())->SetOnClick([&lobby](const Node& clicked) { lobby.ChooseGame(clicked); });
  };

  constexpr float kLargeStep = 300;
  for (float x = -kLargeStep; const LargeTile& tile : kLargeTiles) {
    const Handle<Sprite> card = ui::Image(games, tile.name, {x, 68}, tile.picture);
    ui::Text(card.Owner(), "title", {0, -99}, tile.title, ui::kDisplay.Sized(32));
    ui::Text(card.Owner(), "motto", {0, -135}, tile.motto, ui::kBody.Sized(19));
    bind(card);
    x += kLargeStep;
  }

  // The sixth tile is cut by the edge, which shows that the shelf scrolls.
  constexpr float kSmallStep = 157;
  const Node shelf = games.AddChild("shelf", {0, -186});
  const Node row = shelf.AddChild("tiles");
  // The first centre lies 70 inside the shelf's left edge: 70 - 438 = -368. In steps of 157 the
  // sixth stands at 417, only 21 short of the right edge at 438.
  for (float x = 70 - kGamesWidth / 2; const SmallTile& tile : kSmallTiles) {
    const Handle<Sprite> card = ui::Image(row, tile.name, {x, 0}, "lobby/small_tile");
    ui::Decal(card.Owner(), tile.icon, {62, 62}, {0, 15});
    ui::Text(card.Owner(), "title", {0, -43}, tile.title, ui::kStrong.Sized(20));
    bind(card);
    x += kSmallStep;
  }
  // The scroll view is given `row` as its content, so the tiles hang from that node and not from
  // the shelf itself.
  shelf.Add<ScrollView>(Vec2{kGamesWidth, 146}, row, Axis::kHorizontal)->SetPadding(0);
}

void AddMoneyBoards(const Node& root, Openers& open) {
  // Each capture initialiser builds its board once, as this function runs; a tap runs only the
  // body.
  open.store = [store = AddStoreBoard(root)] { store->OpenBoard(); };
  open.recharge = [recharge = AddRechargeBoard(root)] { recharge->OpenBoard(); };
  open.transfer = [transfer = AddTransferBoard(root)] {
    transfer->OpenBoard();
    ButtonOpenClose::OpenBoard(transfer.Owner());
  };
  open.giftCards = [cards = AddGiftCardBoard(root)] {
    cards->ShowFirst();
    ButtonOpenClose::OpenBoard(cards.Owner());
  };
  // No button leads to it yet.
  AddStatisticsBoard(root);
}

Openers AddBoards(const Node& root, LobbyBehavior& lobby) {
  Openers open;
  const Handle<SettingController> settings = AddSettingBoard(root);
  open.settings = [settings] { settings->Open(); };
  open.nick = Opens(AddNickBoard(root, lobby));
  // open.nick must be set by now: the settings board and the name in the top bar open the same
  // nick board.
  AddAccountButtons(settings.Owner(), open.nick, Opens(AddPasswordBoard(root, lobby)), Opens(AddPhoneBoard(root)));
  open.diamonds = Opens(AddDiamondBoard(root, lobby));
  open.broadcast = [&lobby, board = AddBroadcastBoard(root, lobby)] {
    // The fee may have arrived since the panel was built, so the text is made anew at each
    // opening.
    lobby.SetLePhiLoaLon();
    ButtonOpenClose::OpenBoard(board);
  };
  open.rules = [rules = AddRuleBoard(root)] {
    rules->ShowRule();
    ButtonOpenClose::OpenBoard(rules.Owner());
  };
  open.mail = [mail = AddMailBoard(root)] {
    ButtonOpenClose::OpenBoard(mail.Owner());
    mail->ShowFirst();
  };
  AddMoneyBoards(root, open);
  return open;
}

}  // namespace

void BuildLobby(const Node& root) {
  ui::Screen(root);
  // The component sits on the root, above the widgets whose actions hold it by reference.
  LobbyBehavior& lobby = *root.Add<LobbyBehavior>();
  const Openers open = AddBoards(root, lobby);
  lobby.gridTopMIVO = AddTopListBoard(root, {-454, -10});
  AddTiles(root, lobby);
  AddTopBar(root, lobby, open);
  AddBottomBar(root, open);

  // Both calls need handles set by the steps above: the pack labels, and gridTopMIVO, which
  // RequestTopMIVO draws into at once if a list is kept. OnUserInfo repeats the first call when
  // the server has sent the rate.
  lobby.SetDiamondShop();
  lobby.RequestTopMIVO();
}

}  // namespace zv
