// The quiz's questions, read from their data file when the first match needs them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "localserver/random.h"

namespace zv::server {

inline constexpr int kQuizAnswers = 4;
inline constexpr int kQuizDifficulties = 5;

struct QuizQuestion {
  std::string text;
  std::array<std::string, kQuizAnswers> answers;
  int right = 0;
  int difficulty = 0;  // from 0
};

class QuestionBank {
 public:
  explicit QuestionBank(const std::filesystem::path& assetsDir) : m_File(assetsDir / "quiz/questions.txt") {}

  // Throws if the file is missing or has a bad line.
  const std::vector<QuizQuestion>& All();
  // That many different questions of each difficulty, the easiest first, with their answers shuffled.
  std::vector<QuizQuestion> Draw(int ofEachDifficulty, Random& random);

 private:
  std::filesystem::path m_File;
  std::vector<QuizQuestion> m_Questions;
};

}  // namespace zv::server
