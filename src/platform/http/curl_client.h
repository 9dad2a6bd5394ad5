// The real HTTP client: libcurl on one thread, which starts with the first download and sleeps between downloads.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/http/http_client.h"

namespace zv {

// Servers are checked against `caFile` alone or, when it is empty, against the system's roots.
// Downloads still running when the client goes end as failures.
std::unique_ptr<HttpClient> MakeCurlClient(const std::filesystem::path& caFile);

}  // namespace zv
