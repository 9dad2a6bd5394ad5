// The parts of the "MIVOArenaGamePanel" template, besides its question area.
#pragma once

#include "core/ui/chat.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_area.h"
#include "games/quiz/arena/arena_stands.h"
#include "games/quiz/arena/podium.h"
#include "games/quiz/arena/ranking_board.h"
#include "games/quiz/question_view.h"

namespace zv {

struct ArenaView {
  Handle<Button> btnBack;
  Handle<Label> txtSecssion;
  Handle<Label> lb_100;  // on the node of its capsule

  ArenaStands stands;
  Handle<PlayerMIVOOther> myPlayer;
  Node invitation;  // in the place of the own seat, while that is hidden
  Node waitingMatch;
  Handle<Button> goBtnPlayNow;
  Node statisticsBoard;

  Node goWaitPlay;
  Handle<Label> lb_time_waiting;
  Handle<Label> lb_total_player;
  Node goLbTimeStart;
  Handle<Label> lbTimeStart;
  Node goCooldownPlay;
  Handle<Label> lb_time_cooldown_play;

  LifelineButton goHelpRevive;
  RankingBoard ranking;
  Podium podium;

  Handle<Button> btnChat;
  Handle<Button> btnCloseChat;
  Node goChatWindow;
  Handle<ChatInputExtension> mChatInputExtension;
  Node goDotRedChat;
  Handle<Label> unreadLb;
};

void BuildArenaQuiz(const Node& root);

}  // namespace zv
