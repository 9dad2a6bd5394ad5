// What each player has achieved in the quiz, kept in the database.
#pragma once

#include <array>
#include <vector>

#include "localserver/database.h"
#include "wire/param_object.h"

namespace zv::server {

struct QuizRecord {
  // Level n is left after n times a fixed amount of experience.
  int Level() const;
  // Adds the statistics that several replies carry.
  ParamObject AddTo(ParamObject reply) const;

  int userId = 0;
  std::array<int, 3> arenaPlaces{};  // how often first, second and third
  int arenaMatches = 0;
  int arenaRight = 0;
  int arenaAnswers = 0;
  int soloRight = 0;
  int soloAnswers = 0;
  int bestQuestion = 0;
  int totalExp = 0;
};

class QuizRecords {
 public:
  explicit QuizRecords(Database& database);

  QuizRecord Get(int userId);
  // Those with the most experience first; nobody who has none.
  std::vector<QuizRecord> Best(int count);

  // Returns the changed record.
  template <typename Change>
  QuizRecord Update(int userId, Change change) {
    QuizRecord record = Get(userId);
    change(record);
    Save(record);
    return record;
  }

 private:
  void Save(const QuizRecord& record);

  Database& m_Database;
};

}  // namespace zv::server
