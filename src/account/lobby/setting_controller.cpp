/*
 * Builds the settings board and keeps its switches and host chooser in step with Config and the
 * stored preferences. AddSettingBoard creates the rows, stores their widgets in the controller and
 * then calls UpdateUI, which needs them all. A tap on a switch or a host updates Config, writes
 * the preference and refreshes the widgets. AddAccountButtons adds a separate row whose buttons
 * fade the board out and run the caller's actions.
 */
#include "account/lobby/setting_controller.h"

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "core/ui/board_fade.h"
#include "platform/platform.h"

namespace zv {
namespace {

// The prefix is the stored value, the name of the item in the list and a part of its icon's name.
// If one is changed, a choice saved under the old prefix falls back to the first host.
struct Host {
  std::string_view prefix;
  std::string_view name;
};

// The first is the default.
constexpr Host kHosts[] = {
    {"hkn_", "Hà Khải Nguyên"}, {"tqv_", "Tạ Quang Vĩnh"}, {"lt_", "Lý Tùng"}, {"yn_", "Yến Nhi"}};
constexpr std::string_view kHostKey = "mc_mivo";

constexpr Vec2 kRowSize{600, 76};
constexpr Vec2 kHostButtonSize{280, 54};
constexpr float kHostRowY = -18;

// A prefix that matches no entry gives the first host, so the result always refers to an entry of
// kHosts.
const Host& HostOrDefault(std::string_view prefix) {
  const Host* host = std::ranges::find(kHosts, prefix, &Host::prefix);
  return host == std::end(kHosts) ? kHosts[0] : *host;
}

Picture Switch(int on) { return on != 0 ? "lobby/switch_on" : "lobby/switch_off"; }

void ResumeMusic() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayBGMusicBySetting();
  // The scene decides what follows: login, lobby and fishing share one track, a game in play has
  // the music stopped although the switch is on, and other states keep what PlayBGMusicBySetting
  // did.
  switch (SceneMain::Instance().m_GameState) {
    case GameState::__LOGIN__:
    case GameState::__LOBBY__:
    case GameState::__FISHING_GAME_PLAY__:
      return audio.PlayBGMusic("mivo_bg_lobby");
    case GameState::__GAME_PLAY__:
      return audio.StopBGMusic();
    default:
      return;
  }
}

Node AddRow(const Node& board, float y, const Picture& icon, std::string_view text) {
  Node row = ui::Image(board, "row", {0, y}, "ui/row", kRowSize).Owner();
  // The grey pictograms need a light ground.
  ui::Decal(row, "ui/disc", {54, 54}, {-256, 0})->SetColor(ui::kCream);
  ui::Decal(row, icon, {38, 38}, {-256, 0});
  ui::Caption(row, text, ui::kStrong.Sized(24).Pivoted(kLeft), {-216, 0});
  return row;
}

Handle<Sprite> AddSwitch(const Node& row, std::string_view name, ui::Action onClick) {
  // The "on" picture is only a starting value; UpdateUI sets the one that fits Config.
  Handle<Sprite> sprite = ui::Image(row, name, {226, 0}, Switch(1));
  ui::Tappable(sprite.Owner(), {128, kRowSize.y}, std::move(onClick));
  return sprite;
}

void AddHostChooser(const Node& board, SettingController& settings) {
  const Node row = AddRow(board, kHostRowY, "lobby/host", "Người dẫn");
  const Node button = ui::Image(row, "choose_host", {142, 0}, "ui/field", kHostButtonSize).Owner();
  settings.txtNameMc = ui::Text(button, "host_name", {-14, 0}, "", ui::kAmount);
  ui::Decal(button, "ui/down", {26, 26}, {112, 0});
  ui::Tappable(button, kHostButtonSize, [&settings] { settings.BtnSelectMcOnClick(); });

  constexpr Vec2 kListSize{kHostButtonSize.x, 240};
  constexpr Vec2 kItemSize{256, 52};
  // The list hangs under its button: a centre of -168 and a height of 240 put its top at -48, just
  // below the button's lower edge at -45.
  const Node list = settings.bgChonMc = board.AddChild("hosts", {142, kHostRowY - 150}).SetActive(false);
  // The open list overlaps the row that AddAccountButtons places at -146, so it needs a greater
  // depth than the board.
  list.Add<Panel>(ui::kBoardDepth + 1);
  ui::Frame(list, kListSize);
  // Four items, 54 apart, sit at 81, 27, -27 and -81, centred in the list. Another host needs a
  // taller frame and a new start.
  for (float y = 81; const Host& host : kHosts) {
    // The item must be named by the prefix: UpdateTxtMc finds it by that name, and SelectMc reads
    // the choice back from it.
    const Node item = list.AddChild(host.prefix, {0, y});
    ui::Decal(item, "lobby/host_" + std::string(host.prefix), {42, 42}, {-96, 0});
    ui::Text(item, "label", {-62, 0}, host.name, ui::kBody.Pivoted(kLeft));
    ui::Tappable(item, kItemSize)->SetOnClick([&settings](const Node& clicked) { settings.SelectMc(clicked); });
    y -= kItemSize.y + 2;
  }
}

}  // namespace

