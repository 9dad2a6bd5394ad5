/*
 * Builds the arena screen under one root and hands its handles to the behaviour that runs it.
 * BuildArenaQuiz passes an ArenaView and a QuestionView through the helpers, which add nodes and
 * store the handles in them, and moves both into MIVOArenaGameBehaviour at the end. Several parts
 * share one place, such as the three in the own column or the play button and the waiting panel,
 * so the later ones start hidden.
 */
#include "core/ui/pieces.h"
#include "games/quiz/arena/arena_behaviour.h"

namespace zv {
namespace {

// Below the stands are three columns: the player, the question and the ranking.
constexpr float kOwnX = -540;
constexpr float kStageX = -56;
constexpr float kRankingX = 486;
// Around kStageX this spans x from -438 to 326. That leaves 12 units to the own column, which ends
// at -450, and 14 to the ranking, which starts at 340.
constexpr float kStageWidth = 764;
constexpr float kTopRowY = 324;
constexpr float kBottomRowY = -304;
constexpr Vec2 kOwnAt{kOwnX, -156};
constexpr Vec2 kOwnSize{180, 384};

void AddTopRow(const Node& root, ArenaView& view, StatisticsBoard& statistics) {
  view.btnBack = ui::RoundButton(root, "back", {-596, kTopRowY}, "ui/back", {}, ui::Tone::kSlate, 56);
  // The level bar goes into the question view's statistics, the same object that BuildArenaQuiz
  // later asks for the statistics board.
  statistics.AddLevelBar(root, {-410, kTopRowY}, 270);
  // Low enough to clear a banner ad at the top edge.
  ui::Text(root, "heading", {0, kTopRowY - 12}, "ĐẤU TRƯỜNG", ui::kBanner.Sized(30));
  const Node match = ui::Image(root, "match_number", {300, kTopRowY}, "ui/capsule", {130, 42}).Owner();
  view.txtSecssion = ui::Caption(match, "", ui::kAmount.Fit(106));
  // The capsule starts hidden. The label lb_100 sits on this same node, so switching its owner on
  // brings up the capsule and the crowd icon together.
  const Node rivals = ui::Image(root, "rivals", {440, kTopRowY}, "ui/capsule", {120, 42}).Owner().SetActive(false);
  ui::Decal(rivals, "quiz/crowd", {30, 30}, {-32, 0});
  view.lb_100 = ui::Caption(rivals, "", ui::kAmount, {18, 0});
}

Node AddNotice(const Node& column, std::string_view name, const Picture& icon, std::string_view heading,
               std::string_view words) {
  // Taking 20 from both sides of the column gives 160 by 364, a margin of 10 all round.
  Node notice = ui::Image(column, name, {0, 0}, "quiz/notice", kOwnSize - 20.0F).Owner();
  ui::Decal(notice, icon, {84, 84}, {0, 112});
  ui::Caption(notice, heading, ui::kDisplay.Sized(23).Fit(148), {0, 30});
  // Pivoted at the top, so that further lines grow downwards, away from the heading.
  ui::Caption(notice, words, ui::kBody.Sized(19).Pivoted(kTop).Wrap(144), {0, -14});
  return notice;
}

void AddOwnColumn(const Node& root, ArenaView& view) {
  const Node column = ui::Board(root, "own_column", kOwnAt, kOwnSize);
  // The invitation is the only one of the three parts that starts visible; the seat and the
  // waiting notice are hidden below.
  view.invitation = AddNotice(column, "invitation", "icon/trophy", "MỜI BẠN\nSO TÀI",
                              "Trả lời đúng và nhanh để trụ lại. Ba người dẫn đầu nhận thưởng.");
  view.myPlayer = AddArenaSeat(column, "my_seat", {0, 66}, {.diameter = 120, .width = 152, .textSize = 23});
  view.myPlayer.Owner().SetActive(false);
  view.waitingMatch = AddNotice(column, "waiting_match", "quiz/watching", "TRẬN ĐẤU\nĐANG DIỄN RA",
                                "Mời bạn theo dõi và tham gia ở trận kế tiếp.")
                          .SetActive(false);
}

void AddWaitingPanel(const Node& root, ArenaView& view) {
  // Centred on the same point as the play button, which it would overlap if both were shown.
  const Node panel = view.goWaitPlay =
      ui::Image(root, "waiting", {kStageX, kBottomRowY}, "ui/plate", {kStageWidth, 80}).Owner().SetActive(false);
  ui::Caption(panel, "Đang chờ người chơi...", ui::kStrong.Sized(25).Pivoted(kLeft), {-352, 0});
  ui::Decal(panel, "quiz/hourglass", {40, 40}, {-10, 0});
  // Pivoted left, the time starts at 20, clear of the hourglass that ends at 10. Its limit of 140
  // ends it at 160, before the crowd icon that starts at 194.
  view.lb_time_waiting = ui::Text(panel, "waiting_time", {20, 0}, "", ui::kAmount.Sized(30).Pivoted(kLeft).Fit(140));
  ui::Decal(panel, "quiz/crowd", {40, 40}, {214, 0});
  view.lb_total_player = ui::Text(panel, "player_count", {246, 0}, "", ui::kAmount.Sized(30).Pivoted(kLeft));
}

void AddReadyCountdown(const Node& root, const Rect& place, ArenaView& view) {
  // Takes the rectangle of the statistics board, so it has to start hidden.
  const Node panel = view.goLbTimeStart = ui::Board(root, "ready", place.Centre(), place.Size(), "CHUẨN BỊ");
  panel.SetActive(false);
  ui::Caption(panel, "Trận đấu bắt đầu sau", ui::kStrong.Sized(28), {0, 84});
  ui::Decal(panel, "ui/drum", {180, 180}, {0, -34})->SetColor(ui::kGold.WithAlpha(0.3F));
  view.lbTimeStart = ui::Text(panel, "ready_seconds", {0, -34}, "", ui::kBanner.Sized(110).Fit(400));
}

void AddChat(const Node& root, ArenaView& view) {
  view.btnChat = ui::RoundButton(root, "chat", {590, kTopRowY}, "icon/chat", {}, ui::Tone::kViolet, 56);
  // The count below is a caption on this badge, so hiding the badge hides the count with it.
  view.goDotRedChat = ui::Image(view.btnChat.Owner(), "unread", {24, 16}, "ui/round_red", {30, 30}).Owner();
  view.unreadLb = ui::Caption(view.goDotRedChat.SetActive(false), "", ui::kStrong.Sized(17).Fit(24));

  // Over the ranking and the end of the stands, so that the question can still be answered.
  const Node window = view.goChatWindow = ui::Board(root, "chat_window", {kRankingX - 3, -32}, {304, 636});
  window.SetActive(false).Add<Panel>(ui::kBoardDepth);
  ui::Caption(window, "TRÒ CHUYỆN", ui::kDisplay.Sized(25).Pivoted(kLeft), {-128, 280});
  // The list is built first, as the input needs it. Inside the window it spans y from -238 to 246,
  // between the input at -274 and the title at 280.
  view.mChatInputExtension = AddChatInput(window, {0, -274}, 272, AddChatList(window, {0, 4}, {272, 484}));
  view.btnCloseChat = ui::RoundButton(window, "close_chat", {112, 280}, "ui/close", {}, ui::Tone::kRed, 50);
}

}  // namespace

void BuildArenaQuiz(const Node& root) {
  ui::Screen(root, ui::kScreenDepth, "quiz/arena");
  ArenaView view;
  QuestionView area;
  // Spans y from -248 to 36. The question board has the same top edge, and with its two rows of
  // answers it reaches down to -244, so the statistics board covers the same ground.
  const Rect middle = Rect::Around({kStageX, -106}, {kStageWidth, 284});
  AddTopRow(root, view, area.statistics);
  view.stands = ArenaStands(root, {0, 176});
  AddOwnColumn(root, view);
  // Takes its y and height from the own column, so that the two outer columns line up.
  const Rect ranking = Rect::Around({kRankingX, kOwnAt.y}, {292, kOwnSize.y});
  view.ranking = RankingBoard(root, ranking.Centre(), ranking.Size());
  view.statisticsBoard = area.statistics.AddBoard(root, middle.Centre(), middle.Size());
  view.goBtnPlayNow = ui::GoldButton(root, "play", {kStageX, kBottomRowY}, {320, 74}, "CHƠI NGAY");
  AddWaitingPanel(root, view);
  AddReadyCountdown(root, middle, view);

  const Vec2 clockAt{270, kBottomRowY + 4};
  AddQuestionArea(root,
                  {.board = Rect::Around({kStageX, -32}, {kStageWidth, 136}),
                   .answerHeight = 58,
                   .lifelinesY = kBottomRowY,
                   .lifelines = {kHelpFiftyFifty, kHelpAudience, kHelpExpert},
                   .clockAt = clockAt,
                   .helpColumn = ranking,
                   .expertAt = {110, 114}},
                  area);
  // A child of the question area and centred on the question board, so it can only be seen while
  // that area is active.
  view.goCooldownPlay = ui::Image(area.goQuestion, "countdown", {kStageX, -32}, "quiz/clock", kClockSize).Owner();
  view.lb_time_cooldown_play = ui::Caption(view.goCooldownPlay.SetActive(false), "", ui::kDisplay.Sized(56).Fit(74));

  // Hangs on the root and not on the question area, so hiding that area does not hide this button.
  view.goHelpRevive = LifelineButton(root, kHelpRevive, {0, kBottomRowY}, "HỒI SINH");
  view.podium = Podium(root);
  // The chat window and the podium have the same depth, so depth alone does not put the chat on
  // top; it is added after the podium.
  AddChat(root, view);
  // Both views are moved from here, so every handle must be stored in them before this line.
  root.Add<MIVOArenaGameBehaviour>(std::move(area), std::move(view));
}

}  // namespace zv
