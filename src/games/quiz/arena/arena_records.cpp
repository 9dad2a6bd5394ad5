/*
 * Copies the server's messages into the arena's records, with negative answers meaning that none
 * was given. QuizPlayer, Winner and the result entries are filled by position, so their members
 * must keep the order declared in the header.
 */
#include "games/quiz/arena/arena_records.h"

namespace zv {
namespace {

constexpr int kLowestRankWithArrow = 50;

QuestionResult::Entry ReadResultEntry(const ParamObject& entry) {
  const int selected = entry.GetInt("answer_selected");
  // The sign is tested first so that -1 against -1 is not taken for a right answer. An absent
  // "help_revive" means no offer.
  return {entry.GetString("user_name"), selected >= 0 && selected == entry.GetInt("answer_correct"),
          entry.Has("help_revive") ? std::optional(ReadLifeline(entry.GetObject("help_revive"))) : std::nullopt};
}

}  // namespace

QuizPlayer QuizPlayer::Read(const ParamObject& entry) {
  // A missing "player_state" becomes 0, which is neither in the match nor out of it.
  return {entry.GetString("avatar"), entry.GetString("nick_name"), entry.GetString("user_name"),
          entry.GetLong("money"),    entry.GetInt("id"),           entry.GetIntOr("player_state", 0)};
}

RankingEntry RankingEntry::Read(const ParamObject& entry) {
  return {.avatar = entry.GetString("avatar"),
          .nick_name = entry.GetString("nick_name"),
          .inMatch = entry.GetInt("player_state") == kPlayerInMatch,
          .rank = entry.GetInt("ranking_current"),
          .previousRank = entry.GetInt("ranking_old"),
          .questions = entry.GetInt("total_question"),
          .seconds = ReadSeconds(entry, "total_time")};
}

int64_t RankingEntry::PlacesGained() const {
  // From 12 to 7 gives 5, from 7 to 12 gives -5, and from 60 to 10 gives 0. Widening before the
  // subtraction keeps extreme ranks from overflowing an int.
  return rank > kLowestRankWithArrow || previousRank > kLowestRankWithArrow ? 0 : int64_t{previousRank} - rank;
}

Winner Winner::Read(const ParamObject& entry) {
  return {QuizPlayer::Read(entry), entry.GetInt("money_win"), entry.GetInt("exp_win"), entry.GetInt("answer_correct"),
          ReadSeconds(entry, "time_win")};
}

QuestionResult QuestionResult::Read(const ParamObject& params) {
  return {.number = params.GetInt("question_number"),
          .players = ReadEach(params.GetArray("players"), ReadResultEntry),
          .selected = params.GetInt("my_answer_selected"),
          .rightAnswer = params.GetInt("my_answer_correct"),
          .statistics = QuizStatistics::Read(params)};
}

}  // namespace zv
