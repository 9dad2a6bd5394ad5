// The crash-reporting service, of which the client needs only to know whether it can run.
#pragma once

#include <functional>

namespace zv {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // `done` may run on another thread, but never after the reporter is gone.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
};

}  // namespace zv
