// An HTTP client without a network, for runs on the virtual clock: every download is done at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/http_client.h"

namespace zv {

// `answer` gives the body at an address, or nothing for "not found". It is not asked about a refused address.
std::unique_ptr<HttpClient> MakeInstantClient(std::function<std::optional<std::string>(const std::string& url)> answer);

}  // namespace zv
