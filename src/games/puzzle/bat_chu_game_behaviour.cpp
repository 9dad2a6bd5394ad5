/*
 * Runs the puzzle room's screen, between the choice of levels and an open level. Replies come in
 * through UpdateResponse, whose table hands each to a method that updates the views; clicks go out
 * as messages that carry the room. Requests that wait for an answer put up the waiting screen, and
 * the handler of the reply takes it down. ShowLevelInfo records the current level and piece, which
 * the later requests send back, so it must run before them.
 */
#include "games/puzzle/bat_chu_game_behaviour.h"

#include <fmt/core.h>

#include "account/ads/ads_controller.h"
#include "account/lobby/balances.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/ui/board_fade.h"
#include "core/ui/dialogs.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "core/util/utils_function.h"

namespace zv {

void BatChuGameBehaviour::SetRoom(const Room& room) {
  mRoom = room;
  ShowViews(false);
}

bool BatChuGameBehaviour::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  // The table is static and so shared by all instances; Dispatch is given the object to call.
  // Commands arrive without the "bat_chu." prefix that the requests carry.
  static const ReplyTable<BatChuGameBehaviour> replies{
      {"bat_chu_join_room", &BatChuGameBehaviour::OnJoinRoom},
      {"bat_chu_load_select_level", &BatChuGameBehaviour::OnLoadSelectLevel},
      {"bat_chu_play_level", &BatChuGameBehaviour::OnPlayLevel},
      {"bat_chu_answer_c", &BatChuGameBehaviour::OnAnswerC},
      {"bat_chu_answer_m", &BatChuGameBehaviour::OnAnswerM},
      {"update_money_now", &BatChuGameBehaviour::UpdateMoneyNow},
      {"show_level_result", &BatChuGameBehaviour::OnLevelResult},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void BatChuGameBehaviour::OnJoinRoom(const ParamObject& params) {
  std::vector<int> levelStars = ReadLevelStars(params);
  StoreBalances(params);
  // Comes after StoreBalances, because the labels are filled from Config.
  SetUserInfo();
  ShowLevelSelection(std::move(levelStars));
}

void BatChuGameBehaviour::OnPlayLevel(const ParamObject& params) {
  ShowWaitting(false);
  // A refusal leaves the present view as it is and only shows the server's message.
  if (!params.GetBool("is_success")) return ShowToast(params.GetString("message"));
  ShowLevelInfo(ReadPuzzleLevel(params));
}

void BatChuGameBehaviour::SetUserInfo() const {
  nickNameLb->SetText(Config.__NICK_NAME__);
  userIdLb->SetText(fmt::format("ID: {}", Config.__USER_ID__));
  UpdateMoneyNow();
  UtilsFunction::LoadSpriteImageFromUrl(Config.__AVATAR_LINK__, avatarSp);
}

void BatChuGameBehaviour::UpdateMoneyNow() const {
  moneyLb->SetText(Dotted(Config.__MONEY__));
  diamondLb->SetText(Dotted(Config.__DIAMOND__));
}

// The flag and the three nodes change together here, so BackLobbyOnClick can trust m_LevelOpen to
// tell which view is up.
void BatChuGameBehaviour::ShowViews(bool levelOpen) {
  m_LevelOpen = levelOpen;
  goLevelSelect.SetActive(!levelOpen);
  componentQuestion.Owner().SetActive(levelOpen);
  mainQuestion.Owner().SetActive(levelOpen);
}

void BatChuGameBehaviour::ShowLevelSelection(std::vector<int> levelStars) {
  ShowViews(false);
  levels->Show(std::move(levelStars));
  ShowWaitting(false);
}

void BatChuGameBehaviour::ShowLevelInfo(const PuzzleLevel& level) {
  ShowViews(true);
  currentPice = level.piece.id;
  currentLevel = level.main.id;
  // Pieces count from 0 but are shown from 1, so id 0 reads "Mảnh ghép 1". The sum is made in 64
  // bits so that the largest int cannot overflow.
  componentQuestion->Show(level.piece, fmt::format("Mảnh ghép {}", int64_t{currentPice} + 1));
  mainQuestion->Show(level.main, fmt::format("Level {}", currentLevel));
  for (int i = 0; i < std::ssize(pices); ++i) {
    pices[i]->SetCurrent(i == currentPice);
    // A cover stays only over a piece that is not yet uncovered: with 0 and 3 in the list, covers
    // 0 and 3 are turned off.
    pices[i].Owner().SetActive(std::ranges::count(level.uncovered, i) == 0);
  }
  AdsController::Instance().ShowBannerAdTop();
}

void BatChuGameBehaviour::ShowLevelResult(const PuzzleResult& result) const {
  levels->SetStars(result.levelStars);
  batChuResultBoard->txtNextLevel->SetText(fmt::format("Chơi Tiếp Lv.{}", result.nextLevel));
  batChuResultBoard.Owner().Get<SetEnableBoard>()->ChangeBoardState(true, true);
  batChuResultBoard->SetInfo(result);
}

// A number outside the covers, such as -1, gives an empty handle, which callers must test before
// use.
Handle<BatChuPice> BatChuGameBehaviour::Cover(int piece) const {
  return piece >= 0 && piece < std::ssize(pices) ? pices[piece] : Handle<BatChuPice>();
}

void BatChuGameBehaviour::HideAllHintPice() const {
  for (const auto& cover : pices) cover->ShowHint(false, 0);
}

void BatChuGameBehaviour::PlayLevel(int level) const {
  SendMessage("bat_chu.bat_chu_play_level", ParamObject().PutInt("level", level), mRoom);
  ShowWaitting(true);
}

// Puts up no waiting screen, so a caller that wants one shows it itself. The answer sequences send
// without it.
void BatChuGameBehaviour::SendPiece(std::string_view command, int piece) const {
  SendMessage(command, ParamObject().PutInt("pice", piece).PutInt("level", currentLevel), mRoom);
}

void BatChuGameBehaviour::SendAnswer(std::string_view command, const std::string& word) const {
  SendMessage(command,
              ParamObject().PutInt("level", currentLevel).PutInt("pice", currentPice).PutString("key_word", word),
              mRoom);
}

// The card's name must be its level number, as std::stoi throws on a name that does not start with
// one. A press on a locked level does nothing.
void BatChuGameBehaviour::LevelOnClick(const Node& card) const {
  if (const int level = std::stoi(card.Name()); level <= levels->LevelUnlock()) PlayLevel(level);
}

void BatChuGameBehaviour::NextLevelOnClick() const {
  PlayClick();
  batChuResultBoard.Owner().Get<SetEnableBoard>()->ChangeBoardState(false, true);
  PlayLevel(levels->LevelUnlock() + 1);
}

void BatChuGameBehaviour::SelectPiceOnClick(const Node& cover) const {
  PlayClick();
  // The cover's name has to be its piece number, for the same conversion.
  SendPiece("bat_chu.bat_chu_select_pice", std::stoi(cover.Name()));
  ShowWaitting(true);
  HideAllHintPice();
}

// The question only decides whether the help can be paid for; the message carries the current
// piece in either case. Without enough balance nothing is sent.
void BatChuGameBehaviour::AskForHelp(const WordBoard& question, std::string_view command) const {
  PlayClick();
  if (!question.CanAffordHelp()) return ShowToast("Bạn không đủ [FFFF00]VÀNG[-] để sử dụng sự trợ giúp này!");
  SendPiece(command, currentPice);
  ShowWaitting(true);
}

// Goes back one step at a time: an open level returns to the choice of levels once the server
// replies, and from there the player is asked before leaving the room.
void BatChuGameBehaviour::BackLobbyOnClick() const {
  if (m_LevelOpen) {
    ShowWaitting(true);
    SendMessage("bat_chu.bat_chu_load_select_level", {}, mRoom);
  } else {
    // The room is copied into the callback, which holds no pointer to this object and so does not
    // depend on it when the player answers.
    Confirm(kLeaveRoomQuestion, [room = mRoom] {
      ShowWaitting(true);
      SendMessage("bat_chu.bat_chu_leave_room", {}, room);
    });
  }
  // Runs on both paths and does not wait for the answer to the question; ShowLevelInfo brings the
  // banner back with the next level.
  AdsController::Instance().HideBannerAd();
  PlayClick();
}

}  // namespace zv
