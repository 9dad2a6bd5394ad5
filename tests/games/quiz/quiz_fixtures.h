// Replies for the scripted quiz tests, and a player who has read the question file.
#pragma once

#include <gmock/gmock.h>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets.h"
#include "localserver/quiz/question_bank.h"
#include "tools/drive/driver.h"
#include "wire/param_object.h"

namespace zv {

inline ParamObject Success() { return ParamObject().PutBool("is_success", true); }
inline ParamObject Paid(int64_t money) { return Success().PutLong("money", money).PutLong("diamond", 100'000); }

// Two of three right when playing solo, and nothing yet in the arena.
inline ParamObject WithStatistics(ParamObject reply) {
  for (const char* key : {"arena_win_1", "arena_win_2", "arena_win_3", "arena_total_answer_correct",
                          "arena_total_answer", "question_best"}) {
    reply.PutInt(key, 0);
  }
  return reply.PutInt("solo_total_answer_correct", 2)
      .PutInt("solo_total_answer", 3)
      .PutInt("exp", 20)
      .PutInt("next_exp", 100)
      .PutInt("level", 4);
}

inline ParamObject Offer(std::string_view id, int price, bool active = true, bool affordable = true) {
  return ParamObject()
      .PutString("id", id)
      .PutInt("price", price)
      .PutBool("active", active)
      .PutBool("check_money", affordable);
}

// It serves both modes, and gives 20 seconds to answer.
inline ParamObject SomeQuestion(int number, float delay, ParamArray lifelines = {}) {
  return ParamObject()
      .PutString("question", "Sông nào?")
      .PutString("a", "Hàn")
      .PutString("b", "Hương")
      .PutString("c", "Mã")
      .PutString("d", "Lam")
      .PutInt("number_question", number)
      .PutFloat("delay_start", delay)
      .PutFloat("time_answer_solo", 20)
      .PutFloat("time_answer", 20)
      .PutArray("help_array", std::move(lifelines))
      .PutArray("list_player_ranking", {});
}

inline std::string RightAnswerTo(const std::string& question) {
  static server::QuestionBank bank(AssetsDir());
  for (const server::QuizQuestion& known : bank.All()) {
    if (known.text == question) return known.answers[known.right];
  }
  throw std::runtime_error("not a known question: " + question);
}

// The index of the right answer of a question as the server sends it.
inline int RightIndexOf(const ParamObject& question) {
  int index = 0;
  while (question.GetString(std::string(1, "abcd"[index])) != RightAnswerTo(question.GetString("question"))) ++index;
  return index;
}

// Long waits pass in few frames.
inline void AwaitNode(Driver& game, std::string_view name, int mostSeconds = 300) {
  for (int tenths = 0; !game.Find(name).Shown(); tenths += 2) {
    if (tenths > mostSeconds * 10) throw DriverError("never shown: " + std::string(name));
    game.Wait(0.2, 10);
  }
}

inline void AwaitAnswers(Driver& game) {
  AwaitNode(game, "help_50");
  game.Wait(0.8, 10);
}

inline void TapAnswer(Driver& game, bool right) {
  const std::string rightAnswer = RightAnswerTo(game.Text("content_question"));
  for (const std::string letter : {"A", "B", "C", "D"}) {
    const std::string answer = game.Text("content_" + letter);
    if (!answer.empty() && (answer == rightAnswer) == right) return game.Tap("answer_" + letter);
  }
  throw DriverError("no such answer on screen");
}

}  // namespace zv
