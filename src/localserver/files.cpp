/*
 * Answers a download path with a content type and a body, or with nothing. Fetch drops the query
 * and tries the added routes first, then the fixed paths, then the pictures. The pack and the
 * pictures are read whole from under assetsDir at each request, while the other built-in answers
 * are made in memory. VersionFile and PictureUrl hand out addresses made of the same path
 * constants that Fetch compares with, so changing one moves both the address and its answer.
 */
#include "localserver/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace zv::server {
namespace {

constexpr std::string_view kVersionPath = "/download/mivon_android_v1.xml";
constexpr std::string_view kPackPath = "/download/AssetBundles/Android/fish_data";
constexpr std::string_view kCountryPath = "/country";
constexpr std::string_view kHomePath = "/home";
constexpr std::string_view kPicturePrefix = "/pictures/";
constexpr std::string_view kPictureSuffix = ".png";

// The version file must name a plain HTTP port, though nothing listens on it.
constexpr int kHttpPort = 8080;

constexpr std::string_view kHomePage =
    R"(<!doctype html><html lang="vi"><meta charset="utf-8"><title>Zevaro</title>)"
    R"(<h1>Zevaro</h1><p>Đây là máy chủ thử nghiệm chạy trên máy của bạn.</p></html>)";

// Without dots and without a leading slash, a name cannot leave its folder.
bool IsPictureName(std::string_view name) {
  // Joining an absolute path to a folder with "/" drops the folder, hence the ban on a leading
  // slash. Slashes further in are allowed, so "sea/shark_1" names a picture in a subfolder.
  return !name.starts_with('/') && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '/';
  });
}

std::optional<File> Load(const std::filesystem::path& path, std::string contentType) {
  std::optional<std::string> body = ReadFile(path);
  if (!body) return std::nullopt;
  return File{std::move(contentType), std::move(*body)};
}

}  // namespace

std::optional<File> FileService::Fetch(std::string_view path) const {
  path = path.substr(0, path.find('?'));
  // Routes are tried in the order they were added, and the first matching prefix decides: if its
  // route returns nothing, no later route or fixed path is asked.
  for (const auto& [prefix, route] : m_Routes) {
    if (path.starts_with(prefix)) return route(path.substr(prefix.size()));
  }
  if (path == kVersionPath) return VersionFile();
  if (path == kCountryPath) return File{"application/json", R"({"country":"VN"})"};
  if (path == kHomePath) return File{"text/html; charset=utf-8", std::string(kHomePage)};
  if (path == kPackPath) return Load(m_Options.assetsDir / "pack/fish_data.zip", "application/zip");
  if (path.starts_with(kPicturePrefix) && path.ends_with(kPictureSuffix)) {
    // The prefix ends in a slash and the suffix begins with a dot, so the two cannot overlap and
    // both can be cut: "/pictures/sea/shark_1.png" leaves "sea/shark_1".
    path.remove_prefix(kPicturePrefix.size());
    path.remove_suffix(kPictureSuffix.size());
    return Picture(path);
  }
  return std::nullopt;
}

std::string FileService::PictureUrl(std::string_view name) const {
  return fmt::format("{}{}{}{}", m_Options.baseUrl, kPicturePrefix, name, kPictureSuffix);
}

std::optional<File> FileService::Picture(std::string_view name) const {
  // Checked here rather than in Fetch, since Picture can also be called directly.
  if (!IsPictureName(name)) return std::nullopt;
  return Load(m_Options.assetsDir / "art/served" / fmt::format("{}{}", name, kPictureSuffix), "image/png");
}

File FileService::VersionFile() const {
  return {"text/xml", fmt::format(R"(<Config url_ip="{0}{1}" link_fanpage="{0}{2}" link_share_ios="{0}{2}" )"
                                  R"(link_share_android="{0}{2}" host_server="{3}" port_server="{4}" )"
                                  R"(http_port_server="{5}" https_port_server="{6}" pass_update="1"/>)",
                                  m_Options.baseUrl, kCountryPath, kHomePath, m_Options.host, m_Options.port, kHttpPort,
                                  m_Options.httpsPort)};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  // A file that has shrunk since its size was taken fails the read and gives nothing; an empty
  // file gives an empty text.
  if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

}  // namespace zv::server
