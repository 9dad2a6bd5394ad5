/*
 * Connects the solo screen's buttons, frames and server replies to the match. The foyer and the
 * question area take turns, and SetBtnStatePlay swaps them together with the buttons. Paging and
 * starting go through the controller, which owns the packs, while stopping and leaving are sent to
 * the room from here. UpdateResponse hands each reply to its handler.
 */
#include "games/quiz/solo/solo_behaviour.h"

#include <fmt/core.h>

#include "account/ads/ads_controller.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/ui/dialogs.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "core/util/utils_function.h"
#include "engine/scene/stage.h"
#include "games/quiz/solo/solo_controller.h"

namespace zv {
namespace {

constexpr std::string_view kFree = "[1BFF0B]MIỄN PHÍ[-]";

MIVOSoloGameController& Controller() { return MIVOSoloGameController::Instance(); }

}  // namespace

void MIVOSoloGameBehaviour::OnCreate() {
  // Wires the answers, lifelines and expert icons, which this screen shares with the other mode.
  QuizScreen::OnCreate();
  m_View.btnBack->SetOnClick([this] { BackLobbyOnClick(); });
  m_View.btnPlay->SetOnClick([] { BntPlaySoloOnClick(); });
  m_View.btnStopGame->SetOnClick([this] { BntStopSoloOnClick(); });
  m_View.btnLeft->SetOnClick([] { PriviosPackQuestion(); });
  m_View.btnRight->SetOnClick([] { NextPackQuestion(); });
  // The screen opens in the foyer, with no match running.
  SetBtnStatePlay(false);
}

void MIVOSoloGameBehaviour::OnStart() {
  FishObjectPool::Instance().InitMIVOEffect(m_View.effectPanel);
  SetUserInfo();
  AdsController::Instance().ShowBannerAdTop();
}

void MIVOSoloGameBehaviour::OnFrame(float /*delta*/) {
  // Unscaled time is used in place of the argument, so a change of the stage's time scale neither
  // slows nor speeds up the countdown and the clock.
  const float delta = Stage::Current().UnscaledDelta();
  if (IsCountingDown()) {
    m_View.filled_next_quest->SetFill(m_View.filled_next_quest->Fill() + deltaFilled);
    StepCountdown(delta);
  } else if (checkCanAnswer) {
    // Reached only while answering is allowed, so the time stands still after a tap. The result
    // isn't needed: StepClock itself closes answering when the time is up.
    StepClock(delta);
  }
  // Checked again after the step, so the countdown image goes in the same frame in which the
  // countdown ends.
  m_View.filled_next_quest.Owner().SetActive(IsCountingDown());
}

void MIVOSoloGameBehaviour::SetRoom(const Room& room) {
  mRoom = room;
  // Marks left from an earlier match must not show in the new room.
  HideAllBGSelect();
}

bool MIVOSoloGameBehaviour::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  using Screen = MIVOSoloGameBehaviour;
  // Built once, on the first reply. It holds member pointers rather than a screen, and each call
  // passes in its own `*this`.
  static const ReplyTable<Screen> replies{
      {"mivo_play_solo", &Screen::OnPlay},
      {"mivo_show_question", &Screen::OnQuestion},
      {"mivo_user_answer_solo", &Screen::OnAnswer},
      {"mivo_solo_help", &Screen::OnHelp},
      {"mivo_stop_solo", &Screen::OnStop},
      {"mivo_finish_match_solo", &Screen::OnFinishMatch},
      {"update_money_now", &Screen::UpdateMoneyNow},
      {"mivo_message", [](const ParamObject& params) { ShowToast(params.GetString("message")); }},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void MIVOSoloGameBehaviour::SetUserInfo() const {
  m_View.nickNameLb->SetText(Config.__NICK_NAME__);
  m_View.userIdLb->SetText(fmt::format("ID: {}", Config.__USER_ID__));
  UpdateMoneyNow();
  UtilsFunction::LoadSpriteImageFromUrl(Config.__AVATAR_LINK__, m_View.avatarSp);
}

void MIVOSoloGameBehaviour::UpdateMoneyNow() const {
  // Takes no amounts from the reply that triggers it: Config has to hold the new balances before
  // this runs.
  m_View.moneyLb->SetText(Dotted(Config.__MONEY__));
  m_View.diamondLb->SetText(Dotted(Config.__DIAMOND__));
}

void MIVOSoloGameBehaviour::SetBtnStatePlay(bool isPlaying) const {
  for (const auto& button : {m_View.btnPlay, m_View.btnLeft, m_View.btnRight}) button.Owner().SetActive(!isPlaying);
  m_View.btnStopGame.Owner().SetActive(isPlaying);
  ShowQuestionArea(isPlaying);
}

void MIVOSoloGameBehaviour::ShowQuestionArea(bool shown) const {
  m_Area.goQuestion.SetActive(shown);
  m_View.foyer.SetActive(!shown);
}

void MIVOSoloGameBehaviour::ShowCurrentBetInfo(const QuestionPacks& packs) const {
  m_View.moneyBetLb->SetText(packs.IsFree() ? std::string(kFree) : Dotted(packs.Bet()));
  // The awards arrive already scaled to the bet in view. Show also takes the marker off the
  // ladder, so a rung has to be set after this call.
  m_View.ladder.Show(packs.Awards(), packs.FirstQuestion());
}

void MIVOSoloGameBehaviour::NextPackQuestion() { Controller().NextPackQuestion(); }

void MIVOSoloGameBehaviour::PriviosPackQuestion() { Controller().PriviosPackQuestion(); }

void MIVOSoloGameBehaviour::BntPlaySoloOnClick() {
  const QuestionPacks& packs = Controller().Packs();
  const std::string value = fmt::format("[DB940D]{}[-]", Dotted(packs.Bet()));
  // A pack is free when its bet is no higher than the first in the list: with bets of 100 and 200,
  // the 100 pack gets the free wording and the 200 pack is offered at its price.
  Confirm(packs.IsFree() ? fmt::format("Chơi {} với gói câu hỏi {}", kFree, value)
                         : fmt::format("Đồng ý tham gia chơi với gói câu hỏi trị giá {}", value),
          [] { Controller().PlaySolo(); });
  PlayClick();
}

void MIVOSoloGameBehaviour::BntStopSoloOnClick() const {
  // Hidden before the request goes out, so no lifeline can be tapped while the stop is pending.
  HideHelpBtn();
  SendMessage("mivo.mivo_stop_solo", {}, mRoom);
  ShowWaitting(true);
  PlayClick();
}

void MIVOSoloGameBehaviour::BackLobbyOnClick() const {
  // The banner from OnStart goes only once leaving is confirmed and the command sent. A player who
  // declines keeps it.
  ConfirmLeaving([] { AdsController::Instance().HideBannerAd(); });
}

}  // namespace zv
