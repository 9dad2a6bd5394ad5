// A question and its lifelines, as the server sends them to both quiz screens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "wire/param_object.h"

namespace zv {

inline constexpr int kAnswerCount = 4;

template <class T>
using PerAnswer = std::array<T, kAnswerCount>;

constexpr bool IsAnswer(int index) { return index >= 0 && index < kAnswerCount; }
// "A" to "D".
inline std::string AnswerLetter(int index) { return {static_cast<char>('A' + index)}; }

// A lifeline's id is also the name of its button.
inline constexpr std::string_view kHelpFiftyFifty = "help_50";
inline constexpr std::string_view kHelpAudience = "help_khangia";
inline constexpr std::string_view kHelpCallFriend = "help_call_friend";
inline constexpr std::string_view kHelpExpert = "help_chuyegia";
inline constexpr std::string_view kHelpRevive = "help_revive";

struct Lifeline {
  std::string id;
  int price = 0;
  bool active = false;  // false once it has been used
  bool affordable = false;
};

struct Question {
  int number = 0;
  std::string questionText;
  PerAnswer<std::string> answers;
  float delay_start = 0;  // before it is typed
  float answerTime = 0;   // from the moment it has been typed
  std::vector<Lifeline> helpArray;
};

Lifeline ReadLifeline(const ParamObject& entry);
// The two modes name the answer time differently.
Question ReadQuestion(const ParamObject& params, std::string_view answerTimeKey);
// Refuses what is not a finite number.
float ReadSeconds(const ParamObject& params, std::string_view key);
// "3.5s".
std::string FormatSeconds(float seconds);

template <class Read>
auto ReadEach(const ParamArray& entries, Read read) {
  std::vector<decltype(read(entries.front()))> records;
  for (const ParamObject& entry : entries) records.push_back(read(entry));
  return records;
}

}  // namespace zv
