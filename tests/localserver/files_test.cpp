/*
 * Checks which files the server hands out for a request path, and that paths leading elsewhere get
 * nothing.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "localserver/server.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

TEST(ServedFiles, ComeFromTheirFoldersAndFromNowhereElse) {
  const scratch::Folder assets;
  for (const std::string name : {"art/served/avatar/0.png", "art/private.png", "pack/fish_data.zip"}) {
    std::filesystem::create_directories((assets / name).parent_path());
    // Each file holds its own name, so a fetched body tells which file was served.
    std::ofstream(assets / name) << name;
  }
  const Server server({.assetsDir = assets.Path(), .baseUrl = ""});

  EXPECT_EQ(server.Fetch(server.Bots().front().avatarUrl + "?type=large").value().body, "art/served/avatar/0.png");
  EXPECT_EQ(server.Fetch("/download/AssetBundles/Android/fish_data").value().body, "pack/fish_data.zip");
  // The private file does exist, so its refusals are not for want of a file. The third path puts
  // an absolute path after the prefix, which would replace the folder if the two were joined.
  for (const std::string& path : std::vector<std::string>{
           "/pictures/../private.png", "/pictures/avatar/../../private.png",
           "/pictures/" + (assets / "art/private.png").string(), "/pictures/avatar/1.png", "/pictures/.png", "/"}) {
    EXPECT_FALSE(server.Fetch(path)) << path;
  }
}

}  // namespace
}  // namespace zv::server
