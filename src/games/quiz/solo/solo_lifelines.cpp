// The solo lifelines, each paced by the host's voice.
#include "account/lobby/balances.h"
#include "core/audio/audio_manager.h"
#include "games/quiz/solo/solo_behaviour.h"

namespace zv {
namespace {

constexpr float kFiftyFiftyAnnounced = 4;
constexpr float kAudienceVotes = 5;
constexpr float kAudienceStep = 0.02F;
constexpr float kExpertThinks = 3;
constexpr float kPhoneRings = 7;
constexpr float kFriendSpeaks = 5;
constexpr float kFriendCardStays = 4;

}  // namespace

void MIVOSoloGameBehaviour::OnHelp(const ParamObject& params) {
  // A refused lifeline leaves the balances and the answer time as they were, and starts no
  // display.
  if (ToastIfRefused(params)) return;
  const float timeLeft = ReadSeconds(params, "time_answer_solo");
  // Only the call to a friend is recognised by its id here; the choice among the others is left to
  // ReadLifelineDisplay.
  Sequence display = params.GetString("id") == kHelpCallFriend ? ShowHelpCallFriend(params.GetInt("answer_selected"))
                                                               : ReadLifelineDisplay(params);
  StoreBalances(params);
  UpdateMoneyNow();
  SetAnswerTime(timeLeft);
  Owner().Start(std::move(display));
}

// The list is taken by value because it is used after the wait, when a caller's own list could be
// gone.
Sequence MIVOSoloGameBehaviour::ShowHelp50(std::vector<int> removed) {
  checkCanAnswer = false;
  AudioManager::Instance().PlaySoundMC("remove50");
  co_await WaitWithNotice("Đang bỏ hai đáp án sai...", kFiftyFiftyAnnounced);
  RemoveAnswers(removed);
  checkCanAnswer = true;
}

Sequence MIVOSoloGameBehaviour::ShowHelpKhanGia(PerAnswer<int> percents) {
  checkCanAnswer = false;
  AudioManager::Instance().PlaySoundMC("help_ask");
  co_await WaitWithNotice("Khán giả đang bình chọn...", kAudienceVotes);
  co_await RaiseAudienceBars(percents, kAudienceStep);
  co_await SettleAudienceBars(percents);
}

Sequence MIVOSoloGameBehaviour::ShowHelpChuyenGia(int suggested) {
  checkCanAnswer = false;
  OpenExpertPanel(suggested);
  co_await Seconds(kExpertThinks);
  // Set before the closing of the panel is awaited, so the flag is back 3 seconds in and does not
  // depend on how long the panel stays.
  checkCanAnswer = true;
  co_await CloseExpertPanelLater();
}

Sequence MIVOSoloGameBehaviour::ShowHelpCallFriend(int suggested) {
  checkCanAnswer = false;
  ShowSuggestion(m_Area.starCallFriend, suggested);
  AudioManager::Instance().PlaySoundMC("conect_call");
  co_await WaitWithNotice("Đang gọi cho người thân...", kPhoneRings);
  // Without a valid suggestion no voice is played, but the notice and the card still run their
  // course.
  if (IsAnswer(suggested)) AudioManager::Instance().PlaySoundTroGiup(suggested);
  // The flag returns after the 7 seconds of ringing. The notice then stays for 5, so the card
  // appears 12 seconds in and goes at 16.
  checkCanAnswer = true;
  co_await WaitWithNotice("Người thân đang trả lời...", kFriendSpeaks);
  m_Area.starCallFriend.card.SetActive(true);
  co_await Seconds(kFriendCardStays);
  m_Area.starCallFriend.card.SetActive(false);
}

// The words are compared again after the wait, so they must outlive it. The string literals passed
// in this file do.
Sequence MIVOSoloGameBehaviour::WaitWithNotice(std::string_view words, float seconds) {
  const Handle<Label> notice = m_View.lifelineNotice;
  notice->SetText(words);
  notice.Owner().SetActive(true);
  co_await Seconds(seconds);
  // Another lifeline may have taken the plate meanwhile.
  if (notice->Text() == words) notice.Owner().SetActive(false);
}

}  // namespace zv
