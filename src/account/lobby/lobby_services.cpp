// The lobby's side of the money boards, the store, the rewarded ad and the prize wheel.

#include "account/lobby/balances.h"
#include "account/lobby/lobby_controller.h"
#include "account/store/iap_manager.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"

namespace zv {
namespace {

constexpr int kRewardedVideo = 1;

// Uses lobbyBehavior unchecked: the handlers below run from TakeServiceReply, which UpdateResponse
// calls only while a panel exists.
void RedrawBalances() { LobbyController::Instance().lobbyBehavior->UpdateMoney(); }

void OnProducts(const ParamObject& params) {
  std::vector<int> prices = params.GetIntArray("iap_amount");
  std::vector<int> gold = params.GetIntArray("iap_money");
  // This last read happens before any of the three lists is stored, so they are replaced together
  // or, if a read throws, not at all.
  Config.__IAP_BONUS__ = params.GetIntArray("iap_bonus");
  Config.__IAP_AMOUND__ = std::move(prices);
  Config.__IAP_MONEY__ = std::move(gold);
}

void OnPurchase(const ParamObject& params) {
  const std::string& message = params.GetString("message");
  if (params.GetBool("is_success")) Config.__MONEY__ = params.GetLong("money");
  // Runs after a refusal as well as a success; only the balance depends on is_success.
  IAPManager::Instance->OnReceiptAnswered();
  RedrawBalances();
  ShowToast(message);
}

void OnGiftInfo(const ParamObject& params) {
  // A fresh map replaces the old one, so a card missing from the reply loses its fee. If an id
  // comes twice, the later fee wins.
  std::map<int, int64_t> fees;
  for (const ParamObject& card : params.GetArray("info")) fees[card.GetInt("id")] = card.GetLong("fee");
  Config.__GIFT_INFO__ = std::move(fees);
}

// Ends the wait for an SMS recharge or a gift card.
void OnShopAnswer(const ParamObject& params) {
  const std::string& message = params.GetString("message");
  Config.__MONEY__ = params.GetLongOr("money", Config.__MONEY__);
  RedrawBalances();
  ShowWaitting(false);
  ShowToast(message);
}

void OnTransfer(const ParamObject& params) {
  if (!params.GetBool("is_success")) return ShowToast(params.GetString("reason"));
  StorePresentBalances(params, "new_money", "new_diamond");
  ShowToast("Giao dịch thành công thành công!");
  RedrawBalances();
}

void OnAdAllowed(const ParamObject& params) {
  if (!params.GetBool("success")) return ShowToast(params.GetString("message"));
  // The order matters: with no ad ready, ShowRewardedVideo reports ERROR before it returns. The
  // mask must be up and the listener set by then, or the failure would go unheard and a mask
  // raised afterwards would stay.
  ShowWaitting(true);
  AdsController::Instance().OnVideoFinished = LobbyController::OnVideoFinished;
  AdsController::Instance().ShowRewardedVideo();
}

void OnAdReward(const ParamObject& params) {
  const std::string& message = params.GetString("message");
  if (params.GetBool("success")) {
    // Read ahead of StoreBalances, so that nothing is changed if this read throws.
    const int wait = params.GetInt("time_wait_ads");
    StoreBalances(params);
    // Starts the pause between ads: AdsOnClick asks for none until this value falls below 0.
    Config.__WAIT_TIME_ADS__ = static_cast<float>(wait);
    RedrawBalances();
  }
  ShowToast(message, kLongToastSeconds);
}

}  // namespace

bool LobbyController::TakeServiceReply(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<LobbyController> replies{
      {"card_cotroller", OnProducts}, {"purchase_iap", OnPurchase},    {"get_gift_info", OnGiftInfo},
      {"recharge_sms", OnShopAnswer}, {"exchange_gift", OnShopAnswer}, {"transaction_money_user", OnTransfer},
      {"request_ads", OnAdAllowed},   {"get_gift_by_ads", OnAdReward},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void LobbyController::OnVideoFinished(VIDEO_TYPE result) {
  ShowWaitting(false);
  if (result == VIDEO_TYPE::ADMOB_REWARD_VIDEO) {
    // The gift is not added on the client: the server is asked for it, and OnAdReward stores the
    // balances it answers with.
    SendMessage("lobby.get_gift_by_ads", ParamObject().PutInt("video_type", kRewardedVideo));
  } else if (result == VIDEO_TYPE::WATCH_VIDEO_NOT_COMPLETE) {
    ShowToast("Bạn cần xem hết Video quảng cáo để nhận thưởng!");
  } else {
    ShowToast("Hiện tại chưa tải được video quảng cáo, mời bạn quay lại sau ít phút!");
  }
}

void LobbyBehavior::AdsOnClick() {
  // Strictly below 0, to agree with LockAdsController, which still shows a time at exactly 0.
  if (Config.__WAIT_TIME_ADS__ < 0) SendMessage("lobby.request_ads");
}

}  // namespace zv
