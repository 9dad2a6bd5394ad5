#include "account/login/login_controller.h"
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "core/scene/templates.h"

namespace zv {

void WireAccount() {
  Templates::Instance().Add("Login", BuildLogin);
  Slots::Instance().login.Bind<LoginController>();
}

}  // namespace zv
