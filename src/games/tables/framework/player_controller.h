// The widget of one occupied seat at any of the six tables. It only shows what it is told.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/widgets/slider.h"
#include "games/tables/framework/seat_view.h"

namespace zv {

// How long a floating amount usually stays.
inline constexpr float kMoneyChangeSeconds = 3.5F;

// Why a seat lost, for its result label.
struct TypeLost {
  static constexpr int kKeepText = -1;
  static constexpr int kPlayedNothing = 0;
  static constexpr int kToSpecialHand = 1;
  static constexpr int kPlain = 2;
  static constexpr int kPaysForAll = 3;
  static constexpr int kEndedOnTwo = 4;
};

// Fades never cancel each other: a hide that is waiting for its delay still runs after a later show.
class PlayerController : public Component {
 public:
  explicit PlayerController(SeatView view) : host(view.host), slierTime(view.timer), m_View(std::move(view)) {}

  void SetUserName(std::string_view userName) { mUserName = userName; }
  const std::string& GetUserName() const { return mUserName; }
  void SetNickName(std::string_view nickName);
  const std::string& GetNickName() const { return mNickName; }
  void SetMoney(int64_t money);
  int64_t GetMoney() const { return mMoney; }
  void SetState(int state) { mState = state; }
  int GetState() const { return mState; }
  void LoadAvatar(std::string_view avatar);
  const std::string& GetAvatarLink() const { return mAvatar; }

  void SetVisibleHost(bool visible) const { host.SetActive(visible); }
  void SetVisiblTimer(bool visible) const { slierTime.Owner().SetActive(visible); }
  const Handle<Slider>& GetSlierTime() const { return slierTime; }
  // The status line and the centre label. Hiding waits a second and leaves the text.
  void SetVisibleLabel(bool visible, std::string_view str) const;
  void ShowLabelCenter(bool visible, std::string_view str) const;

  // A floating amount. The money label follows; `mMoney` does not.
  void ShowMoneyChange(int64_t new_money, int64_t delta_money, float dTimeRemove);
  void ShowMoneyChangeXocDia(int64_t new_money, int64_t delta_money, float dTimeRemove);

  // The win and loss labels (result_labels.cpp). Hiding hides both; a code of -1 leaves the texts as they are.
  void ShowResultLabelTLMN(int rank, bool visible) const;
  void ShowResultLabelTLDL(int typeLost, bool visible, int64_t money_change) const;
  void ShowResultLabelSam(int match_type, int typeLost, bool visible, int64_t money_change) const;
  void ShowResultLabelSpecial(int finish_type, bool visible, int64_t money_change) const;
  void ShowResultLabelSpecialSam(int finish_type, bool visible, int64_t money_change) const;
  // `indexLabel` is 0 for the win label and 1 for the loss label.
  void ShowResultLabelPenaltySam(std::string_view text, int indexLabel) const;

  // Index 0 is the first notice and any other the second; -1 leaves its text. Hiding hides both, after `dTimeTween`.
  void ShowNotifyLabel(int indexValue, bool visible, std::string_view text, float dTimeTween) const;
  // The badge of a poker action, in place of the nick. Any other word brings the nick back.
  void ShowPokerLabelTop(std::string_view str) const;
  void SetHightLight(bool isHightLight);
  void ShowEmotion(std::string_view emotion) const;
  const Handle<EmotionController>& Emotions() const { return m_View.emotion; }

  // For a table whose cards lie where some of the parts usually are.
  const SeatView& Parts() const { return m_View; }

  void ResetAllCoroutine() { m_ListCoroutine.StopAll(); }
  void Destroy();

  std::string mAvatar;
  std::string mUserName;
  std::string mNickName;
  int64_t mMoney = 0;
  int mState = 0;
  bool isHightLightPoker = false;
  SequenceList m_ListCoroutine;
  Node host;
  Handle<Slider> slierTime;

 private:
  void WriteMoney(int64_t money) const;
  void FloatAmount(int64_t delta, float scale, float rise, float seconds);
  void ShowResult(bool won, std::optional<std::string_view> text, bool visible) const;

  SeatView m_View;
};

// Adds an empty seat widget.
Handle<PlayerController> AddSeat(const Node& parent, std::string_view name, Vec2 at);

// "Nhất" to "Thua Cóng" for a Tiến Lên rank, and the name of a Tiến Lên special hand; empty for other codes.
std::string_view RankName(int rank);
std::string_view SpecialHandName(int finishType);

}  // namespace zv
