/*
 * Finds out on a separate thread whether the data folder can be written, so that the caller does
 * not wait for the disk.
 */
#include "platform/crash/local_crash_reporter.h"

#include <unistd.h>

#include <thread>
#include <vector>

namespace zv {
namespace {

bool IsWritableFolder(const std::filesystem::path& folder) {
  // A folder that already exists is no error. Making files in it takes search permission as well
  // as write permission, hence both flags.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return !error && access(folder.c_str(), W_OK | X_OK) == 0;
}

class LocalCrashReporter final : public CrashReporter {
 public:
  explicit LocalCrashReporter(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}

  void CheckDependencies(std::function<void(bool available)> done) override {
    m_checks.emplace_back([folder = m_dataDir, done = std::move(done)] { done(IsWritableFolder(folder)); });
  }

 private:
  std::filesystem::path m_dataDir;
  // Joined on destruction, which keeps `done` from running later; so `done` must not wait for the
  // thread that destroys the reporter.
  std::vector<std::jthread> m_checks;
};

}  // namespace

std::unique_ptr<CrashReporter> MakeLocalCrashReporter(const std::filesystem::path& dataDir) {
  return std::make_unique<LocalCrashReporter>(dataDir);
}

}  // namespace zv
