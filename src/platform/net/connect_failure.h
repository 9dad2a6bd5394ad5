// Why a connection to the game server could not be made, in the words that its owner needs to mend it.
#pragma once

#include <string>
#include <system_error>

namespace zv {

// `verifyResult` is OpenSSL's verdict on the server's certificate: X509_V_OK when it passed or was never reached.
// A failure of no kind known here is told by `otherwise`.
std::string DescribeConnectFailure(const std::error_code& error, long verifyResult, std::string otherwise);

}  // namespace zv
