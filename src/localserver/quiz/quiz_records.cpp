/*
 * Stores one row of quiz statistics per user and derives the player's level from the total
 * experience. Get reads the row or starts a blank record, Update passes it to the caller's change,
 * and Save writes the whole row back. Values are matched by position, so the table's columns,
 * FromRow and Save must keep the same order. The level has no column; AddTo works it out afresh
 * for the reply.
 */
#include "localserver/quiz/quiz_records.h"

namespace zv::server {
namespace {

constexpr int kExpPerLevel = 100;

// Total experience at which a level begins: 0 for level 1, 100 for level 2, 300 for level 3.
int ExpToReach(int level) { return kExpPerLevel * level * (level - 1) / 2; }

QuizRecord FromRow(const Row& row) {
  return {.userId = row.Int(0),
          .arenaPlaces = {row.Int(1), row.Int(2), row.Int(3)},
          .arenaMatches = row.Int(4),
          .arenaRight = row.Int(5),
          .arenaAnswers = row.Int(6),
          .soloRight = row.Int(7),
          .soloAnswers = row.Int(8),
          .bestQuestion = row.Int(9),
          .totalExp = row.Int(10)};
}

}  // namespace

int QuizRecord::Level() const {
  int level = 1;
  while (totalExp >= ExpToReach(level + 1)) ++level;
  return level;
}

ParamObject QuizRecord::AddTo(ParamObject reply) const {
  // exp and next_exp count within the current level: a total of 250 gives level 2, exp 150 and
  // next_exp 200.
  const int level = Level();
  reply.PutInt("arena_win_1", arenaPlaces[0])
      .PutInt("arena_win_2", arenaPlaces[1])
      .PutInt("arena_win_3", arenaPlaces[2])
      .PutInt("arena_match_win", arenaPlaces[0] + arenaPlaces[1] + arenaPlaces[2])
      .PutInt("arena_total_match", arenaMatches)
      .PutInt("arena_total_answer_correct", arenaRight)
      .PutInt("arena_total_answer", arenaAnswers)
      .PutInt("question_best", bestQuestion)
      .PutInt("solo_total_answer_correct", soloRight)
      .PutInt("solo_total_answer", soloAnswers)
      .PutInt("exp", totalExp - ExpToReach(level))
      .PutInt("next_exp", kExpPerLevel * level)
      .PutInt("level", level);
  return reply;
}

QuizRecords::QuizRecords(Database& database) : m_Database(database) {
  database.AddSchema(R"(
    CREATE TABLE IF NOT EXISTS quiz_records (
      user_id INTEGER PRIMARY KEY REFERENCES accounts(id),
      arena_first INTEGER, arena_second INTEGER, arena_third INTEGER, arena_matches INTEGER,
      arena_right INTEGER, arena_answers INTEGER, solo_right INTEGER, solo_answers INTEGER,
      best_question INTEGER, total_exp INTEGER);)");
}

QuizRecord QuizRecords::Get(int userId) {
  const std::optional<Row> row = m_Database.QueryOne("SELECT * FROM quiz_records WHERE user_id = ?", userId);
  // A player without a row gets zeros, and nothing is written until Save.
  return row ? FromRow(*row) : QuizRecord{.userId = userId};
}

std::vector<QuizRecord> QuizRecords::Best(int count) {
  std::vector<QuizRecord> best;
  // The user id settles ties, so equal totals come back in a fixed order.
  for (const Row& row : m_Database.Query(
           "SELECT * FROM quiz_records WHERE total_exp > 0 ORDER BY total_exp DESC, user_id LIMIT ?", count)) {
    best.push_back(FromRow(row));
  }
  return best;
}

void QuizRecords::Save(const QuizRecord& record) {
  // REPLACE goes by the primary key: it inserts a player's first record and overwrites a later
  // one.
  m_Database.Run("REPLACE INTO quiz_records VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", record.userId,
                 record.arenaPlaces[0], record.arenaPlaces[1], record.arenaPlaces[2], record.arenaMatches,
                 record.arenaRight, record.arenaAnswers, record.soloRight, record.soloAnswers, record.bestQuestion,
                 record.totalExp);
}

}  // namespace zv::server
