// The parts of the "Login" template.
#pragma once

#include "engine/widgets/input_field.h"
#include "engine/widgets/touch_area.h"

namespace zv {

// BuildLogin fills these in and LoginController reads them through m_View. A part left unset there
// would fail only when used.
struct LoginView : Component {
  Node loginForm;
  Handle<InputField> userName;
  Handle<InputField> password;
  Handle<Toggle> remember;

  Node registerForm;
  Handle<InputField> newUserName;
  Handle<InputField> newPassword;
  Handle<InputField> newPasswordAgain;
};

void BuildLogin(const Node& root);

}  // namespace zv
