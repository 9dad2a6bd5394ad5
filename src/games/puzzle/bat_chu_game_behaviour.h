// The puzzle's screen: the list of levels, the two questions of an open level, and the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/label.h"
#include "games/puzzle/bat_chu_pice.h"
#include "games/puzzle/bat_chu_result_board.h"
#include "games/puzzle/level_list.h"
#include "games/puzzle/word_board.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class BatChuGameBehaviour : public Component {
 public:
  void SetRoom(const Room& room);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void SetUserInfo() const;
  void UpdateMoneyNow() const;
  void HideAllHintPice() const;

  // A card's or a cover's name is its number.
  void LevelOnClick(const Node& card) const;
  void SelectPiceOnClick(const Node& cover) const;
  void NextLevelOnClick() const;
  void HelpComponentOnClick() const { AskForHelp(*componentQuestion, "bat_chu.help_c"); }
  void HelpMainOnClick() const { AskForHelp(*mainQuestion, "bat_chu.help_m"); }
  void BackLobbyOnClick() const;
  void SendAnswer(std::string_view command, const std::string& word) const;

  Handle<Label> moneyLb, diamondLb, nickNameLb, userIdLb;
  Node avatarSp;
  Node goLevelSelect;
  Handle<LevelList> levels;
  Handle<WordBoard> componentQuestion, mainQuestion;
  std::vector<Handle<BatChuPice>> pices;
  // Where the coins fly to, and where the amount shows.
  Node posCoin, posAddCoin;
  Handle<BatChuResultBoard> batChuResultBoard;

 private:
  void OnJoinRoom(const ParamObject& params);
  void OnLoadSelectLevel(const ParamObject& params) { ShowLevelSelection(ReadLevelStars(params)); }
  void OnPlayLevel(const ParamObject& params);
  void OnAnswerC(const ParamObject& params);
  void OnAnswerM(const ParamObject& params);
  void OnLevelResult(const ParamObject& params) { paramsLevelResult = ReadPuzzleResult(params); }

  void ShowViews(bool levelOpen);
  void ShowLevelSelection(std::vector<int> levelStars);
  void ShowLevelInfo(const PuzzleLevel& level);
  void ShowLevelResult(const PuzzleResult& result) const;
  void PlayLevel(int level) const;
  void SendPiece(std::string_view command, int piece) const;
  void AskForHelp(const WordBoard& question, std::string_view command) const;
  // Empty for a number that has no cover.
  Handle<BatChuPice> Cover(int piece) const;

  // What follows an answer (bat_chu_answers.cpp).
  Sequence ShowResultAnswerC(PuzzleAnswer answer);
  Sequence ShowResultAnswerM(PuzzleAnswer answer);
  Sequence CoinEffect(int money_win, Vec2 posFrom);

  Room mRoom;
  bool m_LevelOpen = false;
  int currentLevel = 1;
  int currentPice = 0;
  // It waits for the coins of the answer that ended the level.
  std::optional<PuzzleResult> paramsLevelResult;
};

void BuildBatChuGamePanel(const Node& root);

}  // namespace zv
