/*
 * Turns the server's parameters into Question and Lifeline records, with ReadQuestion running
 * ReadLifeline over the help array and taking both times through ReadSeconds.
 */
#include "games/quiz/question.h"

#include <fmt/core.h>

#include <cmath>

namespace zv {

Lifeline ReadLifeline(const ParamObject& entry) {
  // Price and affordability are not read for an inactive lifeline and keep their defaults, 0 and
  // false.
  if (!entry.GetBool("active")) return {.id = entry.GetString("id")};
  return {entry.GetString("id"), entry.GetInt("price"), true, entry.GetBool("check_money")};
}

Question ReadQuestion(const ParamObject& params, std::string_view answerTimeKey) {
  return {.number = params.GetInt("number_question"),
          .questionText = params.GetString("question"),
          .answers = {params.GetString("a"), params.GetString("b"), params.GetString("c"), params.GetString("d")},
          .delay_start = ReadSeconds(params, "delay_start"),
          .answerTime = ReadSeconds(params, answerTimeKey),
          .helpArray = ReadEach(params.GetArray("help_array"), ReadLifeline)};
}

float ReadSeconds(const ParamObject& params, std::string_view key) {
  const float seconds = params.GetFloat(key);
  // Stops NaN and infinity here, before they can reach a Question's times; the key tells which
  // field was refused.
  Require(std::isfinite(seconds), key);
  return seconds;
}

std::string FormatSeconds(float seconds) { return fmt::format("{:.1f}s", seconds); }

}  // namespace zv
