/*
 * Turns the text file of questions into QuizQuestion values and deals random sets from them. The
 * first successful call to All parses the whole file, and later calls return the kept list. Draw
 * sorts that list into piles by difficulty, shuffles each pile and hands out copies with their
 * answers reordered.
 */
#include "localserver/quiz/question_bank.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zv::server {
namespace {

// The right answer comes first in the file.
QuizQuestion Parse(const std::string& line) {
  std::istringstream fields(line);
  QuizQuestion question;
  int difficulty = 0;
  (fields >> difficulty).ignore();
  std::getline(fields, question.text, '|');
  for (std::string& answer : question.answers) std::getline(fields, answer, '|');
  // Reading the fourth answer must reach the end of the line: a missing or empty last answer sets
  // fail, and a further '|' leaves eof unset.
  if (fields.fail() || !fields.eof() || difficulty < 1 || difficulty > kQuizDifficulties) {
    throw std::runtime_error("a bad line among the quiz questions: " + line);
  }
  question.difficulty = difficulty - 1;
  return question;
}

QuizQuestion Shuffled(QuizQuestion question, Random& random) {
  const std::string right = question.answers[question.right];
  random.Shuffle(question.answers);
  question.right = static_cast<int>(std::ranges::find(question.answers, right) - question.answers.begin());
  return question;
}

}  // namespace

const std::vector<QuizQuestion>& QuestionBank::All() {
  if (!m_Questions.empty()) return m_Questions;
  std::ifstream file(m_File);
  if (!file) throw std::runtime_error("cannot read " + m_File.string());
  std::vector<QuizQuestion> questions;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.front() != '#') questions.push_back(Parse(line));
  }
  // Kept only once the whole file has parsed, so a bad line leaves the list empty and the next
  // call reads again.
  return m_Questions = std::move(questions);
}

std::vector<QuizQuestion> QuestionBank::Draw(int ofEachDifficulty, Random& random) {
  std::array<std::vector<const QuizQuestion*>, kQuizDifficulties> piles;
  for (const QuizQuestion& question : All()) piles[question.difficulty].push_back(&question);
  std::vector<QuizQuestion> drawn;
  for (auto& pile : piles) {
    random.Shuffle(pile);
    // at() throws if a pile holds fewer questions than asked for.
    for (int i = 0; i < ofEachDifficulty; ++i) drawn.push_back(Shuffled(*pile.at(i), random));
  }
  return drawn;
}

}  // namespace zv::server
