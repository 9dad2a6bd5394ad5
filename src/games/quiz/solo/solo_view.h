// The parts of the "MIVOSoloGamePanel" template, besides its question area.
#pragma once

#include "core/ui/board_fade.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"
#include "games/quiz/question_view.h"
#include "games/quiz/solo/award_ladder.h"

namespace zv {

struct SoloView {
  Handle<Button> btnBack;
  Node avatarSp;
  Handle<Label> nickNameLb;
  Handle<Label> userIdLb;
  Handle<Label> moneyLb;
  Handle<Label> diamondLb;

  // The statistics and the choice of a pack, which give way to the question area.
  Node foyer;
  Handle<Label> moneyBetLb;
  Handle<Button> btnPlay;
  Handle<Button> btnLeft;
  Handle<Button> btnRight;

  AwardLadder ladder;
  Handle<Button> btnStopGame;
  Handle<Sprite> filled_next_quest;
  Handle<Label> lifelineNotice;  // on the node of its plate

  Node effectPanel;
  Node posCoin;
  Node posAddCoin;

  Handle<SetEnableBoard> popupResult;
  Handle<Label> resultQuestLb;
  Handle<Label> resultTimeLb;
  Handle<Label> resultGoldLb;
  Handle<Label> resultExpLb;
  Node fxResult;
};

void BuildSoloQuiz(const Node& root);

}  // namespace zv
