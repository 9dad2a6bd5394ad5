// The driver's line format: one JSON step in, one JSON answer out. Scripts outside the repo rely on it, so add to it
// and do not change it.
#pragma once

#include <string>

#include "tools/drive/driver.h"

namespace zv {

std::string RunStep(Driver& driver, const std::string& line);

}  // namespace zv
