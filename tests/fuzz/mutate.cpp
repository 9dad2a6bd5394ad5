/*
 * Makes one random change inside a tree of parameters, in place. The overload for objects picks
 * one entry and drops it, swaps its value for one from a fixed list, or hands the value to the
 * overload for the type it holds. Nested objects and lists lead back into the same overloads, so
 * the change can land deep inside. The draws come from the caller's generator.
 */
#include "tests/fuzz/mutate.h"

#include <limits>

namespace zv {
namespace {

template <class T>
using Limits = std::numeric_limits<T>;

constexpr int kHugeNumbers = 3000;
constexpr int kHugeObjects = 150;

class Mutator {
 public:
  explicit Mutator(Random& random) : m_Random(random) {}

  void operator()(ParamObject& object) {
    auto& entries = object.Entries();
    if (entries.empty()) return;
    const auto entry = entries.begin() + Below(entries.size());
    if (OneIn(12)) {
      entries.erase(entry);
    } else if (OneIn(12)) {
      entry->value =
          Pick<ParamValue>({std::string("text"), true, 7, int64_t{1} << 40, 0.5F, std::vector<int>{},
                            std::vector<int>{1, 2}, std::vector<std::string>{"a"}, ParamObject(), ParamArray(2)});
    } else if (std::holds_alternative<int>(entry->value) && OneIn(4)) {
      // An amount that travels as a long is an int in a sample if it is small.
      (*this)(entry->value.emplace<int64_t>());
    } else {
      std::visit(*this, entry->value);
    }
  }

  void operator()(bool& flag) const { flag = !flag; }
  void operator()(int& number) {
    // Half the draws give a small number from -2 to 13; the rest halve the old one or jump to a
    // chosen value.
    number = OneIn(2) ? m_Random.Int(-2, 14)
                      : Pick({number / 2, 20, 21, 31, 32, 41, 51, 52, 53, 1000, -1000, 1'000'000, Limits<int>::max(),
                              Limits<int>::min()});
  }
  void operator()(int64_t& number) {
    number = Pick<int64_t>({0, -1, int64_t{1} << 31, int64_t{1} << 53, Limits<int64_t>::max(), Limits<int64_t>::min()});
  }
  void operator()(float& number) {
    number = Pick({0.0F, -1.0F, 1e-30F, 1e-3F, 1e9F, -1e30F, Limits<float>::max(), Limits<float>::infinity(),
                   Limits<float>::quiet_NaN()});
  }
  void operator()(std::string& text) {
    text = Pick<std::string>({"", " ", "tester", "emo_3", "0", "[FF0000][b", "\xFF\xFE", "🐯\n\n", "{}%s",
                              "https://localhost:8443/pictures/../x", std::string(30, 'W'), std::string(5000, 'A')});
  }

  template <class Element>
  void operator()(std::vector<Element>& list) {
    const bool ofObjects = std::is_same_v<Element, ParamObject>;
    if (!list.empty() && !OneIn(3)) return (*this)(list[Below(list.size())]);
    const int size = static_cast<int>(list.size());
    const int wanted =
        OneIn(20) ? (ofObjects ? kHugeObjects : kHugeNumbers) : Pick({0, 1, size / 2, size + 1, 2 * size});
    // Repeats the old elements in turn, so a, b grown to four becomes a, b, a, b. An empty list
    // has nothing to repeat and gets default elements.
    for (int i = size; i < wanted; ++i) list.push_back(size > 0 ? Element(list[i % size]) : Element());
    list.resize(wanted);
    if (OneIn(2)) m_Random.Shuffle(list);
  }

 private:
  // Needs a count above zero, so callers check for empty containers first. Indexing with the
  // result relies on Int leaving out its upper end.
  int Below(size_t count) { return m_Random.Int(0, static_cast<int>(count)); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

  Random& m_Random;
};

}  // namespace

void Mutate(ParamObject& params, Random& random) {
  Mutator mutator(random);
  mutator(params);
}

}  // namespace zv
