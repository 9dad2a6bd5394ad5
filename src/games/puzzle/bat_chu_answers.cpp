/*
 * Plays out the server's verdict on a word, for a piece's question and for the main one. Each
 * reply is read into a PuzzleAnswer and starts a sequence, which first waits about two seconds for
 * ShowVerdict. A wrong answer ends there; a right one goes on to the coins and then asks the
 * server to select a piece. The new balances are in Config before the coins fly, but CoinEffect
 * writes them to the labels only once the coins are in.
 */
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "engine/scene/stage.h"
#include "games/puzzle/bat_chu_game_behaviour.h"

namespace zv {
namespace {

constexpr float kRightMarkSeconds = 2;
constexpr float kWrongMarkSeconds = 3;
constexpr float kHintSeconds = 10;
constexpr std::string_view kCheers[] = {"Nhat", "Nhi", "win"};

// The marks and the server's words; then a wrong word is emptied, and a right one's balances are taken.
Sequence ShowVerdict(Handle<WordBoard> question, PuzzleAnswer answer) {
  question->HideLetters();
  ShowWaitting(false);
  question->ShowMarks(answer.right, answer.right ? kRightMarkSeconds : kWrongMarkSeconds);
  co_await Seconds(1);
  ShowToast(answer.message);
  PlaySound(answer.right ? kCheers[RandomInt(0, std::size(kCheers))] : "Thua");
  co_await Seconds(1);
  if (!answer.right) co_return question->StartOver();
  Config.__MONEY__ = answer.money;
  Config.__DIAMOND__ = answer.diamond;
}

}  // namespace

void BatChuGameBehaviour::OnAnswerC(const ParamObject& params) {
  Owner().Start(ShowResultAnswerC(ReadPieceAnswer(params)));
}

void BatChuGameBehaviour::OnAnswerM(const ParamObject& params) {
  Owner().Start(ShowResultAnswerM(ReadMainAnswer(params)));
}

Sequence BatChuGameBehaviour::ShowResultAnswerC(PuzzleAnswer answer) {
  co_await ShowVerdict(componentQuestion, answer);
  if (!answer.right) co_return;
  // With no cover for the piece number, the coins start from the main picture instead.
  const Node source = Cover(answer.piece) ? Cover(answer.piece).Owner() : mainQuestion->img_url.Owner();
  co_await CoinEffect(answer.diamondWin, source.WorldPosition());
  SendPiece("bat_chu.bat_chu_select_pice", answer.piece);
  co_await Seconds(1);
  if (const Handle<BatChuPice> next = Cover(answer.nextPiece)) next->ShowHint(true, kHintSeconds);
}

Sequence BatChuGameBehaviour::ShowResultAnswerM(PuzzleAnswer answer) {
  co_await ShowVerdict(mainQuestion, answer);
  if (!answer.right) co_return;
  co_await CoinEffect(answer.diamondWin, mainQuestion->img_url.Owner().WorldPosition());
  // Pieces count from 0, so this selects the last one.
  SendPiece("bat_chu.bat_chu_select_pice", kPieceCount - 1);
}

Sequence BatChuGameBehaviour::CoinEffect(int money_win, Vec2 posFrom) {
  co_await PayIntoPurse(posFrom, posCoin, posAddCoin, money_win);
  UpdateMoneyNow();
  // The exchange empties the stored result before showing it, so a later coin effect does not
  // bring the same result up again.
  if (paramsLevelResult) ShowLevelResult(*std::exchange(paramsLevelResult, std::nullopt));
}

}  // namespace zv
