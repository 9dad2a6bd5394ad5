// The server's messages that belong to no screen, and sharing the game's link.

#include <fmt/core.h>

#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/net/jackpots.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "core/scene/slots.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kLastBauCuaFace = 5;

// Does nothing unless the exchange is open. The fields are read while the text is being built, so
// a missing one throws before addNotify is reached and no half-filled notice appears.
void AnnounceJackpot(const ParamObject& params, std::string_view game) {
  if (!Config.IsExchangeOpen()) return;
  Slots::Instance().addNotify(
      fmt::format("Xin Chúc mừng [00FFFDFF][{}][-] đã [FF00EDFF]Nổ Hũ[-] Jackpot [ffff00ff]{}[-] game [00ff00ff]{}[-] "
                  "mức cược [ffff00ff]{}[-]",
                  params.GetString("nick_name"), Dotted(params.GetLong("money_win_jackpot")), game,
                  Dotted(params.GetInt("bet"))),
      1);
}

void OnBigWin(const ParamObject& params) {
  if (!Config.IsExchangeOpen()) return;
  Slots::Instance().addNotify(
      fmt::format("Xin Chúc mừng [00FFFDFF][{}][-] vừa chiến thắng game [00ff00ff]{}[-] [ffff00ff]{}[-]",
                  params.GetString("nick_name"), params.GetString("game"), Dotted(params.GetLong("money"))),
      1);
}

void OnSpeaker(const ParamObject& params) {
  const std::string& message = params.GetString("message");
  // A refusal needs only its success flag and message; the sender, step and money are read after
  // this return.
  if (!params.GetBool("success")) return ShowToast(message);
  const std::string notice = fmt::format("[00FFFDFF][{}][-]: {}", params.GetString("nick_name"), message);
  const int step = params.GetIntOr("step", 1);
  // Read before addNotify although it is used after it, so that a reply with a bad balance shows
  // no notice.
  const int64_t money = params.GetLong("money");
  Slots::Instance().addNotify(notice, step);
  SceneMain::UpdateMoneyCrossMultiGame(money);
}

void OnBauCuaFinish(const ParamObject& params) {
  if (!Config.IsExchangeOpen()) return;
  const int64_t win = params.GetLong("total_money_win");
  const std::vector<int> dice = params.GetIntArrayIn("result", 0, kLastBauCuaFace);
  // The dice are indexed up to 2 below. Checking the length here, before the balance is stored,
  // means that a short result changes nothing.
  Require(dice.size() >= 3, "result", "is too short");
  // The balance is stored whatever the outcome, while the dice are shown for a win only: with
  // total_money_win at 0 the money still updates, but ShowBauCuaWin is not called.
  SceneMain::UpdateMoneyCrossMultiGame(params.GetLong("money"));
  if (win > 0) Slots::Instance().ShowBauCuaWin(dice[0], dice[1], dice[2], win);
}

std::string SpinsLeft(const ParamObject& params) { return fmt::format("Lượt quay: {}", params.GetLong("number_spin")); }

void OnWheelInfo(const ParamObject& params) {
  // The spin count is read before the list is stored and the wheel is opened. If either field is
  // bad, no wheel appears, and the connector's onRejected hides the waiting screen instead.
  const std::string spins = SpinsLeft(params);
  Config.__LIST_ITEM_WHEEL__ = params.GetIntArray("list_item");
  Slots::Instance().wheel.Init();
  Slots::Instance().wheel.SetLbLuotQuay(spins);
  ShowWaitting(false);
}

void OnWheelSpin(const ParamObject& params) {
  const auto& wheel = Slots::Instance().wheel;
  if (!params.GetBool("success")) {
    ShowToast(params.GetString("message"));
    return wheel.Destroy();
  }
  // Both this text and the arguments of SpinPlay are read before the wheel starts, so a reply
  // without a count, an item or a balance never sets it turning.
  const std::string spins = SpinsLeft(params);
  wheel.SpinPlay(params.GetInt("item_id"), params.GetLong("money"));
  wheel.SetLbLuotQuay(spins);
}

}  // namespace

bool SceneMain::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  using Params = const ParamObject&;
  // Built at the first call and kept, because this method is offered waiting entries every frame.
  // Returning true removes the entry from the queue, and false leaves it for another screen. That
  // is why an ignored message still has a row: without one it would stay in the queue until the
  // next Clear. A new row needs a name of its own, since Dispatch stops at the first match.
  static const ReplyTable<SceneMain> replies{
      {"slotmachine_win_jackpot", [](Params params) { AnnounceJackpot(params, "Slotmachine"); }},
      {"minipoker_win_jackpot", [](Params params) { AnnounceJackpot(params, "Mini Poker"); }},
      {"big_win_game", OnBigWin},
      {"notify_all_server", kDropReply},
      {"speaker_all_server", OnSpeaker},
      {"slotmachine_update_jackpot", [](Params params) { StoreJackpots(params, Config.__JACKPOT_SLOTMACHINE__); }},
      {"minipoker_update_jackpot", [](Params params) { StoreJackpots(params, Config.__JACKPOT_MINIPOKER__); }},
      {"baucua_finish_match", OnBauCuaFinish},
      {"get_wheel_spin_info", OnWheelInfo},
      {"spine_wheel_play", OnWheelSpin},
      {"show_interstitial", [](Params /*params*/) { Slots::Instance().ads.ShowInterstitial(); }},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void SceneMain::UpdateMoneyCrossMultiGame(int64_t money) {
  Config.__MONEY__ = money;
  // The entry carries no parameters, so the balance must already be in Config. Appending is
  // allowed while a scan is running, as when OnSpeaker calls this: Scan fixed its end beforehand,
  // so the new entry is first offered in a later scan.
  Connector::Instance().m_Response.Append("update_money_now");
}

void SceneMain::ShareLinkFacebook() {
  SocialNetwork& social = *Platform::Current().social;
  // Without a link or a started social network, the request is silently ignored.
  if (!Config.__LINK_SHARE_ANDROID__.empty() && social.IsInitialized()) {
    social.ShareLink(Config.__LINK_SHARE_ANDROID__, ShareCallback);
  }
}

void SceneMain::ShareCallback(const ShareResult& result) {
  // Either sign counts as not shared. A cancelled share can come with an empty error, which is
  // then logged as it is.
  if (result.cancelled || !result.error.empty()) {
    Config.Log(result.error, true);
    ShowToast("Chia sẻ game mỗi ngày để nhận được Vàng và Kim Cương!");
  } else if (!result.postId.empty()) {
    Config.Log(result.postId, false);
  } else {
    SendMessage("lobby.share_link_success", ParamObject().PutString("link_share", Config.__LINK_SHARE_ANDROID__));
  }
}

}  // namespace zv
