/*
 * Reads user ids one by one, asks for each one's picture, and appends the id to the target file
 * unless the request fails or its final address contains ".gif". The requests run in turn, each
 * awaited before the next id is read.
 */
#include "tools/rigs/filter_avatar.h"

#include <fstream>

#include "core/util/download.h"
#include "platform/http/url.h"

namespace zv::rigs {
namespace {

bool AppendLine(const std::filesystem::path& file, const std::string& line) {
  std::error_code ignored;
  // A failure here is ignored because opening the file then fails too, and the result is false.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::app);
  // Flushed so that a failed write shows in the stream's state now.
  return (stream << line << '\n').flush().good();
}

}  // namespace

Sequence FilterAvatar::Filter() {
  const std::filesystem::path source = m_Places.dataDir / "Resources/avatar.txt";
  const std::filesystem::path target = m_Places.projectDir / "Assets/Resources/avatar_new_new.txt";
  std::ifstream ids(source);
  if (!ids) m_Error = "cannot read " + source.string();
  // Any error ends the loop.
  for (std::string id; m_Error.empty() && ids >> id;) {
    const auto picture = m_Http.Get({.url = m_Places.graphUrl + PercentEncode(id) + "/picture?width=100&height=100"});
    co_await Finished(picture);
    if (!picture->Error().empty() || picture->FinalUrl().find(".gif") != std::string::npos) continue;
    if (AppendLine(target, id)) {
      ++m_Kept;
    } else {
      m_Error = "cannot write " + target.string();
    }
  }
}

}  // namespace zv::rigs
