/*
 * Checks which parts of a rectangle remain to be drawn once solid things drawn later cover it.
 */
#include "engine/draw/cover.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using namespace testing;

TEST(Covers, OnlyWhatIsDrawnLaterHides) {
  const Rect screen{{0, 0}, {1000, 600}};
  const Rect small{{300, 300}, {320, 320}};
  const Rect straddling{{190, 300}, {210, 320}};
  Covers covers;
  covers.Add(5, {{200, 100}, {1200, 500}});

  EXPECT_THAT(covers.Exposed(4, screen),
              UnorderedElementsAre(Rect{{0, 0}, {1000, 100}}, Rect{{0, 500}, {1000, 600}}, Rect{{0, 100}, {200, 500}}));
  EXPECT_THAT(covers.Exposed(4, small), IsEmpty());
  // A rectangle that is only partly covered may come back whole, hidden half included.
  EXPECT_THAT(covers.Exposed(4, straddling), ElementsAre(straddling));
  EXPECT_THAT(covers.Exposed(5, small), ElementsAre(small));
}

TEST(Covers, SolidPartStopsShortOfAnythingThatShowsThrough) {
  Image image(100, 100);
  EXPECT_TRUE(SolidPart(image).Empty());
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  image.At(50, 19).a = 254;
  // Row 19 ends at 0.80 counted from the bottom; a margin of two pixels on each side gives 0.78.
  EXPECT_EQ(SolidPart(image), (Rect{{0.02F, 0.02F}, {0.98F, 0.78F}}));
}

}  // namespace
}  // namespace zv
