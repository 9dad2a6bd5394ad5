/*
 * Keeps secrets in a map, and holds each loaded one back until the next Poll, as the interface
 * demands.
 */
#include "platform/credentials/memory_store.h"

#include <map>
#include <utility>
#include <vector>

namespace zv {
namespace {

class MemoryStore final : public CredentialStore {
 public:
  void Load(std::string_view key, std::function<void(const std::string& secret)> done) override {
    // The secret is copied now, so a Store between this and Poll does not change the answer. An
    // unknown key gets an empty entry, which serves as the answer for no secret.
    m_answers.emplace_back(std::move(done), m_secrets[std::string(key)]);
  }

  void Store(std::string_view key, std::string_view secret) override { m_secrets[std::string(key)] = secret; }

  void Poll() override {
    // The list is swapped out first, so a callback may call Load without disturbing the loop.
    for (const auto& [done, secret] : std::exchange(m_answers, {})) done(secret);
  }

 private:
  std::map<std::string, std::string> m_secrets;
  std::vector<std::pair<std::function<void(const std::string&)>, std::string>> m_answers;
};

}  // namespace

std::unique_ptr<CredentialStore> MakeMemoryCredentialStore() { return std::make_unique<MemoryStore>(); }

}  // namespace zv