void SettingController::Open() const {
  // Shuts a list that was still open when the board was last closed.
  bgChonMc.SetActive(false);
  UpdateUI();
  ButtonOpenClose::OpenBoard(Owner());
}

void SettingController::UpdateUI() const {
  btSound->SetPicture(Switch(Config.__SOUND__));
  btMusic->SetPicture(Switch(Config.__MUSIC__));
  const std::string stored = Prefs().GetString(kHostKey);
  Config.__MC_MIVO__ = HostOrDefault(stored).prefix;
  // Writes only if the stored prefix was replaced by the default, so the preference holds a known
  // host from then on.
  if (Config.__MC_MIVO__ != stored) Prefs().SetString(kHostKey, Config.__MC_MIVO__);
  UpdateTxtMc();
}

void SettingController::UpdateTxtMc() const {
  const Host& chosen = HostOrDefault(Config.__MC_MIVO__);
  txtNameMc->SetText(chosen.name);
  // The chooser marks the host whose voice is heard.
  for (const Host& host : kHosts) {
    const Color color = host.prefix == chosen.prefix ? ui::kJade : ui::kCream;
    bgChonMc.At(host.prefix).Child(0).Get<Label>()->SetTextColor(color);
  }
}

void SettingController::BtSoundOnClick() const {
  PlayClick();
  Config.__SOUND__ = Config.__SOUND__ == 0 ? 1 : 0;
  Prefs().SetInt("sound", Config.__SOUND__);
  btSound->SetPicture(Switch(Config.__SOUND__));
}

void SettingController::BtMusicOnClick() const {
  PlayClick();
  Config.__MUSIC__ = Config.__MUSIC__ == 0 ? 1 : 0;
  // Config already holds the new value here: 0 stops the music at once, and 1 starts what suits
  // the current scene.
  Config.__MUSIC__ == 0 ? AudioManager::Instance().StopBGMusic() : ResumeMusic();
  Prefs().SetInt("music", Config.__MUSIC__);
  btMusic->SetPicture(Switch(Config.__MUSIC__));
}

void SettingController::SelectMc(const Node& item) const {
  // Config has to change before UpdateTxtMc, which takes the chosen host from there and not from
  // the preference.
  Config.__MC_MIVO__ = item.Name();
  Prefs().SetString(kHostKey, item.Name());
  bgChonMc.SetActive(false);
  UpdateTxtMc();
}

Handle<SettingController> AddSettingBoard(const Node& lobby) {
  const Node board = ui::ModalBoard(lobby, "settings_board", {680, 500}, "CÀI ĐẶT");
  ui::CloseButton(board);
  Handle<SettingController> handle = board.Add<SettingController>();
  SettingController& settings = *handle;
  settings.btSound =
      AddSwitch(AddRow(board, 158, "lobby/sound", "Âm thanh"), "sound", [&settings] { settings.BtSoundOnClick(); });
  settings.btMusic =
      AddSwitch(AddRow(board, 70, "lobby/music", "Nhạc nền"), "music", [&settings] { settings.BtMusicOnClick(); });
  AddHostChooser(board, settings);
  settings.UpdateUI();
  return handle;
}

void AddAccountButtons(const Node& board, ui::Action onNick, ui::Action onPassword, ui::Action onPhone) {
  constexpr Vec2 kSize{190, 128};
  const auto add = [&](std::string_view name, float x, const Picture& icon, std::string_view text, ui::Action open) {
    const Node button = ui::Image(board, name, {x, -146}, "ui/tile_slate", kSize).Owner();
    ui::Decal(button, icon, {54, 54}, {0, 18});
    ui::Text(button, "label", {0, -36}, text, ui::kStrong.Sized(21));
    // The action is moved into the tap handler, so each button owns its own. It runs right after
    // the fade is started, without waiting for the board to disappear.
    ui::Tappable(button, kSize, [board, open = std::move(open)] {
      FadeBoard(board, false);
      open();
    });
  };
  add("edit_nick", -205, "lobby/name_tag", "Đổi tên", std::move(onNick));
  add("edit_password", 0, "lobby/key", "Đổi mật khẩu", std::move(onPassword));
  add("edit_phone", 205, "lobby/phone", "Số điện thoại", std::move(onPhone));
}

}  // namespace zv
