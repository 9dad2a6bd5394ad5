// The desktop's crash service, whose one dependency is a data folder that can be written.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/crash/crash_reporter.h"

namespace zv {

std::unique_ptr<CrashReporter> MakeLocalCrashReporter(const std::filesystem::path& dataDir);

}  // namespace zv
