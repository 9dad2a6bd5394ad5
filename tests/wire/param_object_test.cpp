/*
 * Pins down how ParamObject stores entries and how strictly its getters read them. Entries keep
 * their order and their exact type, and both count in comparisons. A getter converts between
 * number types only when nothing is lost, and otherwise throws ParamError.
 */
#include "wire/param_object.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ParamObject, PuttingAKeyAgainKeepsItsPlace) {
  ParamObject object;
  // The second put of b changes its value and type where it stands, ahead of a, and removing gone
  // closes the gap.
  object.PutInt("b", 1).PutInt("gone", 0).PutInt("a", 2).PutLong("b", 3).Remove("gone");
  EXPECT_EQ(object, ParamObject().PutLong("b", 3).PutInt("a", 2));
  EXPECT_NE(object, ParamObject().PutInt("a", 2).PutLong("b", 3));
  EXPECT_NE(object, ParamObject().PutInt("b", 3).PutInt("a", 2));
}

TEST(ParamObject, NumbersConvertOnlyWhenTheyFit) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  const auto holding = [](ParamValue value) {
    ParamObject object;
    // Goes in through Entries(), so one helper can store any alternative of ParamValue.
    object.Entries().push_back({"n", std::move(value)});
    return object;
  };
  EXPECT_EQ(holding(int64_t{kLowest}).GetInt("n"), kLowest);
  EXPECT_EQ(holding(-0x1p31f).GetInt("n"), kLowest);
  EXPECT_EQ(holding(0x1p31f).GetLong("n"), int64_t{1} << 31);
  EXPECT_EQ(holding(7).GetFloat("n"), 7.0f);
  EXPECT_THAT(holding(std::vector{1.0f, 2.0f}).GetLongArray("n"), ElementsAre(1, 2));

  // The first two are 2147483648, one more than an int holds. GetIntOr throws for them all, as its
  // fallback does not stand in for a value that is present but unfit.
  for (const ParamValue& value :
       std::vector<ParamValue>{int64_t{1} << 31, 0x1p31f, 1.5f, NAN, true, std::string("1"), std::vector{1}}) {
    EXPECT_THROW(holding(value).GetIntOr("n", 0), ParamError) << TypeName(value);
  }
  // This is 2 to the 63rd, one above the largest int64_t. That maximum itself rounds up to this
  // float, so a plain comparison against it would let the value through.
  EXPECT_THROW(holding(0x1p63f).GetLong("n"), ParamError);
  EXPECT_THROW(holding(INFINITY).GetFloat("n"), ParamError);
  EXPECT_THROW(holding(std::vector<int64_t>{1, int64_t{1} << 40}).GetIntArray("n"), ParamError);
}

TEST(ParamObject, EmptyArrayReadsAsAnyArray) {
  // With no elements there is nothing to convert, so the stored element type stops mattering; an
  // empty string is still no array.
  const ParamObject object = ParamObject().PutFloatArray("none", {}).PutIntArray("one", {1}).PutString("text", "");
  EXPECT_THAT(object.GetIntArray("none"), IsEmpty());
  EXPECT_THAT(object.GetStringArray("none"), IsEmpty());
  EXPECT_THAT(object.GetArray("none"), IsEmpty());
  EXPECT_THROW(object.GetStringArray("one"), ParamError);
  EXPECT_THROW(object.GetArray("one"), ParamError);
  EXPECT_THROW(object.GetArray("text"), ParamError);
}

TEST(ParamObject, ErrorsNameTheKeyAndNeverTheValue) {
  const ParamObject object =
      ParamObject().PutString("password", "secret").PutInt("seat", 4).PutIntArray("cards", {0, 52});
  EXPECT_THAT([&] { object.GetInt("password"); }, ThrowsMessage<ParamError>(StrEq(R"("password" has the wrong type)")));
  EXPECT_THAT([&] { object.GetBool("win"); }, ThrowsMessage<ParamError>(StrEq(R"("win" is missing)")));
  EXPECT_THAT([&] { object.GetIntIn("seat", 0, 3); }, ThrowsMessage<ParamError>(StrEq(R"("seat" is out of range)")));
  // Both bounds are inclusive, and a single element outside them, 52 here, fails the whole array.
  EXPECT_THROW(object.GetIntArrayIn("cards", 0, 51), ParamError);
  EXPECT_THAT(object.GetIntArrayIn("cards", 0, 52), ElementsAre(0, 52));
}

}  // namespace
}  // namespace zv
