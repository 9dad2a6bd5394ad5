// The computer players that fill seats, arenas and top lists. They have no accounts: each game stakes them itself.
#pragma once

#include <string>
#include <vector>

namespace zv::server {

class FileService;

// Far above the id of any account.
inline constexpr int kFirstBotId = 1'000'001;

struct Bot {
  int id = 0;
  std::string nick;
  std::string avatarUrl;
};

std::vector<Bot> MakeBots(const FileService& files);

}  // namespace zv::server
