// A child process, and what it costs.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zv {

// It is ended, and waited for, when this goes.
class Process {
 public:
  // The program is looked for on the PATH. Throws when it cannot be started.
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // The exit code, or -1 after a signal.
  int Wait();
  void Signal(int signal) const;

  double CpuSeconds() const;
  double PeakMegabytes() const;

 private:
  pid_t m_Pid = 0;
};

// The path of one of our programs, which are built side by side.
std::string OurProgram(const std::string& name);

}  // namespace zv
