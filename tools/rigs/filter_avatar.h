// Sifts a list of social-network users for those who have a profile picture of their own.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "platform/http/http_client.h"

namespace zv::rigs {

// Starts when it is created. The network answers for a user without a picture with a stock ".gif".
class FilterAvatar : public Component {
 public:
  struct Places {
    std::string graphUrl;
    std::filesystem::path dataDir;     // Resources/avatar.txt below it holds a user id a line
    std::filesystem::path projectDir;  // those that pass are appended to Assets/Resources/avatar_new_new.txt
  };

  FilterAvatar(HttpClient& http, Places places) : m_Http(http), m_Places(std::move(places)) {}

  bool Done() const { return !m_Run.Running(); }
  int Kept() const { return m_Kept; }
  // Empty unless a file could not be read or written.
  const std::string& Error() const { return m_Error; }

 private:
  void OnCreate() override { m_Run = Owner().Start(Filter()); }
  Sequence Filter();

  HttpClient& m_Http;
  Places m_Places;
  RunningSequence m_Run;
  int m_Kept = 0;
  std::string m_Error;
};

}  // namespace zv::rigs
