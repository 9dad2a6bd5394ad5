#include "engine/shared_library.h"

#include <dlfcn.h>

#include "engine/first_picture.h"

namespace zv {

SharedLibrary::SharedLibrary(const char* soname) {
  AwaitFirstPicture();
  m_Handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

// The library's own dependencies are searched too, as the functions of GLib are found through libsecret.
void* SharedLibrary::Address(const char* name) const {
  void* address = m_Handle ? dlsym(m_Handle, name) : nullptr;
  m_Missing = m_Missing || !address;
  return address;
}

}  // namespace zv
