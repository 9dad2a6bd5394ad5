/*
 * Starts a program, signals it, waits for it and reads its cost from the kernel, all through one
 * pid. The pid is nonzero only while the child has not been waited for, and Wait gives it up, so
 * the costs are to be read before that.
 */
#include "tools/desktop/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace zv {

Process::Process(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These point into the strings of `command`, which must live until the spawn has returned.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (posix_spawnp(&m_Pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

int Process::Wait() {
  int status = 0;
  // The pid is cleared before the wait, so a second Wait returns -1 and a later Signal does
  // nothing.
  if (m_Pid == 0 || waitpid(std::exchange(m_Pid, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Signal(int signal) const {
  if (m_Pid != 0) kill(m_Pid, signal);
}

double Process::CpuSeconds() const {
  clockid_t clock = 0;
  timespec used{};
  if (clock_getcpuclockid(m_Pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the process is gone");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double Process::PeakMegabytes() const {
  std::ifstream status("/proc/" + std::to_string(m_Pid) + "/status");
  for (std::string word; status >> word;) {
    // The kernel counts in units of 1024 bytes: 204800 gives 200.
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the process is gone");
}

std::string OurProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace zv
