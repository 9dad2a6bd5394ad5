// What the tests of the platform's services share: a folder, an environment variable, a wait.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/drive/data_folder.h"

namespace zv::scratch {

// A fresh folder, removed at the end.
class Folder : public DataFolder {
 public:
  // Written out, so that a fixture may hold a const one.
  Folder() : DataFolder() {}

  std::filesystem::path operator/(const std::string& name) const { return Path() / name; }

  std::vector<std::filesystem::path> Files() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path())) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }
};

// Sets a variable, or with nullptr unsets it, until the end of the scope.
class Variable {
 public:
  Variable(const char* name, const char* value) : m_name(name) {
    if (const char* before = std::getenv(name)) m_before = before;
    Set(value);
  }
  Variable(const Variable&) = delete;
  ~Variable() { Set(m_before ? m_before->c_str() : nullptr); }

 private:
  void Set(const char* value) { value ? setenv(m_name, value, 1) : unsetenv(m_name); }

  const char* m_name;
  std::optional<std::string> m_before;
};

template <typename Condition>
bool Eventually(Condition condition) {
  using namespace std::chrono;
  const auto giveUp = steady_clock::now() + 60s;
  while (!condition()) {
    if (steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace zv::scratch
