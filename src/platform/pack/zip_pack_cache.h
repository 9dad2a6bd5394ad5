// Asset packs as zips, of which a folder keeps the last version fetched from each address.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/http/http_client.h"
#include "platform/pack/asset_pack.h"

namespace zv {

// A damaged download is an error and is not kept; a damaged copy in the cache is fetched again.
// Requests and packs may outlive the cache. All of them belong to one thread.
std::unique_ptr<PackCache> MakeZipPackCache(HttpClient& http, const std::filesystem::path& cacheDir);

}  // namespace zv
