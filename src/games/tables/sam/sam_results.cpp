// The three ways in which a Sâm match ends: played out, by a declaration that failed, and by a special hand.
//
// A change of exactly 0 is a loss on the board and a win on the seat, except in a match without a declaration.

#include <fmt/core.h>

#include "games/tables/sam/sam_controller.h"

namespace zv {
namespace {

constexpr const char* kWonSam = "Thắng Sâm";
constexpr const char* kFinedSam = "Phạt Sâm";
constexpr int kWinLabel = 0;
constexpr int kLossLabel = 1;

struct SpecialHand {
  std::string_view name;
  std::string_view banner;
};

SpecialHand SpecialHandOf(int finishType) {
  constexpr SpecialHand kHands[] = {
      {"Sảnh Rồng", "sanhrong"}, {"Tứ Quý", "tuquy"}, {"5 Đôi", "5doi"}, {"3 Sám", "3sam"}, {"Đồng Hoa", "donghoa"}};
  return finishType >= 1 && finishType <= std::ssize(kHands) ? kHands[finishType - 1] : SpecialHand();
}

struct Ending {
  int matchType;  // not 0: there was a declaration
  int paysForAll;
  int endedOnTwo;

  int TypeLostOf(const ResultEntry& entry) const {
    if (entry.cardsLeft.size() == SamController::kHandSize) return TypeLost::kPlayedNothing;
    if (entry.seat == paysForAll) return TypeLost::kPaysForAll;
    return entry.seat == endedOnTwo ? TypeLost::kEndedOnTwo : TypeLost::kPlain;
  }

  Verdict Outcome(const ResultEntry& entry) const {
    if (matchType != 0) {
      return entry.moneyChange > 0 ? Verdict{kWonSam, kBigWinSound} : Verdict{"Thua Sâm", kBigLossSound};
    }
    if (entry.moneyChange >= 0) return {"Thắng", kWinSound};
    switch (TypeLostOf(entry)) {
      case TypeLost::kPlayedNothing:
        return {"Thua Cóng", kBigLossSound};
      case TypeLost::kPaysForAll:
        return {"Đền Làng", kBigLossSound};
      case TypeLost::kEndedOnTwo:
        return {"Thối 2 cuối", kBigLossSound};
      default:
        return {fmt::format(" còn {} lá", entry.cardsLeft.size()), kLossSound};
    }
  }
};

}  // namespace

void SamController::OnFinishMatch(const ParamObject& params) {
  const Ending ending{params.GetInt("match_type"), params.GetInt("penalty_notify_one"),
                      params.GetInt("penalty_fight_two")};
  const std::vector<ResultEntry> results = ReadResults(params, kMoneyChangeKey);
  const auto verdict = [&](ResultEntry entry) {
    entry.threeOfSpades = false;  // it is not fined in a match that is played out
    Verdict outcome = ending.Outcome(entry);
    outcome.text += FinesText(entry);
    return outcome;
  };
  const auto showLabel = [&](const PlayerController& player, const ResultEntry& entry) {
    player.ShowResultLabelSam(ending.matchType, ending.TypeLostOf(entry), true, entry.moneyChange);
  };
  mCountdownTimeSam = 0;
  HideStatusLines();
  ShowResults(results, {verdict, showLabel});
}

void SamController::OnFinishByPenalty(const ParamObject& params) {
  const std::vector<ResultEntry> results = ReadResults(params, kMoneyChangeKey);
  const auto verdict = [](const ResultEntry& entry) {
    return entry.moneyChange > 0 ? Verdict{kWonSam, kBigWinSound} : Verdict{kFinedSam, kBigLossSound};
  };
  const auto showLabel = [](const PlayerController& player, const ResultEntry& entry) {
    const bool fined = entry.moneyChange < 0;
    player.ShowResultLabelPenaltySam(fined ? kFinedSam : kWonSam, fined ? kLossLabel : kWinLabel);
  };
  mCountdownTimeSam = 0;
  HideStatusLines();
  ShowButtonSam(false);
  ShowResults(results, {verdict, showLabel});
}

void SamController::OnFinishSpecial(const ParamObject& params) {
  const SpecialFinish finish = ReadSpecialFinish(params, kMoneyInTableKey);
  const SpecialHand hand = SpecialHandOf(finish.type);
  const auto verdict = [&](const ResultEntry& entry) {
    return entry.moneyChange > 0 ? BigWin(hand.name) : LossToSpecialHand(entry);
  };
  const auto showLabel = [&](const PlayerController& player, const ResultEntry& entry) {
    player.ShowResultLabelSpecialSam(finish.type, true, entry.moneyChange);
  };
  // An instant win comes during the declaration, whose buttons and clock would go on offering a match that is over.
  CloseDeclaration();
  ShowResults(finish.results, {verdict, showLabel, kBigWinSound});
  ShowSpecialCard(finish.cards, hand.banner);
}

}  // namespace zv
