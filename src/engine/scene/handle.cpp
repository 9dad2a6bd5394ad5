/*
 * Raises std::logic_error, with the handle's type name, for Handle's failed dereference.
 */
#include "engine/scene/handle.h"

#include <stdexcept>
#include <string>

namespace zv {

void ThrowGone(const std::type_info& handleType) {
  throw std::logic_error(std::string("an empty or destroyed handle was used: ") + handleType.name());
}

}  // namespace zv
