// What the server offers for download: the version file, the country lookup, the asset pack and pictures.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localserver/server_options.h"

namespace zv::server {

struct File {
  std::string contentType;
  std::string body;
};

// Is given what follows its prefix in the path.
using Route = std::function<std::optional<File>(std::string_view rest)>;

class FileService {
 public:
  explicit FileService(const ServerOptions& options) : m_Options(options) {}

  void AddRoute(std::string prefix, Route route) { m_Routes.emplace_back(std::move(prefix), std::move(route)); }
  // A query after "?" is ignored.
  std::optional<File> Fetch(std::string_view path) const;

  std::string PictureUrl(std::string_view name) const;
  // Nothing for a name that could lead out of the pictures' folder.
  std::optional<File> Picture(std::string_view name) const;

 private:
  File VersionFile() const;

  const ServerOptions& m_Options;
  std::vector<std::pair<std::string, Route>> m_Routes;
};

// The whole of a regular file, if it can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace zv::server
