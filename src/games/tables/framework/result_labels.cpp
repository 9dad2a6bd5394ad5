// The words that a seat shows at the end of a shedding game.

#include <span>

#include "games/tables/framework/player_controller.h"
#include "games/tables/framework/shedding/match_result.h"

namespace zv {
namespace {

using Text = std::optional<std::string_view>;

constexpr std::string_view kWon = "Thắng";
// The position is the loss code, from 0, and TypeLost::kPlain serves as an index too, so the order
// must not change.
constexpr std::string_view kLosses[] = {"Thua Cóng", kLostToSpecialHand, "Thua", "Đền Làng", "Thối 2 cuối"};

// Empty outside the list, whose first name has the code `first`.
std::string_view NameOf(int code, int first, std::span<const std::string_view> names) {
  // Widened before subtracting, since an extreme code less `first` may not fit an int.
  const int64_t index = int64_t{code} - first;
  return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

// Gives no value at all for the keep code, which is not the same as an empty string.
Text UnlessKept(int code, std::string_view text) { return code == TypeLost::kKeepText ? Text() : text; }

}  // namespace

std::string_view RankName(int rank) {
  constexpr std::string_view kNames[] = {"Thua Cóng", "Bét", "", "Nhất", "Nhì", "Ba"};
  // Rank -2 is the first name, 1 is "Nhất" and 3 is "Ba"; 0 and anything beyond the list give an
  // empty text.
  return NameOf(rank, -2, kNames);
}

std::string_view SpecialHandName(int finishType) {
  constexpr std::string_view kNames[] = {"Sảnh Rồng", "5 Đôi Thông", "Tứ Quý 2", "3 Đôi Thông",
                                         "6 Đôi",     "Tứ Quý 2",    "Cùng Màu"};
  return NameOf(finishType, 1, kNames);
}

void PlayerController::ShowResultLabelTLMN(int rank, bool visible) const {
  ShowResult(rank == 1, visible ? RankName(rank) : Text(), visible);
}

void PlayerController::ShowResultLabelTLDL(int typeLost, bool visible, int64_t money_change) const {
  // A change of zero counts as a win, here and in the methods below that take the amount.
  const bool won = money_change >= 0;
  // Codes above kPlain get an empty text here, though kLosses goes on; ShowResultLabelSam does
  // name them.
  const std::string_view loss = typeLost <= TypeLost::kPlain ? NameOf(typeLost, 0, kLosses) : "";
  ShowResult(won, UnlessKept(typeLost, won ? kWon : loss), visible);
}

void PlayerController::ShowResultLabelSam(int match_type, int typeLost, bool visible, int64_t money_change) const {
  const bool won = money_change >= 0;
  std::string_view text = won ? kWon : NameOf(typeLost, 0, kLosses);
  if (text.empty()) text = kLosses[TypeLost::kPlain];
  // Overrides whatever the loss code chose, but UnlessKept still has the last word.
  if (match_type != 0) text = won ? "Thắng Sâm" : "Thua Sâm";
  ShowResult(won, UnlessKept(typeLost, text), visible);
}

void PlayerController::ShowResultLabelSpecial(int finish_type, bool visible, int64_t money_change) const {
  const bool won = money_change >= 0;
  ShowResult(won, UnlessKept(finish_type, won ? SpecialHandName(finish_type) : kLostToSpecialHand), visible);
}

void PlayerController::ShowResultLabelSpecialSam(int finish_type, bool visible, int64_t money_change) const {
  // Numbered differently from SpecialHandName: code 3 is "5 Đôi" here and "Tứ Quý 2" there.
  constexpr std::string_view kNames[] = {"Sảnh Rồng", "Tứ Quý 2", "5 Đôi", "3 Sám", "Đồng Hoa"};
  const bool won = money_change >= 0;
  ShowResult(won, UnlessKept(finish_type, won ? NameOf(finish_type, 1, kNames) : kLostToSpecialHand), visible);
}

void PlayerController::ShowResultLabelPenaltySam(std::string_view text, int indexLabel) const {
  ShowResult(indexLabel == 0, text, true);
}

}  // namespace zv
