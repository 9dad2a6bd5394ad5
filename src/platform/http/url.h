// Which addresses may be fetched or opened, and how to put text into one.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// Both want a host, and no space or control character anywhere.
bool IsWebUrl(std::string_view url);  // http or https
bool IsHttpsUrl(std::string_view url);

// Every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

}  // namespace zv
