#include <gmock/gmock.h>

#include <string>

#include "core/ui/toast.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

// A message of the usual length, as most refusals are.
constexpr std::string_view kMessage = "Bạn không đủ vàng để mua gói vật phẩm này!";

struct Covered {
  std::string screen;
  std::string widget;  // the topmost visible node of that name
};

class ToastPlace : public testing::TestWithParam<Covered> {};

TEST_P(ToastPlace, TheToastLeavesTheScreensOwnWidgetsUncovered) {
  Driver game = Driver::Scripted(GetParam().screen);
  game.Wait(1);
  ShowToast(kMessage);
  game.Wait(0.3);
  const Sight sight;
  const Rect toast = sight.Bounds(game.Find("DialogToast").Child(0));
  ASSERT_GT(toast.Size().x, 0);
  const Rect widget = sight.Bounds(game.Find(GetParam().widget));
  ASSERT_GT(widget.Size().x, 0) << GetParam().widget << " is not on screen";
  const Vec2 overlap = toast.Intersection(widget).Size();
  EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0) << GetParam().widget << " lies under the toast";
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastPlace,
                         testing::Values(Covered{"login", "login_form"}, Covered{"lobby", "top_list"},
                                         Covered{"lobby", "gold"}, Covered{"lobby", "diamonds"},
                                         Covered{"solo", "ladder"}, Covered{"solo", "gold"},
                                         Covered{"solo", "diamonds"}),
                         [](const testing::TestParamInfo<Covered>& info) {
                           return info.param.screen + "_" + info.param.widget;
                         });

}  // namespace
}  // namespace zv
