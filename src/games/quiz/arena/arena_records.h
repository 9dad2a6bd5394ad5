// The players of the arena as the server describes them: seated, ranked, judged and on the podium.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/quiz/question.h"
#include "games/quiz/statistics_board.h"
#include "wire/param_object.h"

namespace zv {

// The two values of "player_state" that the client acts on.
inline constexpr int kPlayerInMatch = 2;
inline constexpr int kPlayerOut = 3;

struct QuizPlayer {
  static QuizPlayer Read(const ParamObject& entry);

  std::string avatar;
  std::string nick_name;
  std::string user_name;
  int64_t money = 0;
  int id = 0;
  int state = 0;
};

struct RankingEntry {
  static RankingEntry Read(const ParamObject& entry);
  // Positive for a climb, and 0 where either rank is too low to be worth an arrow.
  int64_t PlacesGained() const;

  std::string avatar;
  std::string nick_name;
  bool inMatch = false;
  int rank = 0;
  int previousRank = 0;
  int questions = 0;
  float seconds = 0;
};

struct Winner {
  static Winner Read(const ParamObject& entry);

  QuizPlayer player;
  int gold = 0;
  int exp = 0;
  int rightAnswers = 0;
  float seconds = 0;
};

struct QuestionResult {
  struct Entry {
    std::string user_name;
    bool right = false;
    std::optional<Lifeline> revive;
  };

  static QuestionResult Read(const ParamObject& params);

  int number = 0;
  std::vector<Entry> players;
  int selected = 0;  // negative: the player gave no answer
  int rightAnswer = 0;
  QuizStatistics statistics;
};

}  // namespace zv
