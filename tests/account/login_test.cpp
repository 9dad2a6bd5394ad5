#include <gmock/gmock.h>

#include "core/config/config.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using testing::Contains;

void Register(Driver& game, std::string_view name, std::string_view password, std::string_view again) {
  if (game.Sees("open_register")) game.Tap("open_register");
  game.Fill("new_user_name", name);
  game.Fill("new_password", password);
  game.Fill("new_password_again", again);
  game.Tap("register");
  game.Wait(0.5);
}

TEST(Login, RegistrationChecksItsFormAndThenSignsIn) {
  Driver game = Driver::Local("login");
  Register(game, "hocon", "matkhau", "matkhau");
  EXPECT_THAT(game.Texts(), Contains("Độ dài tên đăng nhập phải từ 6 đến 20 ký tự !"));
  Register(game, "hocon99", "matkhau", "matkhao");
  EXPECT_THAT(game.Texts(), Contains("Nhập lại mật khẩu chưa chính xác!"));
  Register(game, "hocon99", "mật", "mật");
  EXPECT_THAT(game.Texts(), Contains("Độ dài mật khẩu phải có ít nhất 6 ký tự !"));
  EXPECT_THAT(game.Sent(), testing::IsEmpty());

  Register(game, "hocon99", "matkhau", "matkhau");
  EXPECT_FALSE(game.Sees("Login"));
  EXPECT_EQ(Config.__USER_NAME__, "hocon99");
}

}  // namespace
}  // namespace zv
