/*
 * Builds the widgets of one seat and keeps its mark, its tint and isPlaying in step. Init fills in
 * the player, and SetStateResult then shows how the last answer went. A seat used again needs both
 * calls, since Init does not remove an old mark.
 */
#include "games/quiz/arena/arena_seat.h"

#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "games/quiz/flourish.h"

namespace zv {
namespace {

constexpr Color kOutOfMatch = Color::Hex(0x5E5266);
constexpr float kSmallestEmotion = 64;

Node AddMark(const Node& seat, std::string_view name, const Picture& picture, float diameter) {
  // At a diameter of 100 the mark sits 45 right of the middle and 24 above it, 36 across.
  Node mark = ui::Image(seat, name, Vec2{0.45F, 0.24F} * diameter, picture, Vec2(diameter * 0.2F + 16)).Owner();
  mark.SetActive(false).Add<PopIn>(0.3F);
  return mark;
}

}  // namespace

void PlayerMIVOOther::OnCreate() {
  const auto [diameter, width, textSize] = m_Look;
  const Node& seat = Owner();
  // With a diameter of 100 and text of 20 the name is at -50 - 12 = -62, and the gold at -62 -
  // 21.6 = -83.6.
  const float nameY = -diameter / 2 - textSize * 0.6F;
  avatarIcon = ui::Avatar(seat, "avatar", {0, 0}, diameter);
  nickNameRunScroll =
      AddMarquee<NickNameRunScroll>(seat, "nick_name", {0, nameY}, width, ui::kStrong.Sized(textSize).Plain());
  moneyLb = ui::Text(seat, "gold", {0, nameY - textSize * 1.08F}, "", ui::kAmount.Sized(textSize - 2).Fit(width));
  imgCorrect = AddMark(seat, "mark_right", "quiz/mark_right", diameter);
  imgIncorrect = AddMark(seat, "mark_wrong", "quiz/mark_wrong", diameter);
  emotionController = AddEmotionWidget(seat, {0, 0}, std::max(diameter, kSmallestEmotion), {0, -diameter * 1.42F});
}

void PlayerMIVOOther::Init(const QuizPlayer& player) {
  user_name = player.user_name;
  userId = player.id;
  isPlaying = true;
  ui::ShowAvatar(avatarIcon, player.avatar);
  avatarIcon.Get<Sprite>()->SetColor(ui::kWhite);
  nickNameRunScroll->SetNickName(player.nick_name);
  moneyLb->SetText(Dotted(player.money));
}

void PlayerMIVOOther::SetStateResult(SeatResult result) {
  // Only a wrong answer puts a seat out; kNone keeps it playing, without a mark.
  isPlaying = result != SeatResult::kWrong;
  imgCorrect.SetActive(result == SeatResult::kRight);
  imgIncorrect.SetActive(!isPlaying);
  avatarIcon.Get<Sprite>()->SetColor(isPlaying ? ui::kWhite : kOutOfMatch);
}

}  // namespace zv
